/*
 * Checks how the theme turns the host's setting into a table background, and the pixel work behind
 * the backgrounds. A built-in or unknown name completes within apply(), while a catalogue name
 * leaves a request in FakeThemeHost that the test answers when it chooses, so late and missing
 * answers can be played through. The host's counters readies and fits show when an apply has
 * completed. The later tests compute tints, tiles and cropped pictures by number, and the last one
 * draws the built-in tables and the panel into one PNG.
 */
#include "vuzadureza/tavrin/theme/DefaultTheme.h"

#include "FakeThemeHost.h"

#include "platform/display/Container.h"
#include "platform/display/PictureNode.h"
#include "platform/display/Renderer.h"
#include "platform/picture/PictureCodec.h"
#include "vuzadureza/tavrin/theme/TableBackground.h"
#include "vuzadureza/tavrin/theme/TintedBackground.h"
#include "vuzadureza/tavrin/util/zarvogui/TextImage.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace vuzadureza::tavrin::theme::testing {
namespace {

// The host is declared before the theme because the theme is constructed on it, and members are
// destroyed in reverse order, so the host outlives the theme.
class DefaultThemeTest : public ::testing::Test
{
protected:
    FakeThemeHost host;
    DefaultTheme theme{host};

    // A picture of one colour, as the catalogue delivers it.
    static platform::Picture photo(std::uint32_t aArgb, int aWidth = 40, int aHeight = 30)
    {
        return platform::Picture::create(aWidth, aHeight, aArgb);
    }
};

TEST_F(DefaultThemeTest, AnUnknownNameShowsTheFirstBackgroundAndMarksTheGateWithinApply)
{
    host.setting = "no such background";
    theme.apply();
    EXPECT_EQ(theme.current().name(), Theme::DEFAULT_BACKGROUND);
    EXPECT_EQ(host.readies, 1);
    EXPECT_EQ(host.fits, 1);
    // The fallback must not write its own name into the setting: the name may belong to a
    // catalogue that is not there yet.
    EXPECT_EQ(host.setting, "no such background");
}

TEST_F(DefaultThemeTest, ABuiltInBackgroundIsCurrentWithinApply)
{
    host.setting = "table02";
    theme.apply();
    EXPECT_EQ(theme.current().name(), "table02");
    // The gate is marked with no answer from the test, so a built-in name does not wait for a
    // picture.
    EXPECT_EQ(host.readies, 1);
}

TEST_F(DefaultThemeTest, TheNamesAreTheTenBuiltInOnesThenTheCatalogue)
{
    const std::vector<std::string> names = theme.backgroundNames();
    ASSERT_EQ(names.size(), 10U);
    EXPECT_EQ(names.front(), Theme::DEFAULT_BACKGROUND);
    EXPECT_EQ(names.back(), "table10");
    host.catalogue = {"dunes", "harbour"};
    // The catalogue was filled after the first call, so the names must be gathered anew on a call:
    // 10 built-in + 2 = 12.
    EXPECT_EQ(theme.backgroundNames().size(), 12U);
    EXPECT_EQ(theme.backgroundNames().back(), "harbour");
}

TEST_F(DefaultThemeTest, ACataloguePictureBecomesCurrentWhenItArrives)
{
    host.catalogue = {"dunes"};
    host.setting = "dunes";
    theme.apply();
    // Until the picture arrives the apply is still open and the gate is not marked.
    EXPECT_EQ(host.readies, 0);
    ASSERT_EQ(host.requests.size(), 1U);
    EXPECT_FALSE(host.requests[0].thumbnail);
    host.answer(photo(0xFF336699));
    EXPECT_EQ(theme.current().name(), "dunes");
    // The table colour is the picture's mean colour without its alpha; for a photo of one colour
    // that is the colour itself.
    EXPECT_EQ(theme.tableColour(), 0x336699);
    EXPECT_EQ(host.readies, 1);
    EXPECT_EQ(host.fits, 1);
}

// Offline: the catalogue gives no picture. The apply still completes with the first
// built-in background, the setting stays, and a preview comes back empty.
TEST_F(DefaultThemeTest, WithoutAPictureApplyStillCompletesAndThePreviewIsEmpty)
{
    host.catalogue = {"dunes"};
    host.setting = "dunes";
    theme.apply();
    // An empty answer is an answer too: without it the apply would stay open and readies at 0.
    host.answer(std::nullopt);
    EXPECT_EQ(theme.current().name(), Theme::DEFAULT_BACKGROUND);
    EXPECT_EQ(host.readies, 1);
    EXPECT_EQ(host.setting, "dunes");

    int calls = 0;
    std::shared_ptr<platform::Node> preview;
    theme.loadPreview("dunes", 90, 60,
                      [&](int aId, std::shared_ptr<platform::Node> aPreview)
                      {
                          ++calls;
                          // The id given to loadPreview() comes back unchanged, so a caller with
                          // several previews under way can tell them apart.
                          EXPECT_EQ(aId, 7);
                          preview = std::move(aPreview);
                      },
                      7);
    // answer() removed the request of the apply, so the one left here is the preview's, and it
    // asks for a thumbnail.
    ASSERT_EQ(host.requests.size(), 1U);
    EXPECT_TRUE(host.requests[0].thumbnail);
    host.answer(std::nullopt);
    EXPECT_EQ(calls, 1);
    // A failed preview is a container without children, not a null pointer, so the callback always
    // has a node to place.
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Container>(preview)->numChildren(), 0U);
}

// The last apply wins: a picture that arrives after a newer apply is dropped.
TEST_F(DefaultThemeTest, APictureThatArrivesAfterANewerApplyIsDropped)
{
    host.catalogue = {"dunes"};
    host.setting = "dunes";
    theme.apply();
    host.setting = "table02";
    theme.apply();
    ASSERT_EQ(theme.current().name(), "table02");
    ASSERT_EQ(host.readies, 1);
    // The first request still waits in the host, since the newer apply did not withdraw it. Its
    // late answer must change neither the background nor the counters, which already stand at 1
    // from "table02".
    host.answer(photo(0xFF336699));
    EXPECT_EQ(theme.current().name(), "table02");
    EXPECT_EQ(host.readies, 1);
    EXPECT_EQ(host.fits, 1);
}

TEST_F(DefaultThemeTest, OfTwoPendingPicturesTheLaterApplyWinsWhateverArrivesFirst)
{
    host.catalogue = {"dunes", "harbour"};
    host.setting = "dunes";
    theme.apply();
    host.setting = "harbour";
    theme.apply();
    // The later request answers first; the earlier one comes after it.
    FakeThemeHost::Request earlier = std::move(host.requests.front());
    // answer() takes the oldest request, so the one for "dunes" is moved out and erased first; the
    // next answer then reaches "harbour".
    host.requests.erase(host.requests.begin());
    host.answer(photo(0xFF112233));
    EXPECT_EQ(theme.current().name(), "harbour");
    // Calling the kept callback plays the late arrival; readies stays at 1 because an outdated
    // picture completes nothing.
    earlier.loaded(photo(0xFF445566));
    EXPECT_EQ(theme.current().name(), "harbour");
    EXPECT_EQ(host.readies, 1);
}

TEST_F(DefaultThemeTest, ThePreviewOfTheCurrentPictureKeepsItAndAnotherIsFreedAfterwards)
{
    host.catalogue = {"dunes", "harbour"};
    host.setting = "dunes";
    theme.apply();
    host.answer(photo(0xFF336699, 400, 300));
    // The address is kept, not the name, so the check after the preview also notices a background
    // that was replaced by another of the same name.
    const TableBackground* current = &theme.current();

    std::shared_ptr<platform::Node> preview;
    const auto keep = [&](int, std::shared_ptr<platform::Node> aPreview) { preview = std::move(aPreview); };
    theme.loadPreview("dunes", 90, 60, keep, 1);
    // The thumbnail is a tenth of the full picture in width and height; it must serve the preview
    // and not take the full picture's place.
    host.answer(photo(0xFF336699, 40, 30));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(&theme.current(), current);
    // The table still has its full picture.
    auto table = std::dynamic_pointer_cast<platform::Container>(theme.tableBackground(200, 100));
    ASSERT_NE(table, nullptr);
    // One child is the picture; a background that had lost it would give an empty container.
    EXPECT_EQ(table->numChildren(), 1U);

    // Cleared so that the check for null below proves that the second callback ran.
    preview.reset();
    theme.loadPreview("harbour", 90, 60, keep, 2);
    host.answer(photo(0xFFAA8844, 40, 30));
    ASSERT_NE(preview, nullptr);
    auto shown = std::dynamic_pointer_cast<platform::Container>(preview);
    ASSERT_EQ(shown->numChildren(), 1U);
    // The preview keeps its own picture after its background let go of its pictures.
    auto* picture = dynamic_cast<platform::PictureNode*>(shown->childAt(0));
    ASSERT_NE(picture, nullptr);
    // The thumbnail of 40 × 30 comes out at the 90 asked for, and its middle pixel still has the
    // photo's colour.
    EXPECT_EQ(picture->picture().width(), 90);
    EXPECT_EQ(picture->picture().pixel(45, 30), 0xFFAA8844U);
    EXPECT_EQ(theme.current().name(), "dunes");
}

TEST_F(DefaultThemeTest, SoundsPlayOnlyWhenTheyAreThereAndSwitchedOn)
{
    // FakeThemeHost has no sound to give, so the result is empty although sounds are switched on.
    EXPECT_FALSE(theme.playSound(Theme::TURN).has_value());
    host.sounds = false;
    EXPECT_FALSE(theme.playSound(Theme::INVALID).has_value());
}

TEST_F(DefaultThemeTest, TheLabelStyleAndTheSlot)
{
    // The text is empty: the format carries the style, and the caller puts in the words.
    const auto label = theme.labelFormat();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(label->color(), 0xFFECB3U);
    EXPECT_EQ(label->size(), 30);
    EXPECT_FALSE(label->bold());
    EXPECT_FALSE(label->italic());
    EXPECT_FALSE(label->underline());
    const auto slot = theme.slotBackground();
    EXPECT_EQ(slot->width(), 100);
    EXPECT_EQ(slot->height(), 100);
}

TEST_F(DefaultThemeTest, TheTradeMarkerHasAStandInUntilItsPictureShips)
{
    const auto standIn = theme.tradeMark();
    ASSERT_NE(standIn, nullptr);
    EXPECT_FALSE(standIn->picture().isEmpty());
    EXPECT_EQ(standIn->smoothing(), platform::Smoothing::SMOOTH);
    host.pictures["trade-mark"] = photo(0xFF00FF00, 12, 12);
    const auto shipped = theme.tradeMark();
    // Sharing pixels means that the shipped picture is used as it is, without a copy.
    EXPECT_TRUE(shipped->picture().sharesPixelsWith(host.pictures["trade-mark"]));
}

// A tint as 0xRRGGBB and the transform it should give, as four multipliers followed by four
// offsets, each in the order red, green, blue, alpha.
struct TintCase
{
    std::uint32_t tint;
    platform::ColorTransform expected;
};

// In these cases the multipliers share out 0.3 among the channels by their part in the tint, and
// an offset is 0.7 of the channel's value. 0x007777 has two equal channels, so green and blue get
// 0.15 each, while their offsets stay at 0.7 × 119 = 83.3.
TEST(TintedBackgroundTest, TheTintWeighsEachChannelByItsShare)
{
    const std::vector<TintCase> cases = {
        {0x007700, {0, 0.3, 0, 1, 0, 0.7 * 0x77, 0, 0}},
        {0x770000, {0.3, 0, 0, 1, 0.7 * 0x77, 0, 0, 0}},
        {0x007777, {0, 0.15, 0.15, 1, 0, 0.7 * 0x77, 0.7 * 0x77, 0}},
    };
    for (const TintCase& c : cases)
    {
        const platform::ColorTransform t = TintedBackground::tintTransform(c.tint);
        EXPECT_NEAR(t.redMultiplier, c.expected.redMultiplier, 1e-12) << std::hex << c.tint;
        EXPECT_NEAR(t.greenMultiplier, c.expected.greenMultiplier, 1e-12) << std::hex << c.tint;
        EXPECT_NEAR(t.blueMultiplier, c.expected.blueMultiplier, 1e-12) << std::hex << c.tint;
        EXPECT_NEAR(t.redOffset, c.expected.redOffset, 1e-9) << std::hex << c.tint;
        EXPECT_NEAR(t.greenOffset, c.expected.greenOffset, 1e-9) << std::hex << c.tint;
        EXPECT_NEAR(t.blueOffset, c.expected.blueOffset, 1e-9) << std::hex << c.tint;
    }
    EXPECT_NEAR(TintedBackground::tintTransform(0x007700).greenOffset, 83.3, 0.05);
}

// The tile of whole pixels, repeated, shows what scaling the texture over the whole
// table shows, its seams included: a tile drawn without the texture wrapped
// around its edges would show a line at every tile border.
TEST(TintedBackgroundTest, ARepeatedScaledTileLooksLikeTheTextureScaledOverTheTable)
{
    // Hard stripes in both directions, bright at the left and top edges and dark at
    // the right and bottom ones, so that what lies beyond an edge matters.
    platform::Picture texture = platform::Picture::create(64, 48, 0xFF202020);
    for (int y = 0; y < 48; ++y)
    {
        for (int x = 0; x < 64; ++x)
        {
            // Column 0 and row 0 are bright, while column 63 (63 % 8 = 7) and row 47 (47 % 6 = 5)
            // are dark, so smoothing across a tile border mixes two very different colours.
            if (x % 8 < 3 || y % 6 == 0)
            {
                texture.setPixel(x, y, 0xFFF0E060);
            }
        }
    }
    texture = texture.opaqueIfPossible();
    // 0.7333 and 1.6 give sides that are not whole and must be rounded: 64 × 0.7333 = 46.9 becomes
    // 47 and 48 × 0.7333 = 35.2 becomes 35. 0.5 gives 32 × 24 exactly.
    for (const double scale : {0.7333, 1.6, 0.5})
    {
        const platform::Picture tile = TintedBackground::scaledTile(texture, scale);
        ASSERT_EQ(tile.width(), static_cast<int>(std::lround(64 * scale)));
        ASSERT_EQ(tile.height(), static_cast<int>(std::lround(48 * scale)));
        const auto fill = [](const platform::Picture& aPicture, const platform::Matrix& aMatrix)
        {
            auto node = platform::Container::create();
            node->graphics().beginBitmapFill(aPicture, aMatrix, platform::BitmapRepeat::REPEAT,
                                             platform::Smoothing::SMOOTH);
            // The largest tile, at scale 1.6, is 102 × 77, so even then two seams fall into the
            // rectangle in either direction.
            node->graphics().drawRect(0, 0, 300, 200);
            node->graphics().endFill();
            platform::Picture shown = platform::Picture::create(300, 200);
            platform::Renderer::drawInto(shown, *node);
            return shown;
        };
        // The matrix uses the tile's rounded size, not the scale: 47 / 64 is 0.7344 and 35 / 48 is
        // 0.7292. With 0.7333 on both axes the stripes would drift away from the tiled ones across
        // the table and the comparison would fail.
        const platform::Picture direct = fill(
            texture, platform::Matrix::scaling(tile.width() / 64.0, tile.height() / 48.0));
        // The tile already has its final size, so it is filled with the identity matrix.
        const platform::Picture tiled = fill(tile, {});
        int worst = 0;
        for (int y = 0; y < 200; ++y)
        {
            for (int x = 0; x < 300; ++x)
            {
                const std::uint32_t a = direct.pixel(x, y);
                const std::uint32_t b = tiled.pixel(x, y);
                // Steps through the four bytes of a pixel, so alpha is compared along with the
                // colours.
                for (int shift = 0; shift < 32; shift += 8)
                {
                    worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                                     static_cast<int>((b >> shift) & 0xFF)));
                }
            }
        }
        // Two levels out of 255 leave room for rounding; a seam between the bright and the dark
        // stripes would be far above that.
        EXPECT_LE(worst, 2) << "scale " << scale;
    }
    EXPECT_TRUE(TintedBackground::scaledTile(texture, 1).sharesPixelsWith(texture)) << "nothing to scale";
}

TEST_F(DefaultThemeTest, WithoutItsTextureATintedBackgroundIsWhiteUnderItsTint)
{
    // There was no apply() before this, so a new theme can already draw its first background.
    const auto table = std::dynamic_pointer_cast<platform::Container>(theme.tableBackground(50, 40));
    ASSERT_NE(table, nullptr);
    platform::Picture picture = platform::Picture::create(50, 40);
    // The green sum is 76.5 + 83.3 = 159.8, rounded to 160, which is 0xA0.
    platform::Renderer::drawInto(picture, *table);
    // White under 0x007700: green 0.3 × 255 + 83.3, red and blue 0.
    EXPECT_EQ(picture.pixel(25, 20), 0xFF00A000U);
    // -1 stands for no known colour: without a texture there is no mean to take.
    EXPECT_EQ(theme.tableColour(), -1);
}

struct CoverCase
{
    int width;
    int height;
};

// A side of zero, below zero or of 10000 yields an empty container, never null, so the result can
// be added to a parent without a check. The last case shows that 8000 on one side is still drawn.
TEST(TableBackgroundTest, APictureIsNotMadeForASideOfZeroOrOfTenThousand)
{
    const platform::Picture source = platform::Picture::create(40, 30, 0xFF123456);
    for (const CoverCase c : {CoverCase{0, 100}, CoverCase{100, 0}, CoverCase{-5, 100}, CoverCase{10000, 100},
                              CoverCase{100, 10000}})
    {
        const auto cover = TableBackground::coverPicture(source, c.width, c.height);
        ASSERT_NE(cover, nullptr);
        EXPECT_EQ(cover->numChildren(), 0U) << c.width << " × " << c.height;
    }
    const auto cover = TableBackground::coverPicture(source, 8000, 2);
    EXPECT_EQ(cover->numChildren(), 1U);
}

TEST(TableBackgroundTest, APictureCoversItsRectangleCroppedEquallyOnBothSides)
{
    // Left half red, right half blue; covering a tall rectangle keeps the middle.
    platform::Picture source = platform::Picture::create(40, 20, 0xFFFF0000);
    source.fillRect({20, 0, 20, 20}, 0xFF0000FF);
    // To fill the height, the 40 × 20 source is doubled to 80 × 40; cutting 30 from the left and
    // right leaves columns 30 to 49. The colours meet at column 40, which is column 10 of the
    // result.
    const auto cover = TableBackground::coverPicture(source, 20, 40);
    auto* node = dynamic_cast<platform::PictureNode*>(cover->childAt(0));
    ASSERT_NE(node, nullptr);
    const platform::Picture& covered = node->picture();
    ASSERT_EQ(covered.width(), 20);
    ASSERT_EQ(covered.height(), 40);
    // Columns 2 and 17 lie well away from the border at 10, where smoothing may mix red and blue.
    EXPECT_EQ(covered.pixel(2, 20), 0xFFFF0000U);
    EXPECT_EQ(covered.pixel(17, 20), 0xFF0000FFU);
}

// The tinted backgrounds and the panel as the game draws them, for people to judge.
TEST_F(DefaultThemeTest, SnapshotOfTheBackgroundsAndThePanel)
{
    // The textures go into the host before the first apply(); without them the tables would be
    // drawn white under their tint and have no mean colour.
    for (const DefaultTheme::BuiltIn& builtIn : DefaultTheme::BUILT_IN)
    {
        host.ship(std::string(builtIn.texture));
    }
    host.ship(std::string(DefaultTheme::PANEL_TEXTURE));
    // At the nominal unit a texture pixel is a screen pixel; the unit is put back afterwards.
    struct UnitGuard
    {
        // The unit is static and shared with other tests, so it is read here, before setUnit()
        // below changes it, and restored by the destructor on any way out of the test.
        double former = util::zarvogui::Widget::unit();
        ~UnitGuard() { util::zarvogui::Widget::setUnit(former); }
    } unitGuard;
    util::zarvogui::Widget::setUnit(TintedBackground::NOMINAL_UNIT);
    constexpr int TILE_W = 300;
    constexpr int TILE_H = 180;
    constexpr int GAP = 10;
    auto sheet = platform::Container::create();
    int index = 0;
    for (const DefaultTheme::BuiltIn& builtIn : DefaultTheme::BUILT_IN)
    {
        host.setting = std::string(builtIn.name);
        theme.apply();
        auto table = theme.tableBackground(TILE_W, TILE_H);
        // Four to a row: the index modulo 4 gives the column and the index divided by 4 the row,
        // so index 5 lands at x = 10 + 310 = 320 and y = 10 + 190 = 200.
        table->setPosition(GAP + (index % 4) * (TILE_W + GAP), GAP + (index / 4) * (TILE_H + GAP));
        sheet->addChild(table);
        // The mean colour is known once the texture has been drawn.
        EXPECT_NE(theme.tableColour(), -1) << builtIn.name;
        ++index;
    }
    auto panel = theme.panelBackground(TILE_W, TILE_H);
    // After the ten tables the index is 10, which puts the panel in column 2 of row 2; the brown
    // sample below relies on that place.
    panel->setPosition(GAP + (index % 4) * (TILE_W + GAP), GAP + (index / 4) * (TILE_H + GAP));
    sheet->addChild(panel);
    // Four columns and three rows with a gap around them: 1250 × 580 pixels.
    platform::Picture picture = platform::Picture::create(GAP + 4 * (TILE_W + GAP), GAP + 3 * (TILE_H + GAP), 0xFF202020);
    platform::Renderer::drawInto(picture, *sheet);
    const std::filesystem::path folder = std::filesystem::path(RUMMI_TEST_OUTPUT_DIR) / "theme";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(platform::PictureCodec::writePng(picture, folder / "backgrounds-and-panel.png"));
    // The first table is green only, the panel a warm brown.
    const std::uint32_t green = picture.pixel(GAP + TILE_W / 2, GAP + TILE_H / 2);
    // The mask keeps red and blue and drops alpha and green, so one comparison covers both
    // channels.
    EXPECT_EQ(green & 0xFF00FF, 0U);
    // The sample lies in the middle of the panel's width and 5 pixels below its top edge, at (780,
    // 395).
    const std::uint32_t brown = picture.pixel(GAP + 2 * (TILE_W + GAP) + TILE_W / 2, GAP + 2 * (TILE_H + GAP) + 5);
    // Red above green, with blue below 0x20, is what counts as a warm brown here.
    EXPECT_GT((brown >> 16) & 0xFF, (brown >> 8) & 0xFF);
    EXPECT_LT(brown & 0xFF, 0x20U);
}

} // namespace
} // namespace vuzadureza::tavrin::theme::testing
