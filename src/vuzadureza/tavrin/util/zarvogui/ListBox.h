#pragma once

#include "platform/display/Container.h"
#include "vuzadureza/tavrin/util/zarvogui/ListItem.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerHandle.h"
#include "vuzadureza/tavrin/util/zarvogui/ScrollPane.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui
{

class ListRow;

// A list of items shown as a vertical stack of rows inside a scroll pane that fits its width, with an
// optional frame. Single selection by default, or multiple selection; a selected row shows the selection
// fill, a tick (check marks), or whatever the caller's row painter makes of it. A press shows its pressed
// look only after 0.2 s and never while the list scrolls, so a drag scrolls instead of choosing. Rows of
// items that stay are kept across updates, and missing rows can be built in time slices.
//
// A list that knows its labels' heights without making them (a row height function) makes only the rows in
// view and near it, and drops those far out of it as it scrolls: a long list then costs per frame and per
// update only what can be seen. Its rows lie where they would lie if all were made.
class ListBox : public Widget
{
  public:
    // Class-wide: the default selection colour (read at construction) and the fill of every row and of a
    // framed list's background (read at every drawing).
    static std::uint32_t sSelectionColor;
    static std::uint32_t sRowColor;
    // The tick of a checked row.
    static constexpr std::uint32_t TICK_COLOR = 0x0288D1;
    static constexpr double PRESS_DELAY = 0.2;

    using LabelFunction = std::function<RowLabel(const ListItem& aItem)>;
    using RowPainter = std::function<void(platform::Node& aLabel, bool aSelected)>;
    // The height of the label the label function makes for an item.
    using RowHeightFunction = std::function<double(const ListItem& aItem)>;

    ListBox();
    ~ListBox() override;

    const std::vector<ListItem>& items() const { return mItems; }
    void setItems(std::vector<ListItem> aItems) { updateItems(std::move(aItems), {}); }
    // Keeps the rows of items that stay, except at the changed indices, whose rows are made again.
    void updateItems(std::vector<ListItem> aItems, const std::vector<int>& aChangedIndices);
    std::size_t length() const { return mItems.size(); }
    const ListItem& getItemAt(std::size_t aIndex) const { return mItems.at(aIndex); }

    // No selection call runs onChange or onItemClick.
    int selectedIndex() const { return mSelectedIndex; }
    void setSelectedIndex(int aIndex);
    const ListItem* selectedItem() const;
    // An item of the list selects it; one that is not among the items changes nothing.
    void setSelectedItem(const ListItem& aItem);
    void clearSelection() { setSelectedIndex(-1); }
    const std::vector<int>& selectedIndices() const { return mSelectedIndices; }
    void setSelectedIndices(std::vector<int> aIndices);
    bool multiSelect() const { return mMultiSelect; }
    void setMultiSelect(bool aMulti);
    bool requireSelection() const { return mRequireSelection; }
    void setRequireSelection(bool aRequire);

    const LabelFunction& labelFunction() const { return mLabelFunction; }
    // Makes every row again, keeping the selected index.
    void setLabelFunction(LabelFunction aFunction);
    const RowPainter& rowPainter() const { return mRowPainter; }
    void setRowPainter(RowPainter aPainter) { mRowPainter = std::move(aPainter); }
    bool checkMarks() const { return mCheckMarks; }
    void setCheckMarks(bool aCheckMarks);
    std::uint32_t selectionColor() const { return mSelectionColor; }
    void setSelectionColor(std::uint32_t aColor);
    bool border() const { return mBorder; }
    void setBorder(bool aBorder);
    // Fixes the preferred size from the next measure on.
    void setSize(double aWidth, double aHeight);
    bool buildIncrementally() const { return mBuildIncrementally; }
    void setBuildIncrementally(bool aIncrementally) { mBuildIncrementally = aIncrementally; }
    // With one, rows are made only while in view or near it (see above); set before the items.
    void setRowHeightFunction(RowHeightFunction aFunction);
    // Whether the pieces inside a row take their own presses (rows take them whole by default); holds for
    // the rows made later too.
    void setRowChildrenTakePresses(bool aTake);

    // Brings a row into view, with half a row of context above it; a row not built yet is scrolled to once
    // it exists.
    void scrollToIndex(int aIndex);
    bool moving() const { return mPane->moving(); }
    ScrollPane& pane() { return *mPane; }

    const std::function<void()>& onItemClick() const { return mOnItemClick; }
    void setOnItemClick(std::function<void()> aCallback) { mOnItemClick = std::move(aCallback); }
    const std::function<void()>& onChange() const { return mOnChange; }
    void setOnChange(std::function<void()> aCallback) { mOnChange = std::move(aCallback); }

    // Called by a row that was clicked.
    void itemClicked(const ListItem& aItem);

    // The row at an index, or null while it is not built.
    ListRow* rowAt(std::size_t aIndex) const;
    // The width rows are drawn at (that of the last layout).
    double rowWidth() const { return mRowWidth; }

    void measure() override;
    void layout(double aWidth, double aHeight) override;

  private:
    int indexOf(const ListItem& aItem) const;
    void setRowSelected(int aIndex, bool aSelected);
    bool buildRows(std::int64_t aStopMillis);
    std::shared_ptr<ListRow> makeRow(std::size_t aIndex);
    void stackRows();
    void pendingScrollCheck();
    bool rowsInView() const { return static_cast<bool>(mRowHeightFunction); }
    void computeTops();
    // Makes the rows in view and near it and drops those far out of it.
    void syncRowsInView();
    void sizeRowContainer();
    void drawFrame();
    double inset() const;

    std::vector<ListItem> mItems;
    std::vector<std::shared_ptr<ListRow>> mRows;
    int mSelectedIndex = -1;
    std::vector<int> mSelectedIndices;
    bool mMultiSelect = false;
    bool mCheckMarks = false;
    bool mRequireSelection = false;
    bool mBuildIncrementally = false;
    bool mBorder = true;
    std::uint32_t mSelectionColor;
    LabelFunction mLabelFunction;
    RowPainter mRowPainter;
    RowHeightFunction mRowHeightFunction;
    // With a row height function: the top of each item's row, and the bottom of the last.
    std::vector<double> mTops;
    double mContentWidth = 0;
    bool mRowChildrenTakePresses = false;
    std::function<void()> mOnItemClick;
    std::function<void()> mOnChange;
    double mFixedWidth = std::numeric_limits<double>::quiet_NaN();
    double mFixedHeight = std::numeric_limits<double>::quiet_NaN();
    int mPendingScroll = -1;
    double mRowWidth = 0;
    std::shared_ptr<ScrollPane> mPane;
    std::shared_ptr<platform::Container> mRowContainer;
    ScrollPane::ScrollGuardHandle mGuard;
    SchedulerTask mBuildTask;
    SchedulerCall mScrollCheck;
};

} // namespace vuzadureza::tavrin::util::zarvogui
