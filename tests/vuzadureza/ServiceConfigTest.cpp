/*
 * Checks how ServiceConfig turns the text of a services file into addresses and keys, and what it
 * logs on the way. Several tests start from FULL, a text of valid settings, and append one line,
 * since a later line for the same key replaces the earlier value. A missing file or a bad value
 * leaves the setting empty, which turns that service off. Tests that look at messages hold a
 * LogCapture while they parse, as the log sink is shared.
 */
#include "vuzadureza/ServiceConfig.h"

#include "vuzadureza/tavrin/util/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace vuzadureza
{

namespace
{

using tavrin::util::Log;

// Captures the log lines of one test.
class LogCapture
{
  public:
    // Swaps in a sink that appends to mText and keeps the former one in mPrevious. The sink
    // captures this, so the object must outlive its use as the sink. mText must stay declared
    // before mPrevious, so that it exists when the sink is installed.
    LogCapture()
        : mPrevious(Log::setSink([this](Log::Level, std::string_view aLine)
                                 { mText += std::string(aLine) + "\n"; }))
    {
    }
    // Puts the former sink back before mText is destroyed, so a later line cannot reach a dead
    // string.
    ~LogCapture() { Log::setSink(mPrevious); }
    const std::string& text() const { return mText; }

  private:
    std::string mText;
    Log::Sink mPrevious;
};

// The text ends with a line break, so a test can append a whole line directly. The signing key
// holds a space, which shows that a blank inside a value does not end it.
constexpr std::string_view FULL = R"(# services of a test
directory = https://dir.example.test/a
alternate_directory = http://dir2.example.test/b
app_id = rummi-test
signing_key = s3cret key
content_url = https://content.example.test/pictures/
error_report_url = https://errors.example.test/form
rate_url = https://rate.example.test/page
rate_test_url = https://rate.example.test/ping
download_url = https://download.example.test/
)";

TEST(ServiceConfigTest, ReadsEveryKey)
{
    const ServiceConfig config = ServiceConfig::parse(FULL);
    EXPECT_EQ(config.directory(), "https://dir.example.test/a");
    EXPECT_EQ(config.alternateDirectory(), "http://dir2.example.test/b");
    EXPECT_EQ(config.appId(), "rummi-test");
    EXPECT_EQ(config.signingKey(), "s3cret key");
    EXPECT_EQ(config.contentUrl(), "https://content.example.test/pictures/");
    EXPECT_EQ(config.errorReportUrl(), "https://errors.example.test/form");
    EXPECT_EQ(config.rateUrl(), "https://rate.example.test/page");
    EXPECT_EQ(config.rateTestUrl(), "https://rate.example.test/ping");
    EXPECT_EQ(config.downloadUrl(), "https://download.example.test/");
    EXPECT_TRUE(config.backendConfigured());
}

TEST(ServiceConfigTest, NoFileTurnsEveryServiceOff)
{
    const ServiceConfig config = ServiceConfig::load("/nonexistent/rummi/services.conf");
    EXPECT_FALSE(config.backendConfigured());
    EXPECT_TRUE(config.contentUrl().empty());
    EXPECT_TRUE(config.rateUrl().empty());
}

TEST(ServiceConfigTest, LoadsTheFile)
{
    const auto folder = std::filesystem::path(RUMMI_TEST_OUTPUT_DIR) / "service-config";
    std::filesystem::create_directories(folder);
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and the file closed before load opens it.
    std::ofstream(folder / "services.conf") << FULL;
    EXPECT_TRUE(ServiceConfig::load(folder / "services.conf").backendConfigured());
}

// Each line turns its own service off and leaves the others on.
struct BadValue
{
    const char* line;
    const char* key;
};

class ServiceConfigBadValueTest : public ::testing::TestWithParam<BadValue>
{
};

TEST_P(ServiceConfigBadValueTest, TurnsThatServiceOffAndLogsTheKeyOnly)
{
    LogCapture log;
    // The bad line comes after the valid one for the same key and wins: with a blank app_id line
    // at the end, appId() is empty instead of falling back to rummi-test.
    const std::string text = std::string(FULL) + GetParam().line + "\n";
    const ServiceConfig config = ServiceConfig::parse(text);
    const std::map<std::string, std::string> values = {{"directory", config.directory()},
                                                       {"content_url", config.contentUrl()},
                                                       {"rate_url", config.rateUrl()},
                                                       {"download_url", config.downloadUrl()},
                                                       {"rate_test_url", config.rateTestUrl()},
                                                       {"error_report_url", config.errorReportUrl()},
                                                       {"app_id", config.appId()},
                                                       {"signing_key", config.signingKey()}};
    EXPECT_EQ(values.at(GetParam().key), "");
    const std::string line = GetParam().line;
    const std::string value = line.substr(line.find('=') + 1);
    // A blank value has no text to search the log for, and substr would throw std::out_of_range
    // for the position npos, so the log is checked only when the value has some text.
    if (value.find_first_not_of(' ') != std::string::npos)
    {
        EXPECT_NE(log.text().find(GetParam().key), std::string::npos) << log.text();
        EXPECT_EQ(log.text().find(value.substr(value.find_first_not_of(' '))), std::string::npos)
            << log.text();
    }
    EXPECT_EQ(config.appId().empty(), std::string(GetParam().key) == "app_id");
}

INSTANTIATE_TEST_SUITE_P(Lines, ServiceConfigBadValueTest,
                         ::testing::Values(BadValue{"directory = ftp://dir.example.test/", "directory"},
                                           BadValue{"content_url = file:///etc/passwd", "content_url"},
                                           BadValue{"rate_url = javascript:alert(1)", "rate_url"},
                                           BadValue{"download_url = https://", "download_url"},
                                           BadValue{"rate_test_url = https://a b.test/", "rate_test_url"},
                                           BadValue{"error_report_url = ", "error_report_url"},
                                           BadValue{"app_id =", "app_id"},
                                           BadValue{"signing_key = ", "signing_key"}));

TEST(ServiceConfigTest, TheBackendNeedsTheDirectoryTheIdAndTheKey)
{
    for (const char* missing : {"directory", "app_id", "signing_key"})
    {
        // Blanks one of the three settings and leaves the other two valid, so each is shown to be
        // necessary by itself.
        const ServiceConfig config = ServiceConfig::parse(std::string(FULL) + missing + " =\n");
        EXPECT_FALSE(config.backendConfigured()) << missing;
    }
}

TEST(ServiceConfigTest, ALineWithoutKeyIsLoggedByItsNumberNeverItsText)
{
    LogCapture log;
    // A mistyped key may be the secret itself, or stand before it.
    const ServiceConfig config = ServiceConfig::parse(
        "app_id = a\nhunter2-secret\nmystery = hunter3\nsigning_key hunter4 = x\nhunter5 = y\n");
    EXPECT_EQ(config.appId(), "a");
    for (const char* line : {"line 2", "line 3", "line 4", "line 5"})
    {
        EXPECT_NE(log.text().find(line), std::string::npos) << line << "\n" << log.text();
    }
    EXPECT_EQ(log.text().find("mystery"), std::string::npos) << log.text();
    EXPECT_EQ(log.text().find("hunter"), std::string::npos) << log.text();
}

TEST(ServiceConfigTest, DefaultPathFollowsTheConfigurationFolder)
{
    // Stands in for the environment: the lookup answers with aConfig or aHome, and with nullptr,
    // meaning unset, for other names.
    const auto path = [](const char* aConfig, const char* aHome)
    {
        return ServiceConfig::defaultPath(
            [=](const char* aName) -> const char*
            {
                return std::string_view(aName) == "XDG_CONFIG_HOME" ? aConfig
                       : std::string_view(aName) == "HOME"          ? aHome
                                                                    : nullptr;
            });
    };
    EXPECT_EQ(path("/cfg", "/home/p"), std::filesystem::path("/cfg/rummi/services.conf"));
    EXPECT_EQ(path(nullptr, "/home/p"), std::filesystem::path("/home/p/.config/rummi/services.conf"));
    // An empty or a relative XDG_CONFIG_HOME counts as unset, so the path falls back to .config
    // under HOME.
    EXPECT_EQ(path("", "/home/p"), std::filesystem::path("/home/p/.config/rummi/services.conf"));
    EXPECT_EQ(path("relative", "/home/p"), std::filesystem::path("/home/p/.config/rummi/services.conf"));
    // With neither variable there is no folder to start from, and the result is an empty optional.
    EXPECT_FALSE(path(nullptr, nullptr).has_value());
}

} // namespace

} // namespace vuzadureza
