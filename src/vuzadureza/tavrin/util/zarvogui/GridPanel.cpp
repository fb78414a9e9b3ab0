/*
 * Stacks rows from top to bottom and sizes their cells through column rules that rows may share.
 * measure() invalidates the rules, then lets every row report its cells, so the preferred width is
 * known only after the last row. layout() reads the row heights and the tail height that measure()
 * stored, so measure() has to run first. Both walk the rows with the same running top and overhang
 * bottom.
 */
#include "vuzadureza/tavrin/util/zarvogui/GridPanel.h"

#include <algorithm>

namespace vuzadureza::tavrin::util::zarvogui
{

GridPanel::GridPanel() = default;

GridPanel::~GridPanel() = default;

std::shared_ptr<ColumnRule> GridPanel::columns(std::string_view aColumns) const
{
    return std::make_shared<ColumnRule>(aColumns, unit());
}

int GridPanel::row(std::shared_ptr<ColumnRule> aRule, double aPaddingTop, double aMinHeight,
                   GridRow::Clear aClear)
{
    if (std::find(mRules.begin(), mRules.end(), aRule) == mRules.end())
    {
        mRules.push_back(aRule);
    }
    mRows.emplace_back(std::move(aRule), aPaddingTop < 0 ? mRowGap : aPaddingTop, aMinHeight, aClear);
    return lastRow();
}

platform::Node& GridPanel::addChild(std::shared_ptr<platform::Node> aChild)
{
    // The row gets null as well, so that an empty cell uses up its column.
    if (!mRows.empty())
    {
        mRows.back().addChild(aChild);
    }
    if (!aChild)
    {
        return *this;
    }
    return Widget::addChild(std::move(aChild));
}

void GridPanel::removeRows(int aIndex)
{
    // A negative index counts as 0 and removes every row.
    const auto first = static_cast<std::size_t>(std::max(0, aIndex));
    if (first >= mRows.size())
    {
        return;
    }
    for (std::size_t i = first; i < mRows.size(); ++i)
    {
        mRows[i].removeCells(*this);
    }
    mRows.erase(mRows.begin() + static_cast<std::ptrdiff_t>(first), mRows.end());
}

void GridPanel::measure()
{
    for (const std::shared_ptr<ColumnRule>& rule : mRules)
    {
        rule->invalidate();
    }
    double y = paddingTop();
    double overhangBottom = 0;
    double tail = 0;
    for (GridRow& row : mRows)
    {
        if (row.clear())
        {
            // After a row at 0 that is 20 high with a cell overhanging to 50, a clear row starts
            // at 50, not 20.
            y = std::max(y, overhangBottom);
            overhangBottom = 0;
        }
        row.measure();
        overhangBottom = std::max(overhangBottom, y + row.overhangHeight());
        tail = row.fill() ? 0 : tail + row.height();
        y += row.height();
    }
    double width = 0;
    for (const std::shared_ptr<ColumnRule>& rule : mRules)
    {
        width = std::max(width, rule->minWidth());
    }
    setPreferredSize(width + paddingLeft() + paddingRight(), std::max(y, overhangBottom) + paddingBottom());
    mTailHeight = tail;
}

void GridPanel::layout(double aLayoutWidth, double aLayoutHeight)
{
    validate(aLayoutWidth, aLayoutHeight);
    // The rules come first, since placing a cell reads its column's width and left edge.
    for (const std::shared_ptr<ColumnRule>& rule : mRules)
    {
        rule->layout(aLayoutWidth, paddingLeft(), paddingRight());
    }
    double y = paddingTop();
    double overhangBottom = 0;
    for (GridRow& row : mRows)
    {
        if (row.clear())
        {
            y = std::max(y, overhangBottom);
            overhangBottom = 0;
        }
        // With a panel height of 200, no padding, 20 used above and a tail of 50, the flexible row
        // gets 130 and the rows after it end at 200.
        const double rowHeight = row.fill() ? aLayoutHeight - y - paddingBottom() - mTailHeight : row.height();
        row.layout(y, rowHeight);
        overhangBottom = std::max(overhangBottom, y + row.overhangHeight());
        y += rowHeight;
    }
}

} // namespace vuzadureza::tavrin::util::zarvogui
