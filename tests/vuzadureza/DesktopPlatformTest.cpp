/*
 * Checks what a DesktopPlatform answers for a given ServiceConfig. An empty configuration pins
 * down the desktop traits and the absent answers, while text run through ServiceConfig::parse
 * supplies the pages, the content address and the settings that configId depends on. The tests
 * share one constant and no changing state, so their order does not matter.
 */
#include "vuzadureza/DesktopPlatform.h"

#include "vuzadureza/tavrin/rummi/RemoteConfig.h"

#include <gtest/gtest.h>

namespace vuzadureza
{

namespace
{

// Holds the three settings that together yield a configId, and ends in a line break so that a test
// can append a further line.
constexpr std::string_view BACKEND = "directory = https://dir.example.test/\napp_id = a\nsigning_key = k\n";

TEST(DesktopPlatformTest, IsADesktopWithTheApplicationFolder)
{
    const DesktopPlatform desktop{ServiceConfig{}};
    EXPECT_FALSE(desktop.isMobile());
    EXPECT_TRUE(desktop.isDesktop());
    EXPECT_EQ(desktop.appFolder().root(), platform::Folder::application().root());
    EXPECT_EQ(desktop.deviceFacts().formFactor, tavrin::util::zarvogui::FormFactor::DESKTOP);
}

TEST(DesktopPlatformTest, WithoutServicesItHasNoRecordPagesOrContent)
{
    const DesktopPlatform desktop{ServiceConfig{}};
    EXPECT_FALSE(desktop.configId());
    EXPECT_FALSE(desktop.rateUrl());
    EXPECT_FALSE(desktop.downloadUrl());
    EXPECT_EQ(desktop.contentUrl(), "");
}

TEST(DesktopPlatformTest, PagesAndContentComeFromTheServices)
{
    const DesktopPlatform desktop{ServiceConfig::parse("rate_url = https://r.example.test/\n"
                                                       "download_url = https://d.example.test/\n"
                                                       "content_url = https://c.example.test/\n")};
    EXPECT_EQ(desktop.rateUrl(), "https://r.example.test/");
    EXPECT_EQ(desktop.downloadUrl(), "https://d.example.test/");
    EXPECT_EQ(desktop.contentUrl(), "https://c.example.test/");
    EXPECT_FALSE(desktop.configId());
}

TEST(DesktopPlatformTest, TheRecordNeedsTheDirectoryTheIdAndTheKey)
{
    EXPECT_EQ(DesktopPlatform{ServiceConfig::parse(BACKEND)}.configId(),
              std::string(tavrin::rummi::RemoteConfig::DESKTOP_ID));
    for (const char* missing : {"directory", "app_id", "signing_key"})
    {
        // The appended line repeats one key with nothing after the equals sign, as in "app_id =",
        // and must override the value that BACKEND gave it.
        const DesktopPlatform desktop{ServiceConfig::parse(std::string(BACKEND) + missing + " =\n")};
        EXPECT_FALSE(desktop.configId()) << missing;
    }
}

} // namespace

} // namespace vuzadureza
