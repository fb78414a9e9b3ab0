// Headless runs of a root with views and popups, frame by frame, each written as a PNG for people to look at
// (build/test-output/toolkit/), with a few pixel probes of what must hold.
#include "Block.h"
#include "ToolkitStage.h"
#include "vuzadureza/tavrin/util/zarvogui/BusyIndicator.h"
#include "vuzadureza/tavrin/util/zarvogui/GridPanel.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"
#include "vuzadureza/tavrin/util/zarvogui/Separator.h"
#include "vuzadureza/tavrin/util/zarvogui/TileGrid.h"
#include "vuzadureza/tavrin/util/zarvogui/View.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

// Pixels are read back with their alpha in the top byte, while the colours here are 24-bit RGB;
// this is added to a colour before the two are compared.
constexpr std::uint32_t OPAQUE = 0xFF000000;

// A stand-in for a line of text (text nodes keep fontconfig state that the leak checker reports): a dark bar
// as wide as the text would be.
std::shared_ptr<Block> text(const std::string& aText, double aSize, std::uint32_t aColor = 0x202020)
{
    // A character counts as 0.55 of the text size: "Grid panel" at size 20 becomes a bar 110 wide.
    return std::make_shared<Block>(0.55 * aSize * static_cast<double>(aText.size()), aSize, aColor);
}

// A form: a full-width header, two columns of swatches and texts, a separator and a busy indicator.
std::shared_ptr<GridPanel> form(std::shared_ptr<BusyIndicator>& aSpinner, std::shared_ptr<Block>& aSwatch)
{
    const double u = Widget::unit();
    auto panel = std::make_shared<GridPanel>();
    panel->setPadding(u);
    panel->setRowGap(u / 2);
    auto header = panel->columns("-C");
    // One set of columns serves all four swatch rows, which keeps them aligned. Its first column
    // is 4 units wide, twice what a swatch asks for, and the test relies on the swatch being
    // stretched to it.
    auto pair = panel->columns("4u, &*");
    auto full = panel->columns("&");
    panel->row(header, 0);
    panel->addChild(text("Grid panel", 2 * u, 0x0288D1));
    for (int i = 0; i < 4; ++i)
    {
        panel->row(pair);
        auto swatch = std::make_shared<Block>(2 * u, u, 0x2060A0 + 0x301000 * static_cast<std::uint32_t>(i));
        panel->addChild(swatch);
        if (i == 0)
        {
            // Only the first swatch is handed out; its colour is the unshifted 0x2060A0 that the
            // test looks for.
            aSwatch = swatch;
        }
        panel->addChild(text("Row " + std::to_string(i + 1) + " in a filling column", u));
    }
    panel->row(full);
    panel->addChild(std::make_shared<Separator>(Widget::tenthUnit(), 0x808080));
    panel->row(full);
    aSpinner = std::make_shared<BusyIndicator>();
    panel->addChild(aSpinner);
    return panel;
}

std::shared_ptr<TileGrid> tiles()
{
    const double u = Widget::unit();
    auto grid = std::make_shared<TileGrid>();
    grid->setPadding(u);
    for (std::uint32_t i = 0; i < 7; ++i)
    {
        auto tile = std::make_shared<GridPanel>();
        tile->setPadding(u / 2);
        tile->row(tile->columns("&"));
        // With half a unit of padding around it a tile asks for 9 by 6 units. Seven of them take
        // 630 pixels of a 1280 wide stage, so they stay in one row near the top and the probe at
        // (640, 700) meets bare background.
        tile->addChild(std::make_shared<Block>(8 * u, 5 * u, 0x40A060 + 0x181008 * i));
        grid->addChild(tile);
    }
    return grid;
}

} // namespace

TEST(ToolkitSnapshotTest, ViewsAndPopupsFrameByFrame)
{
    ToolkitStage<> stage(1280, 720);
    stage.startUp();
    const double u = Widget::unit();
    // The fixed probe points and pixel offsets below hold for a unit of 10, so any other unit ends
    // the test here.
    ASSERT_EQ(u, 10);

    std::shared_ptr<BusyIndicator> spinner;
    std::shared_ptr<Block> swatch;
    auto root = std::make_shared<View>(form(spinner, swatch));
    stage.root().setRootView(root);
    stage.frames(6);
    ASSERT_TRUE(stage.snapshot("01-root-view"));
    EXPECT_EQ(stage.headless().pixel(640, 700), OPAQUE | View::sBackgroundColor);
    const platform::Point swatchCentre =
        swatch->localToGlobal({swatch->layoutWidth() / 2, swatch->layoutHeight() / 2});
    EXPECT_EQ(swatch->layoutWidth(), 4 * u); // the cell gets its column's width
    EXPECT_EQ(stage.headless().pixel(int(swatchCentre.x), int(swatchCentre.y)), OPAQUE | 0x2060A0);
    EXPECT_TRUE(spinner->animating());

    // This static colour is shared by all views. It is changed after the root view was painted, so
    // the pushed view shows it at once and the root view only after it is laid out again, which
    // the last probe checks.
    View::sBackgroundColor = 0xF0E8D8;
    auto pushed = std::make_shared<View>(tiles());
    stage.root().pushView(pushed);
    // Twelve frames are 200 ms, which must fall inside the transition: the view comes down from
    // above, so its y lies between -720 and 0.
    stage.frames(12);
    ASSERT_TRUE(stage.snapshot("02-push-half-way"));
    EXPECT_LT(pushed->y(), 0);
    EXPECT_GT(pushed->y(), -720);
    // Runs on until the transition is over, but for 20 frames at most, so that a view that never
    // becomes active fails the assertion below instead of hanging the test.
    for (int i = 0; i < 20 && !pushed->active(); ++i)
    {
        stage.frames();
    }
    ASSERT_TRUE(pushed->active());
    ASSERT_TRUE(stage.snapshot("03-pushed-view"));
    EXPECT_EQ(stage.headless().pixel(640, 700), OPAQUE | 0xF0E8D8);

    auto anchor = std::make_shared<Block>(6 * u, 3 * u, 0xC03030);
    // The anchor spans 1200 to 1260, close to the right edge of 1280. The callout is about 278
    // wide and would reach past the edge if centred on it, so it has to shift while its arrow
    // stays with the anchor.
    anchor->setPosition(1280 - 8 * u, 30 * u);
    // Sized by hand, because no frame runs between adding the anchor and showing the callout
    // beside it.
    anchor->measure();
    anchor->layout(6 * u, 3 * u);
    pushed->addChild(anchor);
    auto calloutContent = std::make_shared<GridPanel>();
    calloutContent->setPadding(u);
    calloutContent->row(calloutContent->columns(""));
    calloutContent->addChild(text("A callout below its anchor, kept on the display", u));
    auto callout = std::make_shared<Popup>(calloutContent);
    callout->setBaseColor(0x0288D1);
    callout->showBeside(*anchor, Popup::BELOW);
    stage.frames();
    ASSERT_TRUE(stage.snapshot("04-callout"));
    ASSERT_EQ(callout->side(), Popup::BELOW);
    // The arrow's tip stands under the middle of the anchor.
    const int tipX = int(anchor->x() + 3 * u);
    // With the anchor at (1200, 300) and 60 by 30 in size, the probe is (1230, 333), three pixels
    // below its lower edge.
    const int tipY = int(anchor->y() + 3 * u + 3);
    EXPECT_EQ(stage.headless().pixel(tipX, tipY), OPAQUE | 0x0288D1);

    callout->close();
    auto dialogContent = std::make_shared<GridPanel>();
    dialogContent->setPadding(2 * u);
    dialogContent->setRowGap(u);
    dialogContent->row(dialogContent->columns("C"));
    dialogContent->addChild(text("A modal popup, centred", 2 * u));
    dialogContent->row(dialogContent->columns("50%, 50%"));
    dialogContent->addChild(std::make_shared<Block>(10 * u, 3 * u, 0x808080));
    dialogContent->addChild(std::make_shared<Block>(10 * u, 3 * u, 0x0288D1));
    auto dialog = std::make_shared<Popup>(dialogContent);
    dialog->setBaseColor(0x404040);
    dialog->show();
    stage.frames();
    ASSERT_TRUE(stage.snapshot("05-modal-popup"));
    // One pixel in from the corner lies the popup's edge in its base colour; six pixels in, the
    // edge has ended and the popup's background begins.
    EXPECT_EQ(stage.headless().pixel(int(dialog->x() + 1), int(dialog->y() + 1)), OPAQUE | 0x404040);
    EXPECT_EQ(stage.headless().pixel(int(dialog->x() + 6), int(dialog->y() + 6)),
              OPAQUE | Popup::sBackgroundColor);

    dialog->close();
    stage.root().popView();
    stage.frames(13);
    ASSERT_TRUE(stage.snapshot("06-pop-half-way"));
    // The same bounded wait as for the push, now for the root view to become active again.
    for (int i = 0; i < 20 && !root->active(); ++i)
    {
        stage.frames();
    }
    ASSERT_TRUE(root->active());
    ASSERT_TRUE(stage.snapshot("07-back-at-the-root-view"));
    EXPECT_EQ(stage.headless().pixel(640, 700), OPAQUE | 0xF0E8D8); // the background is read at each layout
    // Puts white back, since the static outlives this test and would colour the views of later
    // ones.
    View::sBackgroundColor = 0xFFFFFF;
}

} // namespace vuzadureza::tavrin::util::zarvogui
