/*
 * Keeps items and rows in parallel vectors, where a null row is one not built yet. updateItems()
 * reuses rows of equal items, and the missing ones are then made by syncRowsInView() when a row
 * height function is set, or by buildRows(), in time slices or in one go. The rows sit in a
 * container inside a scroll pane, whose scrolling calls syncRowsInView() again. layout() sets the
 * width at which rows are drawn. Clicks arrive through itemClicked(), which updates the selection
 * before it runs the callbacks.
 */
#include "vuzadureza/tavrin/util/zarvogui/ListBox.h"

#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/zarvogui/ListRow.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace vuzadureza::tavrin::util::zarvogui
{

std::uint32_t ListBox::sSelectionColor = 0x0000BB;
std::uint32_t ListBox::sRowColor = 0xFFFFFF;

ListBox::ListBox()
    : mSelectionColor(sSelectionColor), mPane(std::make_shared<ScrollPane>()),
      mRowContainer(platform::Container::create()), mGuard(std::make_shared<ScrollPane::ScrollGuard>(
                                                        [this](int)
                                                        {
                                                            // Takes the pressed look off the built rows and
                                                            // forgets a scroll still waiting for its row, so
                                                            // that it does not move the view later.
                                                            for (const std::shared_ptr<ListRow>& row : mRows)
                                                            {
                                                                if (row)
                                                                {
                                                                    row->setPressed(false);
                                                                }
                                                            }
                                                            mPendingScroll = -1;
                                                            return true;
                                                        })),
      mBuildTask([this](std::int64_t aDeadline) { return buildRows(aDeadline); }),
      mScrollCheck([this] { pendingScrollCheck(); })
{
    mPane->setFitWidth(true);
    addChild(mPane);
    mPane->addChild(mRowContainer);
    mPane->addScrollGuard(mGuard);
    mPane->setOnScroll([this] { syncRowsInView(); });
}

ListBox::~ListBox()
{
    // The pane may outlive the list's members while the display tree lets go of it.
    mPane->setOnScroll({});
}

int ListBox::indexOf(const ListItem& aItem) const
{
    const auto found = std::find(mItems.begin(), mItems.end(), aItem);
    return found == mItems.end() ? -1 : static_cast<int>(found - mItems.begin());
}

ListRow* ListBox::rowAt(std::size_t aIndex) const
{
    return aIndex < mRows.size() ? mRows[aIndex].get() : nullptr;
}

// A row not built yet needs nothing here: it takes its look from mSelectedIndex when it is made.
void ListBox::setRowSelected(int aIndex, bool aSelected)
{
    if (aIndex >= 0)
    {
        if (ListRow* row = rowAt(static_cast<std::size_t>(aIndex)))
        {
            row->setSelected(aSelected);
        }
    }
}

void ListBox::updateItems(std::vector<ListItem> aItems, const std::vector<int>& aChangedIndices)
{
    // The changed indices refer to the new list. Equal items alone are no reason to stop, since a
    // caller may name rows to be made again.
    if (aChangedIndices.empty() && aItems == mItems)
    {
        return;
    }
    // Copied because mItems is moved from below. The selection follows the item, not the index:
    // with B selected in A, B, C, a new list X, A, B selects index 2.
    const std::optional<ListItem> selected =
        mSelectedIndex >= 0 ? std::optional<ListItem>(mItems[static_cast<std::size_t>(mSelectedIndex)])
                            : std::nullopt;
    std::vector<ListItem> oldItems = std::move(mItems);
    std::vector<std::shared_ptr<ListRow>> oldRows = std::move(mRows);
    mItems = std::move(aItems);
    mRows.assign(mItems.size(), nullptr);
    mSelectedIndex = -1;
    for (std::size_t i = 0; i < mItems.size(); ++i)
    {
        const auto old = std::find(oldItems.begin(), oldItems.end(), mItems[i]);
        if (old == oldItems.end())
        {
            continue;
        }
        const bool changed = std::find(aChangedIndices.begin(), aChangedIndices.end(), static_cast<int>(i)) !=
                             aChangedIndices.end();
        // A changed item loses only its row; the selection check below still applies to it.
        if (!changed)
        {
            mRows[i] = oldRows[static_cast<std::size_t>(old - oldItems.begin())];
        }
        if (selected && mItems[i] == *selected)
        {
            mSelectedIndex = static_cast<int>(i);
        }
    }
    if (mSelectedIndex == -1 && mRequireSelection && !mItems.empty())
    {
        mSelectedIndex = 0;
    }
    mRowContainer->removeChildren();
    // The tops have to match the new items before stackRows() places rows by them.
    if (rowsInView())
    {
        computeTops();
    }
    stackRows();
    for (const std::shared_ptr<ListRow>& row : mRows)
    {
        if (row)
        {
            mRowContainer->addChild(row);
        }
    }
    // When every row could be reused there is nothing to build, and the pane only needs a new
    // layout.
    const bool complete =
        std::all_of(mRows.begin(), mRows.end(), [](const auto& aRow) { return aRow != nullptr; });
    if (rowsInView())
    {
        syncRowsInView();
        mPane->invalidate();
    }
    else if (complete)
    {
        mPane->invalidate();
    }
    else if (mBuildIncrementally)
    {
        currentScheduler().addTask(mBuildTask);
        mPane->invalidate();
    }
    else
    {
        // With the largest possible deadline the loop ends only when no slot is empty.
        buildRows(std::numeric_limits<std::int64_t>::max());
    }
    // The indices differ when the selected item is gone and the first one took its place: previous
    // is then -1 and row 0 still needs the selected look, as it may be a reused row.
    const int previous = selected ? indexOf(*selected) : -1;
    if (previous != mSelectedIndex)
    {
        setRowSelected(previous, false);
        setRowSelected(mSelectedIndex, true);
    }
}

// Every built row lies directly below the built rows above it, whatever their heights; with a row height
// function, where the rows above it would end.
void ListBox::stackRows()
{
    if (rowsInView())
    {
        for (std::size_t i = 0; i < mRows.size(); ++i)
        {
            if (mRows[i])
            {
                mRows[i]->setY(mTops[i]);
            }
        }
        sizeRowContainer();
        return;
    }
    // Missing rows leave no gap. With rows 30 high and the second not built, the third lies at 30
    // and moves to 60 once the second exists.
    double y = 0;
    for (const std::shared_ptr<ListRow>& row : mRows)
    {
        if (row)
        {
            row->setY(y);
            y += row->rowHeight();
        }
    }
}

// Only creates the row. The caller stores it in mRows, sets its selected look, adds it to the
// container and draws it.
std::shared_ptr<ListRow> ListBox::makeRow(std::size_t aIndex)
{
    const ListItem& item = mItems[aIndex];
    RowLabel label = mLabelFunction ? mLabelFunction(item) : defaultRowLabel(item);
    auto row = std::make_shared<ListRow>(*this, item, std::move(label));
    if (mRowChildrenTakePresses)
    {
        row->setMouseChildren(true);
    }
    return row;
}

void ListBox::setRowHeightFunction(RowHeightFunction aFunction)
{
    mRowHeightFunction = std::move(aFunction);
}

void ListBox::setRowChildrenTakePresses(bool aTake)
{
    mRowChildrenTakePresses = aTake;
    for (const std::shared_ptr<ListRow>& row : mRows)
    {
        if (row)
        {
            row->setMouseChildren(aTake);
        }
    }
}

void ListBox::computeTops()
{
    const double u = unit();
    // One entry more than there are items, so row i spans mTops[i] to mTops[i + 1]. With a unit of
    // 20 and label heights of 10 and 30 the tops are 0, 30 and 80.
    mTops.assign(mItems.size() + 1, 0);
    for (std::size_t i = 0; i < mItems.size(); ++i)
    {
        // A row is its label's height and one unit (ListRow).
        mTops[i + 1] = mTops[i] + u + mRowHeightFunction(mItems[i]);
    }
}

// The row container's size is that of all rows, made or not: a transparent fill as wide as the rows made.
void ListBox::sizeRowContainer()
{
    // The width only grows here, so it does not shrink when a wide row is dropped while scrolling;
    // layout() resets it to 0.
    for (const std::shared_ptr<ListRow>& row : mRows)
    {
        if (row)
        {
            mContentWidth = std::max(mContentWidth, row->width());
        }
    }
    platform::Graphics& g = mRowContainer->graphics();
    g.clear();
    if (!mTops.empty() && mTops.back() > 0)
    {
        g.beginFill(0, 0);
        g.drawRect(0, 0, mContentWidth, mTops.back());
        g.endFill();
    }
}

void ListBox::syncRowsInView()
{
    // Tops that do not match the items in number cannot place the rows, so nothing is made or
    // dropped.
    if (!rowsInView() || mTops.size() != mItems.size() + 1)
    {
        return;
    }
    // Rows are made half a view ahead and kept until a whole view out of sight, so that a scroll back and
    // forth does not make the same rows over and over.
    const double top = mPane->scrollY();
    const double view = mPane->viewHeight();
    // Scrolled to 1000 with a view 400 high, rows touching 800 to 1600 are made and rows touching
    // 600 to 1800 are kept. A row at 700 to 750 therefore stays if it exists but is not made if it
    // is missing.
    const double makeFrom = top - view / 2;
    const double makeTo = top + view * 1.5;
    const double keepFrom = top - view;
    const double keepTo = top + view * 2;
    bool changed = false;
    for (std::size_t i = 0; i < mRows.size(); ++i)
    {
        // While the view has no height no row counts as near or kept, so none is made and existing
        // ones are dropped.
        const bool near = mTops[i + 1] > makeFrom && mTops[i] < makeTo && view > 0;
        const bool kept = mTops[i + 1] > keepFrom && mTops[i] < keepTo && view > 0;
        if (mRows[i] && !kept)
        {
            mRowContainer->removeChild(*mRows[i]);
            mRows[i].reset();
            changed = true;
        }
        else if (!mRows[i] && near)
        {
            std::shared_ptr<ListRow> row = makeRow(i);
            row->setSelected(static_cast<int>(i) == mSelectedIndex);
            row->setY(mTops[i]);
            mRows[i] = row;
            mRowContainer->addChild(row);
            // Drawn here at the width of the last layout, because scrolling alone brings no call
            // of layout().
            row->draw(mRowWidth);
            changed = true;
        }
    }
    if (changed)
    {
        sizeRowContainer();
        callLater(mScrollCheck);
    }
}

// Fills empty slots from the front until the clock reaches the given time, and returns whether all
// rows exist. The time is checked before each row, so a started row is finished, and a time
// already past builds none.
bool ListBox::buildRows(std::int64_t aStopMillis)
{
    bool complete = false;
    bool built = false;
    while (Clock::current().millis() < aStopMillis)
    {
        const auto empty = std::find(mRows.begin(), mRows.end(), nullptr);
        if (empty == mRows.end())
        {
            complete = true;
            break;
        }
        const auto i = static_cast<std::size_t>(empty - mRows.begin());
        std::shared_ptr<ListRow> row = makeRow(i);
        row->setSelected(static_cast<int>(i) == mSelectedIndex);
        mRows[i] = row;
        // Empty slots have no child in the container, so the position is the number of built rows
        // before the slot. With A, empty, C the new row goes in at 1, ahead of C.
        mRowContainer->addChildAt(row, static_cast<std::size_t>(std::count_if(
                                           mRows.begin(), mRows.begin() + static_cast<std::ptrdiff_t>(i),
                                           [](const auto& aRow) { return aRow != nullptr; })));
        row->draw(mRowWidth);
        built = true;
    }
    // The time can run out just after the last row was made; this check then still reports
    // completion and saves another slice.
    if (!complete)
    {
        complete = std::find(mRows.begin(), mRows.end(), nullptr) == mRows.end();
    }
    if (built)
    {
        stackRows();
    }
    mPane->invalidate();
    // A scroll requested before its row existed gets another try.
    callLater(mScrollCheck);
    return complete;
}

void ListBox::pendingScrollCheck()
{
    if (mPendingScroll < 0)
    {
        return;
    }
    // While the row is still missing the request stays in place for the next check.
    if (ListRow* row = rowAt(static_cast<std::size_t>(mPendingScroll)))
    {
        mPane->scrollRectIntoView(row->bounds(*mRowContainer));
        mPendingScroll = -1;
    }
}

void ListBox::scrollToIndex(int aIndex)
{
    if (aIndex < 0 || static_cast<std::size_t>(aIndex) >= mItems.size())
    {
        return;
    }
    ListRow* row = rowAt(static_cast<std::size_t>(aIndex));
    // The row's place is known from mTops although the row itself is not made; the scrolling then
    // brings it near the view, where syncRowsInView() makes it.
    if (row == nullptr && rowsInView() && mTops.size() == mItems.size() + 1)
    {
        const auto index = static_cast<std::size_t>(aIndex);
        platform::Rectangle rect{0, mTops[index], mContentWidth, mTops[index + 1] - mTops[index]};
        // A row at 100 with a height of 40 is asked for from 80 on. For a row at 10 the shift is
        // limited to 10, so the rectangle never starts above the list.
        const double shift = std::min(rect.y, rect.height / 2);
        rect.y -= shift;
        mPane->scrollRectIntoView(rect);
        return;
    }
    if (row == nullptr)
    {
        // Only one request is remembered, so a later one replaces it.
        mPendingScroll = aIndex;
        return;
    }
    platform::Rectangle rect = row->bounds(*mRowContainer);
    const double shift = std::min(rect.y, rect.height / 2);
    rect.y -= shift;
    mPane->scrollRectIntoView(rect);
}

const ListItem* ListBox::selectedItem() const
{
    // The pointer leads into mItems and holds only until the items are next replaced.
    return mSelectedIndex >= 0 ? &mItems[static_cast<std::size_t>(mSelectedIndex)] : nullptr;
}

// The index is not checked against the list: it must be -1 or that of an item, because
// selectedItem() and updateItems() use it to index mItems.
void ListBox::setSelectedIndex(int aIndex)
{
    if (aIndex == mSelectedIndex)
    {
        return;
    }
    setRowSelected(mSelectedIndex, false);
    mSelectedIndex = aIndex;
    setRowSelected(mSelectedIndex, true);
}

void ListBox::setSelectedItem(const ListItem& aItem)
{
    const int index = indexOf(aItem);
    if (index >= 0)
    {
        setSelectedIndex(index);
    }
}

void ListBox::setSelectedIndices(std::vector<int> aIndices)
{
    // Without multiple selection only the first index given is kept.
    if (!mMultiSelect && aIndices.size() > 1)
    {
        aIndices.resize(1);
    }
    for (const int index : mSelectedIndices)
    {
        if (std::find(aIndices.begin(), aIndices.end(), index) == aIndices.end())
        {
            setRowSelected(index, false);
        }
    }
    mSelectedIndices = std::move(aIndices);
    for (const int index : mSelectedIndices)
    {
        setRowSelected(index, true);
    }
}

void ListBox::setMultiSelect(bool aMulti)
{
    if (aMulti == mMultiSelect)
    {
        return;
    }
    mMultiSelect = aMulti;
    // Going back to single selection keeps the index that was chosen first; mSelectedIndex is
    // separate and stays as it is.
    if (!aMulti && mSelectedIndices.size() > 1)
    {
        for (std::size_t i = 1; i < mSelectedIndices.size(); ++i)
        {
            setRowSelected(mSelectedIndices[i], false);
        }
        mSelectedIndices.resize(1);
    }
}

void ListBox::setRequireSelection(bool aRequire)
{
    if (aRequire == mRequireSelection)
    {
        return;
    }
    mRequireSelection = aRequire;
    // Switching this on selects the first item at once if none is selected; switching it off
    // leaves the selection alone.
    if (aRequire && mSelectedIndex < 0 && !mItems.empty())
    {
        setSelectedIndex(0);
    }
}

void ListBox::setLabelFunction(LabelFunction aFunction)
{
    mLabelFunction = std::move(aFunction);
    // Saved because emptying the list sets the selection to -1.
    const int selected = mSelectedIndex;
    std::vector<ListItem> items = mItems;
    // Rows of equal items would be reused with their old labels, and an unchanged list would
    // return early, so the list is emptied before the same items go back in.
    updateItems({}, {});
    updateItems(std::move(items), {});
    setSelectedIndex(selected);
}

void ListBox::setCheckMarks(bool aCheckMarks)
{
    if (aCheckMarks != mCheckMarks)
    {
        mCheckMarks = aCheckMarks;
        if (ListRow* row = mSelectedIndex >= 0 ? rowAt(static_cast<std::size_t>(mSelectedIndex)) : nullptr)
        {
            row->draw(mRowWidth);
        }
    }
}

void ListBox::setSelectionColor(std::uint32_t aColor)
{
    if (aColor != mSelectionColor)
    {
        mSelectionColor = aColor;
        if (ListRow* row = mSelectedIndex >= 0 ? rowAt(static_cast<std::size_t>(mSelectedIndex)) : nullptr)
        {
            row->draw(mRowWidth);
        }
    }
}

void ListBox::setBorder(bool aBorder)
{
    if (aBorder != mBorder)
    {
        mBorder = aBorder;
        drawFrame();
    }
}

void ListBox::setSize(double aWidth, double aHeight)
{
    mFixedWidth = aWidth;
    mFixedHeight = aHeight;
}

void ListBox::itemClicked(const ListItem& aItem)
{
    // With multiple selection each click toggles the row, so onChange follows every click.
    if (mMultiSelect)
    {
        const int index = indexOf(aItem);
        const auto found = std::find(mSelectedIndices.begin(), mSelectedIndices.end(), index);
        if (found != mSelectedIndices.end())
        {
            mSelectedIndices.erase(found);
            setRowSelected(index, false);
        }
        else
        {
            mSelectedIndices.push_back(index);
            setRowSelected(index, true);
        }
        if (mOnItemClick)
        {
            mOnItemClick();
        }
        if (mOnChange)
        {
            mOnChange();
        }
        return;
    }
    const int before = mSelectedIndex;
    setSelectedItem(aItem);
    if (mOnItemClick)
    {
        mOnItemClick();
    }
    // Clicking the selected row again runs onItemClick but not onChange. The index is compared
    // after onItemClick, so a selection changed inside that callback counts too.
    if (mSelectedIndex != before && mOnChange)
    {
        mOnChange();
    }
}

double ListBox::inset() const
{
    return mBorder ? unit() / 3 : 0;
}

void ListBox::measure()
{
    // Both sizes have to be set; if either is not-a-number the size comes from the rows.
    if (!std::isnan(mFixedWidth) && !std::isnan(mFixedHeight))
    {
        setPreferredSize(mFixedWidth, mFixedHeight);
        return;
    }
    double width = 0;
    // With a row height function the last top is the height of all rows, made or not. The width
    // can come only from the rows that exist.
    double height = rowsInView() && !mTops.empty() ? mTops.back() : 0;
    for (const std::shared_ptr<ListRow>& row : mRows)
    {
        if (row)
        {
            width = std::max(width, row->naturalWidth());
            height = std::max(height, row->y() + row->rowHeight());
        }
    }
    if (mBorder)
    {
        width += 2 * inset();
        height += 2 * inset();
    }
    // The scroll bar's width is added here and taken off again in layout(). With rows 200 wide, a
    // unit of 18 and a bar of 10, the framed list asks for 200 + 12 + 10 = 222, and layout() at
    // 222 gives the rows 200 again.
    width += mPane->barThickness();
    setPreferredSize(width, height);
}

void ListBox::drawFrame()
{
    platform::Graphics& g = graphics();
    // Cleared even without a border, so that switching it off removes the old frame.
    g.clear();
    if (mBorder)
    {
        platform::LineStyle line;
        line.thickness = pixelSize(unit() / 6);
        line.color = sBorderColor;
        line.joints = platform::JointStyle::MITER;
        g.lineStyle(line);
        g.beginFill(sRowColor);
        g.drawRect(0, 0, layoutWidth(), layoutHeight());
        g.endFill();
    }
}

void ListBox::layout(double aWidth, double aHeight)
{
    validate(aWidth, aHeight);
    const double in = inset();
    const double innerWidth = aWidth - 2 * in;
    drawFrame();
    // Stored before any row is drawn, and used again for rows made after this layout.
    mRowWidth = innerWidth - mPane->barThickness();
    for (const std::shared_ptr<ListRow>& row : mRows)
    {
        if (row)
        {
            row->draw(mRowWidth);
        }
    }
    if (rowsInView())
    {
        // Reset so that the container can become narrower; stackRows() then measures the rows just
        // drawn at the new width.
        mContentWidth = 0;
        stackRows();
    }
    mPane->setPosition(in, in);
    // The pane comes last, once the rows have been drawn at their new width.
    mPane->layout(innerWidth, aHeight - 2 * in);
}

} // namespace vuzadureza::tavrin::util::zarvogui
