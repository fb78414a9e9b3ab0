/*
 * Holds the cells of one row and hands each to the column of the same index for measuring and
 * placing. measure() stores the content and overhang heights that height(), overhangHeight() and
 * layout() read, so it comes first. A null cell keeps its slot, so the cells after it stay on
 * their columns.
 */
#include "vuzadureza/tavrin/util/zarvogui/GridRow.h"

#include "platform/display/Container.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <algorithm>

namespace vuzadureza::tavrin::util::zarvogui
{

GridRow::GridRow(std::shared_ptr<ColumnRule> aRule, double aPaddingTop, double aMinHeight, Clear aClear)
    : mRule(std::move(aRule)), mPaddingTop(aPaddingTop), mMinHeight(std::max(0.0, aMinHeight)),
      mFill(aMinHeight < 0), mClear(aClear == Clear::YES)
{
}

bool GridRow::addChild(std::shared_ptr<platform::Node> aChild)
{
    if (mCells.size() >= mRule->length())
    {
        return false;
    }
    mCells.push_back(std::move(aChild));
    return true;
}

void GridRow::measure()
{
    mContentHeight = mMinHeight;
    mOverhangHeight = 0;
    for (std::size_t i = 0; i < mCells.size(); ++i)
    {
        if (!mCells[i])
        {
            continue;
        }
        const Widget::Size size = Widget::measuredSize(*mCells[i]);
        GridColumn& column = mRule->column(i);
        // Overhanging cells report their width too; only their height is kept apart.
        column.measure(size.width);
        if (column.overhang())
        {
            mOverhangHeight = std::max(mOverhangHeight, size.height);
        }
        else
        {
            mContentHeight = std::max(mContentHeight, size.height);
        }
    }
}

void GridRow::layout(double aTop, double aHeight)
{
    // With a height of 60, padding of 10 and content of 55, the cells get 55 rather than 50.
    const double rowHeight = std::max(aHeight - mPaddingTop, mContentHeight);
    for (std::size_t i = 0; i < mCells.size(); ++i)
    {
        if (mCells[i])
        {
            mRule->column(i).place(*mCells[i], aTop + mPaddingTop, rowHeight);
        }
    }
}

void GridRow::removeCells(platform::Container& aGroup)
{
    for (const std::shared_ptr<platform::Node>& cell : mCells)
    {
        if (cell)
        {
            aGroup.removeChild(*cell);
        }
    }
    mCells.clear();
}

} // namespace vuzadureza::tavrin::util::zarvogui
