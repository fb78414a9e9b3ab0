/*
 * Checks the size of a help picture, plain or on a toolbar tile, against pixel values worked out
 * by hand. The parameterised test covers the height and the limit of a tenth of the layout width,
 * the single test the place of the picture on its tile. Both depend on the global widget unit,
 * which they set to 20 before a picture is made and put back to 16 afterwards.
 */
#include "vuzadureza/tavrin/gui/HelpPicture.h"

#include "platform/display/PictureNode.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::gui {
namespace {

using util::zarvogui::Widget;

struct PictureCase
{
    const char* name;
    int pictureWidth;
    int pictureHeight;
    HelpPicture::Tile tile;
    double layoutWidth;
    // The whole in pixels.
    double width;
    double height;
};

class HelpPictureTest : public ::testing::TestWithParam<PictureCase>
{
protected:
    // The unit is static and outlives a test, so a value left behind would change the sizes in
    // later ones.
    void SetUp() override { Widget::setUnit(20); }
    void TearDown() override { Widget::setUnit(16); }
};

TEST_P(HelpPictureTest, HeightTileAndTheTenthOfTheWidth)
{
    const PictureCase& c = GetParam();
    const HelpPicture shown(platform::Picture::create(c.pictureWidth, c.pictureHeight, 0xFF336699), c.tile,
                            c.layoutWidth);
    const platform::Rectangle area = shown.bounds(shown);
    // bounds(shown) is in the picture's own space, before its scale, so the scale gives the
    // pixels. At 50 high the 400 × 100 picture would be 200 wide; the limit of 80 scales it to 80
    // × 20.
    EXPECT_DOUBLE_EQ(area.width * shown.scaleX(), c.width) << c.name;
    EXPECT_DOUBLE_EQ(area.height * shown.scaleY(), c.height) << c.name;
    EXPECT_DOUBLE_EQ(shown.scaleX(), shown.scaleY()) << c.name;
}

// Unit 20: 2.5 units are 50 pixels, the tile 80 × 50, its picture 30 high.
INSTANTIATE_TEST_SUITE_P(
    Pictures, HelpPictureTest,
    ::testing::Values(PictureCase{"plain", 100, 100, HelpPicture::Tile::NONE, 1280, 50, 50},
                      PictureCase{"plain, wide", 200, 100, HelpPicture::Tile::NONE, 1280, 100, 50},
                      PictureCase{"too wide: a tenth of 800", 400, 100, HelpPicture::Tile::NONE, 800, 80, 20},
                      PictureCase{"toolbar tile", 64, 64, HelpPicture::Tile::TOOLBAR, 1280, 80, 50},
                      PictureCase{"toolbar tile on a narrow layout", 64, 64, HelpPicture::Tile::TOOLBAR, 400, 40,
                                  25}),
    [](const auto& aInfo)
    {
        std::string name = aInfo.param.name;
        for (char& c : name)
        {
            // gtest allows letters, digits and underscores in these names: "plain, wide" becomes
            // "plain__wide".
            c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        }
        return name;
    });

TEST(HelpPictureTileTest, ThePictureStandsOnTheBlackTileAtItsPlace)
{
    Widget::setUnit(20);
    const HelpPicture shown(platform::Picture::create(64, 32, 0xFFFFFFFF), HelpPicture::Tile::TOOLBAR, 1280);
    ASSERT_EQ(shown.numChildren(), 1U);
    const auto* picture = dynamic_cast<const platform::PictureNode*>(shown.childAt(0));
    ASSERT_NE(picture, nullptr);
    EXPECT_DOUBLE_EQ(picture->x(), 25);
    EXPECT_DOUBLE_EQ(picture->y(), 10);
    // 64 × 32 scaled to a height of 30 is 60 wide.
    EXPECT_DOUBLE_EQ(picture->height(), 30);
    EXPECT_DOUBLE_EQ(picture->width(), 60);
    EXPECT_EQ(picture->smoothing(), platform::Smoothing::SMOOTH);
    EXPECT_FALSE(shown.graphics().isEmpty());
    Widget::setUnit(16);
}

} // namespace
} // namespace vuzadureza::tavrin::gui
