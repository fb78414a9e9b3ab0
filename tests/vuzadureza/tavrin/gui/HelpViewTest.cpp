/*
 * Shows the help view on a test stage and checks its rows, pictures and texts for several devices
 * and languages. A test first prepares the stage (host flags, replaced pictures, hidden strings),
 * then calls HelpView::show() and settle(), and only then reads the layout. The helpers turn an
 * item's index into its grid rows, whose cell 0 holds the picture and cell 1 the text. Items 0 to
 * 6 form the first section and items from 7 on the toolbar section.
 */
#include "vuzadureza/tavrin/gui/HelpView.h"

#include "ScreenStage.h"
#include "vuzadureza/tavrin/rummi/Pictures.h"
#include "vuzadureza/tavrin/util/zarvogui/ScrollPane.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::gui {
namespace {

using testing::ScreenStage;
using util::zarvogui::FormFactor;
using util::zarvogui::GridRow;
using util::zarvogui::Label;

// The rows of one item: from its first row up to the next item's (or the section's end).
std::vector<const GridRow*> itemRows(const HelpView& aView, std::size_t aItem)
{
    const auto& rows = aView.group().rows();
    // at() throws for an item that does not exist, which ends the test with a failure.
    const std::size_t from = static_cast<std::size_t>(aView.itemRows().at(aItem));
    // The last item has no follower, so its rows go on to the end of the grid.
    std::size_t to = aItem + 1 < aView.itemRows().size() ? static_cast<std::size_t>(aView.itemRows()[aItem + 1])
                                                         : rows.size();
    std::vector<const GridRow*> found;
    for (std::size_t index = from; index < to; ++index)
    {
        // The second section's header stands between items 7 and 8.
        if (!rows[index].rule()->fullWidth())
        {
            // A full-width rule marks a section's header, which belongs to no item. Without the
            // condition the header would count as a further row of item 6. The pointers lead into
            // the view's own rows and are good only while the view lives.
            found.push_back(&rows[index]);
        }
    }
    return found;
}

// The row must have a text: the cell is dereferenced unchecked, so rows with an empty body cannot
// be passed. A cell that is no Label throws std::bad_cast.
const Label& textOf(const GridRow& aRow)
{
    return dynamic_cast<const Label&>(*aRow.cells().at(1));
}

// The rectangle of a node in the form's space.
platform::Rectangle inForm(const HelpView& aView, const platform::Node& aNode)
{
    return aNode.bounds(aView.group());
}

// The form factor goes to the stage, the two flags to its host. They are separate because a
// desktop may have a touch screen or not.
struct Device
{
    const char* name;
    FormFactor formFactor;
    bool desktop;
    bool touchScreen;
};

class HelpViewControlsTest : public ::testing::TestWithParam<Device>
{
};

TEST_P(HelpViewControlsTest, TheControlsItemShowsTheTextsOfTheDevice)
{
    const Device& device = GetParam();
    ScreenStage stage(1280, 720, device.formFactor);
    // Set before the view is made, so that its texts are chosen for this device.
    stage.host.isDesktop = device.desktop;
    stage.host.touchScreen = device.touchScreen;
    auto view = HelpView::show(stage.shared());
    stage.settle();

    const auto rows = itemRows(*view, 1);
    std::vector<std::string> shown;
    std::vector<double> indents;
    std::vector<bool> underlined;
    // Row 0 holds the title and the picture; the texts start in row 1.
    for (std::size_t i = 1; i < rows.size(); ++i)
    {
        EXPECT_EQ(rows[i]->cells().at(0), nullptr) << "an empty first cell";
        shown.push_back(textOf(*rows[i]).text());
        indents.push_back(textOf(*rows[i]).paddingLeft());
        underlined.push_back(textOf(*rows[i]).underline());
    }
    const rummi::Strings& texts = stage.strings;
    const double unit = util::zarvogui::Widget::unit();
    // Only a desktop with a touch screen shows two sets of controls, so only there are they told
    // apart by underlined headings, with the texts below indented by a unit: four rows with
    // indents 0, unit, 0, unit. The other devices show one set without a heading or an indent.
    if (!device.desktop)
    {
        EXPECT_EQ(shown, std::vector<std::string>{texts.joinNumbered(HelpView::MOBILE_CONTROLS_ID)});
        EXPECT_EQ(indents, std::vector<double>{0});
    }
    else if (device.touchScreen)
    {
        EXPECT_EQ(shown, (std::vector<std::string>{texts.get(HelpView::DESKTOP_HEADING_ID),
                                                   texts.joinNumbered(HelpView::DESKTOP_CONTROLS_ID),
                                                   texts.get(HelpView::TOUCH_HEADING_ID),
                                                   texts.joinNumbered(HelpView::TOUCH_CONTROLS_ID)}));
        EXPECT_EQ(indents, (std::vector<double>{0, unit, 0, unit}));
        EXPECT_EQ(underlined, (std::vector<bool>{true, false, true, false}));
    }
    else
    {
        EXPECT_EQ(shown, std::vector<std::string>{texts.joinNumbered(HelpView::DESKTOP_CONTROLS_ID)});
        EXPECT_EQ(indents, std::vector<double>{0});
    }
    EXPECT_EQ(rows[0]->paddingTop(), HelpView::CONTROLS_SPACE);
    EXPECT_TRUE(rows[0]->clear());
    EXPECT_TRUE(stage.snapshot(std::string("help-controls-") + device.name));
    // Lists the texts that were asked for and not found; it is read last, after the view and the
    // test have made their requests.
    EXPECT_EQ(stage.strings.missing(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Devices, HelpViewControlsTest,
                         ::testing::Values(Device{"phone", FormFactor::MOBILE, false, false},
                                           Device{"desktop_touch", FormFactor::DESKTOP, true, true},
                                           Device{"desktop", FormFactor::DESKTOP, true, false}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST(HelpViewTest, AnItemWithoutNumberedTextsHasATitleAndAnEmptyBody)
{
    ScreenStage stage;
    // Hidden before the view is made. The item must still have two rows, the title and a body
    // whose cells are both null.
    stage.strings.hidden = {"help.hand.1", "help.hand.2"};
    auto view = HelpView::show(stage.shared());
    stage.settle();
    const auto rows = itemRows(*view, 0);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(textOf(*rows[0]).text(), stage.strings.get("help.hand.title"));
    EXPECT_EQ(textOf(*rows[0]).color(), HelpView::TITLE_COLOR);
    EXPECT_TRUE(textOf(*rows[0]).bold());
    EXPECT_EQ(rows[1]->cells(), (std::vector<std::shared_ptr<platform::Node>>{nullptr, nullptr})) << "an empty body";
}

struct RowsCase
{
    const char* name;
    bool desktop;
    std::size_t item;
    // The title row counts too: title and body make 2, and the keys add a third. The stock item
    // thus has 3 rows on a desktop and 2 on a phone.
    std::size_t rows;
};

class HelpViewDesktopRowsTest : public ::testing::TestWithParam<RowsCase>
{
};

TEST_P(HelpViewDesktopRowsTest, KeysOnlyOnADesktopAndOnlyWhereAnItemHasThem)
{
    const RowsCase& c = GetParam();
    ScreenStage stage(1280, 720, c.desktop ? FormFactor::DESKTOP : FormFactor::MOBILE);
    stage.host.isDesktop = c.desktop;
    auto view = HelpView::show(stage.shared());
    stage.settle();
    EXPECT_EQ(itemRows(*view, c.item).size(), c.rows) << c.name;
}

// Items: 0 the hand (no keys), 2 the stock (Enter), 8 undo (Ctrl+Z), 12 sort (no keys).
INSTANTIATE_TEST_SUITE_P(Items, HelpViewDesktopRowsTest,
                         ::testing::Values(RowsCase{"desktop_hand", true, 0, 2}, RowsCase{"desktop_stock", true, 2, 3},
                                           RowsCase{"desktop_undo", true, 8, 3}, RowsCase{"desktop_sort", true, 13, 2},
                                           RowsCase{"phone_stock", false, 2, 2}, RowsCase{"phone_undo", false, 8, 2}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST(HelpViewTest, ATooWidePictureIsShownAtATenthOfTheWidth)
{
    ScreenStage stage(1280, 720);
    // Replaces the first item's picture by one of 10 to 1. A tenth of the stage's 1280 pixels is
    // 128, and the kept proportions make it 12.8 high.
    stage.host.pictures[std::string(rummi::Pictures::HELP_ITEMS[0])] =
        platform::Picture::create(4000, 400, 0xFFCC3300);
    auto view = HelpView::show(stage.shared());
    stage.settle();
    const auto rows = itemRows(*view, 0);
    const platform::Rectangle area = inForm(*view, *rows[0]->cells().at(0));
    EXPECT_NEAR(area.width, 128, 1e-9);
    EXPECT_NEAR(area.height, 128.0 / 10, 1e-9);
    EXPECT_TRUE(stage.snapshot("help-wide-picture"));
}

TEST(HelpViewTest, ANonClearingItemStartsBesideThePictureAboveAClearingOneBelowIt)
{
    ScreenStage stage;
    // The timer item keeps its title only, so its picture hangs down below its text.
    stage.strings.hidden = {"help.timer.1", "help.timer.2", "help.timer.desktop.1"};
    auto view = HelpView::show(stage.shared());
    stage.settle();
    const auto timer = itemRows(*view, 3);
    const auto spare = itemRows(*view, 4);
    const auto trade = itemRows(*view, 5);
    // A row that does not clear may start beside a picture still hanging down from the item
    // before; a clearing one has to wait until that picture ends.
    EXPECT_FALSE(spare[0]->clear());
    EXPECT_TRUE(trade[0]->clear());
    const platform::Rectangle timerPicture = inForm(*view, *timer[0]->cells().at(0));
    const platform::Rectangle spareTitle = inForm(*view, *spare[0]->cells().at(1));
    const platform::Rectangle sparePicture = inForm(*view, *spare[0]->cells().at(0));
    const platform::Rectangle tradeTitle = inForm(*view, *trade[0]->cells().at(1));
    // A row's cells lie below the space above it.
    EXPECT_LT(spareTitle.y - HelpView::ITEM_SPACE, timerPicture.y + timerPicture.height)
        << "the spare slots' row starts beside the timer's picture";
    EXPECT_GE(tradeTitle.y - HelpView::ITEM_SPACE, sparePicture.y + sparePicture.height - 1e-9)
        << "the trading row starts below the spare slots' picture";
    EXPECT_TRUE(stage.snapshot("help-not-clearing"));
}

TEST(HelpViewTest, TheToolbarSectionShowsTheTwelveBarButtonsInBarOrderOnTiles)
{
    ScreenStage stage;
    auto view = HelpView::show(stage.shared());
    stage.settle();
    // Seven items of the first section and twelve of the toolbar.
    ASSERT_EQ(view->itemRows().size(), 19U);
    for (std::size_t i = 0; i < HelpView::TOOLBAR_ITEMS.size(); ++i)
    {
        // Both lists are compared index by index, so a button moved in the bar has to move in the
        // help as well.
        EXPECT_EQ(HelpView::TOOLBAR_ITEMS[i].picture, rummi::Pictures::MENU_BAR[i]);
        // The toolbar section starts at item 7, so entry i of the toolbar is item 7 + i of the
        // view.
        const auto rows = itemRows(*view, 7 + i);
        const auto* picture = dynamic_cast<const HelpPicture*>(rows[0]->cells().at(0).get());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->tile(), HelpPicture::Tile::TOOLBAR);
        EXPECT_EQ(rows[0]->clear(), i != 0) << "the first toolbar item does not clear";
    }
    for (std::size_t i = 0; i < 7; ++i)
    {
        const auto* picture = dynamic_cast<const HelpPicture*>(itemRows(*view, i)[0]->cells().at(0).get());
        ASSERT_NE(picture, nullptr);
        // Item 3, the timer, is the one item of the first section whose picture stands on a
        // toolbar tile.
        EXPECT_EQ(picture->tile(), i == 3 ? HelpPicture::Tile::TOOLBAR : HelpPicture::Tile::NONE);
    }
    for (const auto& child : view->group().childNodes())
    {
        EXPECT_TRUE(child->cacheAsBitmap());
    }
}

class HelpViewLanguageTest : public testing::LanguageSnapshotTest
{
};

TEST_P(HelpViewLanguageTest, SnapshotsOfBothSectionsAndEveryTextInEveryFile)
{
    ScreenStage stage;
    stage.strings.setLanguage(GetParam().language);
    auto view = HelpView::show(stage.shared());
    stage.settle();
    EXPECT_EQ(*view->title(), stage.strings.get(HelpView::TITLE_ID));
    EXPECT_TRUE(stage.snapshot(std::string("help-") + GetParam().code + "-1"));
    auto& pane = *view->scrollPane();
    // The y is taken in the form's space, which does not depend on how far the pane is scrolled.
    // The second snapshot starts 4 units above the first toolbar picture, so that what stands over
    // it is shown too.
    const double toolbar = inForm(*view, *itemRows(*view, 7)[0]->cells().at(0)).y;
    pane.setScrollY(toolbar - 4 * util::zarvogui::Widget::unit());
    EXPECT_TRUE(stage.snapshot(std::string("help-") + GetParam().code + "-2"));
    // Far more than the form's height: the pane is expected to stop at its end, so the last
    // snapshot shows the bottom in each language, however long the texts are.
    pane.setScrollY(1e9);
    EXPECT_TRUE(stage.snapshot(std::string("help-") + GetParam().code + "-3"));
    EXPECT_EQ(stage.strings.missing(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpViewLanguageTest, ::testing::ValuesIn(testing::SNAPSHOT_LANGUAGES),
                         testing::languageCode);

} // namespace
} // namespace vuzadureza::tavrin::gui
