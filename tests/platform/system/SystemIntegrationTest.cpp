/*
 * Checks screen facts and the clipboard against a real display, with SDL's video subsystem opened
 * for each test.
 */
#include "platform/system/Clipboard.h"
#include "platform/system/SystemInfo.h"

#include "../RealDisplay.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace platform {

namespace {

// Opens the display as the window does (under Xvfb in CI).
class SystemIntegrationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RUMMI_REQUIRE_REAL_DISPLAY();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }

    void TearDown() override
    {
        // TearDown() runs even when SetUp() stopped early, so the subsystem may not be open.
        if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
};

TEST_F(SystemIntegrationTest, ScreenFactsComeFromTheDisplay)
{
    const std::optional<ScreenInfo> screen = SystemInfo::screen();
    ASSERT_TRUE(screen.has_value());
    EXPECT_GT(screen->width, 0);
    EXPECT_GT(screen->height, 0);
    EXPECT_GT(screen->dpi, 0);
    // An index with no display behind it gives no value.
    EXPECT_EQ(SystemInfo::screen(99), std::nullopt);
}

TEST_F(SystemIntegrationTest, ClipboardTextRoundTrips)
{
    // Line breaks, quotes and two-byte UTF-8 letters must all come back unchanged.
    const std::string text = "<?xml version=\"1.0\"?>\n<str id=\"1\">Speel één kaart</str>";
    ASSERT_TRUE(Clipboard::setText(text));
    EXPECT_EQ(Clipboard::text(), text);
}

} // namespace

} // namespace platform
