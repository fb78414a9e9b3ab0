/*
 * Checks the list box, and the drop-down button that shows one in a popup: how clicks become
 * selections and callbacks, how rows are kept, moved, made and dropped as items or the scroll
 * position change, and which sizes and colours result. Lists that need input or frames are put on
 * the root view and driven by simulated presses and by stepping frames, since some effects show
 * only after a while. Comparing row pointers tells a kept row from a new one, and rowAt gives null
 * for a row that is not made.
 */
#include "vuzadureza/tavrin/util/zarvogui/ListBox.h"

#include "ControlsFixture.h"
#include "vuzadureza/tavrin/util/zarvogui/DropDownButton.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"
#include "vuzadureza/tavrin/util/zarvogui/ListRow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

using platform::Point;

std::vector<ListItem> texts(std::initializer_list<const char*> aTexts)
{
    std::vector<ListItem> items;
    for (const char* text : aTexts)
    {
        // Spelling out std::string makes the item hold text, instead of leaving the choice of its
        // type to a conversion from a char pointer.
        items.emplace_back(std::string(text));
    }
    return items;
}

class ListBoxTest : public ControlsFixture
{
  protected:
    // A list of five rows shown on the root view, with counted callbacks.
    std::shared_ptr<ListBox> shownList(bool aTouch = true)
    {
        // The touch switch is static and outlives a test, so the tests here set it before they
        // make their list.
        ScrollPane::setTouch(aTouch);
        auto list = std::make_shared<ListBox>();
        list->setItems(texts({"zero", "one", "two", "three", "four"}));
        // The callbacks are set after the items, so filling the list leaves the log empty.
        list->setOnItemClick([this] { mLog += "click "; });
        list->setOnChange([this] { mLog += "change "; });
        show(list);
        return list;
    }
    // The middle of row i on the stage.
    Point rowPoint(ListBox& aList, std::size_t aIndex)
    {
        // The row must have been made already, as the pointer is used unchecked.
        ListRow* row = aList.rowAt(aIndex);
        return row->localToGlobal({aList.rowWidth() / 2, row->rowHeight() / 2 - 2});
    }
    // Names of the callbacks in the order they ran, so "click change " also proves that the click
    // came first.
    std::string mLog;
};

} // namespace

TEST_F(ListBoxTest, PreferredWidthFromTheWidestLabel)
{
    ScrollPane::setTouch(false);
    const double labelWidth = 10 * u();
    auto block = std::make_shared<Block>(labelWidth, u());
    ListBox list;
    list.setItems({std::shared_ptr<platform::Node>(block)});
    list.measure();
    // The row adds 2 units to the label's 10, and the list adds two thirds of a unit and the
    // scroll bar. In height the row adds 1 unit to the label's 1, and the list the same two
    // thirds.
    EXPECT_DOUBLE_EQ(list.preferredWidth(), 12 * u() + 2 * u() / 3 + list.pane().barThickness());
    EXPECT_DOUBLE_EQ(list.preferredHeight(), 2 * u() + 2 * u() / 3);

    ListBox checked;
    checked.setCheckMarks(true);
    checked.setItems({std::shared_ptr<platform::Node>(std::make_shared<Block>(labelWidth, u()))});
    checked.measure();
    // The room for the check mark is 1.5 units.
    EXPECT_DOUBLE_EQ(checked.preferredWidth(), list.preferredWidth() + 1.5 * u());
}

TEST_F(ListBoxTest, SingleSelectionClicks)
{
    auto list = shownList();
    headless().click(rowPoint(*list, 2));
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_EQ(mLog, "click change ");
    headless().click(rowPoint(*list, 2));
    // A click on the row already chosen reports the click but no change.
    EXPECT_EQ(mLog, "click change click ");
    EXPECT_TRUE(list->rowAt(2)->selected());
}

TEST_F(ListBoxTest, MultiSelectClickSequence)
{
    auto list = shownList();
    list->setMultiSelect(true);
    // Each click toggles its row, so the selection goes from {2} to {2, 0} to {0}.
    for (std::size_t index : {2u, 0u, 2u})
    {
        headless().click(rowPoint(*list, index));
    }
    EXPECT_EQ(list->selectedIndices(), (std::vector<int>{0}));
    // In multi-select mode this is -1 even though exactly one row is chosen, so callers have to
    // read selectedIndices.
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(mLog, "click change click change click change ");
    EXPECT_TRUE(list->rowAt(0)->selected());
    EXPECT_FALSE(list->rowAt(2)->selected());

    list->setSelectedIndices({4, 2, 1});
    // Single selection can keep just one index. Of {4, 2, 1} it is 4, the first one given and not
    // the lowest, and the other rows lose the selected look.
    list->setMultiSelect(false);
    EXPECT_EQ(list->selectedIndices(), (std::vector<int>{4}));
    EXPECT_FALSE(list->rowAt(2)->selected());
    list->setSelectedIndices({3, 1});
    EXPECT_EQ(list->selectedIndices(), (std::vector<int>{3}));
}

TEST_F(ListBoxTest, TapClicksWithoutThePressedLookAndAHeldPressShowsIt)
{
    auto list = shownList();
    headless().press(rowPoint(*list, 1));
    // The press is noted but its look is held back, so a short tap selects without the row ever
    // looking pressed.
    EXPECT_TRUE(list->rowAt(1)->pressPending());
    EXPECT_FALSE(list->rowAt(1)->pressed());
    headless().release(rowPoint(*list, 1));
    EXPECT_EQ(list->selectedIndex(), 1);

    headless().press(rowPoint(*list, 3));
    // Enough frames for the held press to show. The release afterwards still selects the row.
    frames(13);
    EXPECT_TRUE(list->rowAt(3)->pressed());
    headless().release(rowPoint(*list, 3));
    EXPECT_EQ(list->selectedIndex(), 3);
}

TEST_F(ListBoxTest, UpdatesKeepRowsAndMoveTheSelection)
{
    auto list = shownList();
    list->setSelectedIndex(2);
    ListRow* two = list->rowAt(2);
    list->setItems(texts({"zero", "one", "two", "three", "four"}));
    // Equal items keep their row objects, so the same list given again must not rebuild row 2.
    EXPECT_EQ(list->rowAt(2), two);
    list->updateItems(texts({"zero", "one", "two", "three", "four"}), {1});
    EXPECT_EQ(list->rowAt(2), two);
    EXPECT_EQ(list->selectedIndex(), 2);
    // The selected item moves to another index: the look moves with it, no callback.
    list->setItems(texts({"two", "zero", "one"}));
    EXPECT_EQ(list->selectedIndex(), 0);
    EXPECT_EQ(list->rowAt(0), two);
    EXPECT_TRUE(two->selected());
    EXPECT_EQ(mLog, "");
    // Removing the selected item: none, or the first with requireSelection.
    list->setItems(texts({"zero", "one"}));
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_FALSE(list->rowAt(0)->selected());
    // Takes effect at once: with nothing selected, the first item is chosen.
    list->setRequireSelection(true);
    EXPECT_EQ(list->selectedIndex(), 0);
    // The chosen "zero" is gone, so the selection passes to the first item, "one", whose row has
    // to take on the selected look.
    list->setItems(texts({"one", "five"}));
    EXPECT_EQ(list->selectedIndex(), 0);
    EXPECT_TRUE(list->rowAt(0)->selected());
}

// Kept rows lie below the rows above them, whatever their heights.
TEST_F(ListBoxTest, KeptRowsAreStackedByTheHeightsAboveThem)
{
    ScrollPane::setTouch(true);
    ListBox list;
    auto tall = std::make_shared<Block>(20, 3 * u());
    auto small = std::make_shared<Block>(20, u());
    // A row is its label's height plus 1 unit, so these two are 4 and 2 units high. The same items
    // are given twice in different order, which lets the list keep their rows. In the second order
    // the tops are 0, 2 and 2 + 4 = 6 units.
    const ListItem tallItem = std::shared_ptr<platform::Node>(tall);
    const ListItem smallItem = std::shared_ptr<platform::Node>(small);
    list.setItems({tallItem, smallItem});
    EXPECT_EQ(list.rowAt(1)->y(), 4 * u());
    list.setItems({smallItem, tallItem, ListItem(std::string("new"))});
    EXPECT_EQ(list.rowAt(0)->y(), 0);
    EXPECT_EQ(list.rowAt(1)->y(), 2 * u());
    EXPECT_EQ(list.rowAt(2)->y(), 6 * u());
}

TEST_F(ListBoxTest, IncrementalBuildingAndPendingScroll)
{
    ScrollPane::setTouch(true);
    auto list = std::make_shared<ListBox>();
    list->setBuildIncrementally(true);
    list->setSize(200, 100);
    show(list);
    std::vector<ListItem> items;
    for (int i = 0; i < 40; ++i)
    {
        items.emplace_back(static_cast<std::int64_t>(i));
    }
    list->setItems(items);
    // The rows are built over several frames, so the request has to hold until row 30 has its
    // place.
    list->scrollToIndex(30);
    // Stops as soon as the last row exists. The limit of 10 rounds makes a list that never
    // finishes fail at the assertion below instead of hanging the test.
    for (int i = 0; i < 10 && list->rowAt(39) == nullptr; ++i)
    {
        frames();
    }
    ASSERT_NE(list->rowAt(39), nullptr);
    frames(2);
    EXPECT_GT(list->pane().scrollY(), 0);
    // The row's rectangle in the coordinates of the scrolled content, so it can be compared with
    // scrollY. The whole row must be in view, with 1e-9 allowed for rounding.
    const platform::Rectangle row = list->rowAt(30)->bounds(*list->pane().content());
    EXPECT_GE(row.y, list->pane().scrollY() - 1e-9);
    EXPECT_LE(row.y + row.height, list->pane().scrollY() + list->pane().viewHeight() + 1e-9);
}

// With its rows' heights known beforehand, a long list makes only the rows in view and near it, stacked
// where all rows would lie, makes others as it scrolls to them and drops those far out of sight; a click
// on a row made that way chooses its item.
TEST_F(ListBoxTest, RowsOfKnownHeightsAreMadeOnlyNearTheView)
{
    ScrollPane::setTouch(false);
    // Labels are 1, 2 or 3 units high in turn and rows 1 unit more, so three rows take 2 + 3 + 4 =
    // 9 units. Unequal heights reveal a row placed by an average height or by its index alone.
    const auto labelHeight = [this](std::int64_t aIndex) { return u() * static_cast<double>(1 + aIndex % 3); };
    auto list = std::make_shared<ListBox>();
    list->setSize(200, 100);
    // This height is used for rows not yet made, so it must agree with the label that the function
    // below builds.
    list->setRowHeightFunction([&](const ListItem& aItem) { return labelHeight(std::get<std::int64_t>(aItem)); });
    list->setLabelFunction(
        [&](const ListItem& aItem) -> RowLabel
        { return std::make_shared<Block>(5 * u(), labelHeight(std::get<std::int64_t>(aItem))); });
    list->setOnItemClick([this] { mLog += "click "; });
    std::vector<ListItem> items;
    // The entry at i is the top of row i, and one last entry holds the height of all 300 rows.
    std::vector<double> tops{0};
    for (std::int64_t i = 0; i < 300; ++i)
    {
        items.emplace_back(i);
        tops.push_back(tops.back() + u() + labelHeight(i));
    }
    list->setItems(items);
    show(list);
    // Collects the indices of the rows that exist now, and on each call checks them against the
    // tops, so rows made after scrolling are checked too.
    const auto made = [&]
    {
        std::vector<std::size_t> indices;
        for (std::size_t i = 0; i < list->length(); ++i)
        {
            if (const ListRow* row = list->rowAt(i))
            {
                indices.push_back(i);
                EXPECT_DOUBLE_EQ(row->y(), tops[i]) << i;
                EXPECT_DOUBLE_EQ(row->rowHeight(), tops[i + 1] - tops[i]) << i;
            }
        }
        return indices;
    };
    // The content has its full height although few rows exist, so the scroll range is right from
    // the start.
    EXPECT_DOUBLE_EQ(list->pane().contentHeight(), tops.back());
    std::vector<std::size_t> first = made();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), 0u);
    EXPECT_LT(first.size(), 30u);

    // The top of row 200: 66 groups of 9 units, then rows of 2 and 3, make 599 units.
    const double depth = tops[200];
    list->pane().setScrollY(depth);
    const std::vector<std::size_t> deep = made();
    ASSERT_FALSE(deep.empty());
    EXPECT_GT(deep.front(), 150u);
    EXPECT_LE(deep.front(), 200u);
    EXPECT_GE(deep.back(), 201u);
    // The rows at the top are dropped again once they are far out of sight.
    EXPECT_EQ(list->rowAt(0), nullptr);
    // Making and dropping rows must not shift the scroll position.
    EXPECT_DOUBLE_EQ(list->pane().scrollY(), depth);

    // The selection gives the item's index in the whole list, not the row's place among those
    // made.
    headless().click(rowPoint(*list, 201));
    EXPECT_EQ(list->selectedIndex(), 201);
    EXPECT_EQ(mLog, "click ");
}

TEST_F(ListBoxTest, CheckMarksKeepTheRowColourAndTheTextContrasts)
{
    auto list = shownList();
    list->setSelectedIndex(1);
    // The reference is read again after setCheckMarks, so the same label has to be recoloured in
    // place.
    const auto& label = dynamic_cast<const Label&>(*list->rowAt(1)->labelObject());
    EXPECT_EQ(label.color(), 0xFFFFFFu); // on the dark selection fill
    list->setCheckMarks(true);
    // With check marks the selected row has no dark fill, so its text goes back to black.
    EXPECT_EQ(label.color(), 0u);
}

TEST_F(ListBoxTest, DropDownShowsTheChosenItemAfterThePopupClosed)
{
    ScrollPane::setTouch(false);
    auto holder = std::make_shared<Widget>();
    auto dropDown = std::make_shared<DropDownButton>("Timer");
    holder->addChild(dropDown);
    show(holder);
    dropDown->measure();
    // The holder is a plain widget, so the button is given its size by hand before the click at
    // (5, 5).
    dropDown->layout(dropDown->preferredWidth(), dropDown->preferredHeight());
    dropDown->setItems(texts({"off", "30 s", "60 s"}));
    dropDown->setLabelFollowsSelection(true);
    int changes = 0;
    dropDown->setOnChange(
        [&](DropDownButton& aButton)
        {
            ++changes;
            // The popup has to be closed before the callback runs. The count of 1 checked at the
            // end proves that this check was reached.
            EXPECT_FALSE(aButton.popup()->shown());
        });
    headless().click({5, 5});
    frames(2);
    ASSERT_NE(dropDown->popup(), nullptr);
    EXPECT_TRUE(dropDown->popup()->shown());
    headless().click(rowPoint(dropDown->list(), 1));
    frames(2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(dropDown->labelText(), "30 s");
    EXPECT_EQ(dropDown->selectedIndex(), 1);
}

} // namespace vuzadureza::tavrin::util::zarvogui
