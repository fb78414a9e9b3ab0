/*
 * Checks which addresses LinkOpener passes on and which it refuses and logs. The fixture swaps the
 * system's opener for a handler that records the address, so no test starts a browser or mail
 * program.
 */
#include "platform/system/LinkOpener.h"

#include "vuzadureza/tavrin/util/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {

namespace {

using vuzadureza::tavrin::util::LogCapture;

// Records what would reach the system's opener, and the log.
class LinkOpenerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The handler captures this fixture, so TearDown() must put the previous one back before
        // the fixture is destroyed.
        mPreviousHandler = LinkOpener::setHandler(
            [this](const std::string& aUrl)
            {
                mOpened.push_back(aUrl);
                return true;
            });
    }

    void TearDown() override { LinkOpener::setHandler(mPreviousHandler); }

    std::vector<std::string> mOpened;
    LogCapture mCaptured;
    // Initialised from mCaptured, so it must be declared after it. It has to refer to the live
    // list, as the lines arrive later.
    const std::vector<std::string>& mLog = mCaptured.lines();
    LinkOpener::Handler mPreviousHandler;
};

TEST_F(LinkOpenerTest, WebPagesAndMailLinksAreOpened)
{
    const std::vector<std::string> urls = {
        "https://example.org/rate",
        "http://example.org/",
        "HTTPS://EXAMPLE.ORG/DOWNLOAD",
        "mailto:support@example.org?subject=R%201.0.0%20L%201920x1080%2096",
    };
    for (const std::string& url : urls)
    {
        EXPECT_TRUE(LinkOpener::isAllowed(url)) << url;
        EXPECT_TRUE(LinkOpener::open(url)) << url;
    }
    // Addresses arrive unchanged and in order; the scheme matches in any case but is not
    // rewritten.
    EXPECT_EQ(mOpened, urls);
    EXPECT_TRUE(mLog.empty());
}

TEST_F(LinkOpenerTest, EverythingElseIsRefused)
{
    // The string with an explicit length of 25 keeps its NUL character: 20 characters, the NUL,
    // then ".exe". From a plain literal it would end at the NUL and become an allowed address.
    const std::string urls[] = {
        "",
        "file:///etc/passwd",
        "/usr/bin/xterm",
        "xterm",
        "javascript:alert(1)",
        "data:text/html,<b>x</b>",
        "ftp://example.org/",
        "smb://host/share",
        "steam://run/1",
        "httpx://example.org/",
        "https:",
        "https://",
        "http:/example.org",
        "mailto:",
        " https://example.org/",
        "https://example.org/ --new-window",
        "https://example.org/\n--help",
        std::string("https://example.org/\0.exe", 25),
        "-https://example.org/",
    };
    for (const std::string& url : urls)
    {
        EXPECT_FALSE(LinkOpener::isAllowed(url)) << url;
        EXPECT_FALSE(LinkOpener::open(url)) << url;
    }
    EXPECT_TRUE(mOpened.empty());
    // isAllowed() and open() together leave one line per address.
    EXPECT_EQ(mLog.size(), std::size(urls));
}

} // namespace

} // namespace platform
