/*
 * Shows a splash screen on a stage without a window and checks its background, its picture and its
 * removal. The plain class gives no picture and yields one black child; PictureSplash overrides
 * picture() and adds a second child, the holder, which is fitted again whenever the stage changes
 * size.
 */
#include "vuzadureza/tavrin/util/zarvogui/ZarvoSplashScreen.h"

#include "platform/display/Stage.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

class PictureSplash : public ZarvoSplashScreen
{
  protected:
    platform::Picture picture() override
    {
        platform::Picture picture = platform::Picture::create(400, 800, 0xFF204060);
        // Only the corner differs from the rest, so the test can tell which pixel the background
        // colour came from.
        picture.setPixel(0, 0, 0xFF102030);
        return picture;
    }
};

// The colour the background fills with.
std::uint32_t fillColor(const platform::Shape& aShape)
{
    return aShape.graphics().items().at(0).fill->color;
}

} // namespace

TEST(ZarvoSplashScreenTest, WithoutAPictureTheDisplayIsBlack)
{
    auto stage = platform::Stage::create(300, 200);
    ZarvoSplashScreen splash;
    splash.show(*stage);
    EXPECT_TRUE(splash.shown());
    EXPECT_EQ(stage->numChildren(), 1u);
    EXPECT_EQ(fillColor(splash.background()), 0u);
    EXPECT_EQ(splash.background().width(), 300);
    splash.hide();
    EXPECT_EQ(stage->numChildren(), 0u);
}

TEST(ZarvoSplashScreenTest, PictureFitsCentredInItsCornerColour)
{
    auto stage = platform::Stage::create(1080, 1920);
    PictureSplash splash;
    splash.show(*stage);
    EXPECT_EQ(stage->numChildren(), 2u);
    EXPECT_EQ(fillColor(splash.background()), 0x102030u);
    // The smaller of 1080 / 400 = 2.7 and 1920 / 800 = 2.4 wins; the picture is then 960 wide,
    // leaving (1080 - 960) / 2 = 60 on each side.
    EXPECT_DOUBLE_EQ(splash.holder().scaleX(), 2.4);
    EXPECT_DOUBLE_EQ(splash.holder().x(), 60);
    EXPECT_DOUBLE_EQ(splash.holder().y(), 0);

    stage->injectResize(1920, 1080); // turned: fitted again
    // Now the height limits: 1080 / 800 = 1.35, the width is 540 and the margin (1920 - 540) / 2 =
    // 690.
    EXPECT_DOUBLE_EQ(splash.holder().scaleX(), 1.35);
    EXPECT_DOUBLE_EQ(splash.holder().x(), 690);
    EXPECT_EQ(splash.background().width(), 1920);

    splash.hide();
    // A second hide() must do nothing.
    splash.hide();
    EXPECT_EQ(stage->numChildren(), 0u);
    EXPECT_FALSE(splash.shown());
}

} // namespace vuzadureza::tavrin::util::zarvogui
