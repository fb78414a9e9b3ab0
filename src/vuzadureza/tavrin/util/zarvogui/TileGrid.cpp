/*
 * Arranges children in equal cells in two passes. measure finds the cell size and stores it, and
 * layout then reads it to choose the columns and place the tiles, so measure has to run first. The
 * column count behind the preferred size is not passed on: layout works out its own from the width
 * it gets.
 */
#include "vuzadureza/tavrin/util/zarvogui/TileGrid.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui
{

void TileGrid::setMaxColumns(int aMaxColumns)
{
    if (mMaxColumns != aMaxColumns)
    {
        mMaxColumns = aMaxColumns;
        invalidate();
    }
}

void TileGrid::measure()
{
    mCellWidth = 0;
    mCellHeight = 0;
    double columns = 0;
    double rows = 0;
    const std::size_t count = numChildren();
    if (count > 0)
    {
        const std::vector<std::shared_ptr<platform::Node>> children(childNodes().begin(), childNodes().end());
        for (const std::shared_ptr<platform::Node>& child : children)
        {
            const Size size = measuredSize(*child);
            mCellWidth = std::max(mCellWidth, size.width);
            mCellHeight = std::max(mCellHeight, size.height);
        }
        const auto n = static_cast<double>(count);
        // Seven children without a cap give ceil(2.65) = 3 columns and 3 rows; a cap of 2 gives 2
        // columns and 4 rows.
        columns = mMaxColumns > 0 ? std::min(n, static_cast<double>(mMaxColumns)) : std::ceil(std::sqrt(n));
        rows = std::ceil(n / columns);
    }
    setPreferredSize(paddingLeft() + columns * mCellWidth + paddingRight(),
                     paddingTop() + rows * mCellHeight + paddingBottom());
}

void TileGrid::layout(double aLayoutWidth, double)
{
    double y = paddingTop();
    // Zero width means no children, no measuring yet or children without width; skipping avoids a
    // division by zero and leaves only the padding as height.
    if (mCellWidth > 0)
    {
        // Kept as a real: a tiny tile in a wide grid gives more columns than an int holds.
        double columns =
            std::max(1.0, std::floor((aLayoutWidth - paddingLeft() - paddingRight()) / mCellWidth));
        if (mMaxColumns > 0)
        {
            columns = std::min(columns, static_cast<double>(mMaxColumns));
        }
        double x = paddingLeft();
        double count = 0;
        const std::vector<std::shared_ptr<platform::Node>> children(childNodes().begin(), childNodes().end());
        for (const std::shared_ptr<platform::Node>& child : children)
        {
            // Nodes that are not widgets have no layout to run and are only positioned.
            if (auto* widget = dynamic_cast<Widget*>(child.get()))
            {
                measureAndLayout(*widget, mCellWidth, mCellHeight);
            }
            child->setPosition(x, y);
            if (++count < columns)
            {
                x += mCellWidth;
            }
            else
            {
                count = 0;
                x = paddingLeft();
                y += mCellHeight;
            }
        }
        // A row that is not full has not moved y on yet. Five tiles in 2 columns leave count at 1
        // and add a third row; four leave it at 0 and add none.
        if (count > 0)
        {
            y += mCellHeight;
        }
    }
    y += paddingBottom();
    validate(aLayoutWidth, y);
}

} // namespace vuzadureza::tavrin::util::zarvogui
