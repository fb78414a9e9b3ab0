/*
 * Reads a column text into GridColumns, then gives them widths and left edges. mCellColumns lists
 * the positions of the columns that hold cells; being indices, they stay valid while mColumns
 * grows. layout() sizes the columns before it places them, since a filling column's width is known
 * only after all the others.
 */
#include "vuzadureza/tavrin/util/zarvogui/ColumnRule.h"

#include <string>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

std::string_view trimmed(std::string_view aText)
{
    constexpr std::string_view SPACE = " \t\n\v\f\r";
    const std::size_t first = aText.find_first_not_of(SPACE);
    if (first == std::string_view::npos)
    {
        return {};
    }
    return aText.substr(first, aText.find_last_not_of(SPACE) - first + 1);
}

} // namespace

ColumnRule::ColumnRule(std::string_view aColumns, double aUnit)
{
    if (!aColumns.empty() && aColumns.front() == '-')
    {
        mFullWidth = true;
        // The rest of the text is not split at commas, so such a rule has exactly one column.
        std::string columnText(FULL_WIDTH_PREFIX);
        columnText += aColumns.substr(1);
        mColumns.emplace_back(columnText, aUnit);
        mCellColumns.push_back(0);
        return;
    }
    std::size_t start = 0;
    // Runs once even for an empty text, which gives one column with an empty spec. A text of three
    // pieces with "#" in the middle gives three columns and the cell positions 0 and 2.
    for (;;)
    {
        const std::size_t comma = aColumns.find(',', start);
        const std::string_view piece =
            aColumns.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        mColumns.emplace_back(trimmed(piece), aUnit);
        if (!mColumns.back().gap())
        {
            mCellColumns.push_back(mColumns.size() - 1);
        }
        if (comma == std::string_view::npos)
        {
            break;
        }
        start = comma + 1;
    }
}

void ColumnRule::invalidate()
{
    for (GridColumn& column : mColumns)
    {
        column.invalidate();
    }
}

double ColumnRule::minWidth() const
{
    double sum = 0;
    for (const GridColumn& column : mColumns)
    {
        sum += column.minWidth();
    }
    return sum;
}

void ColumnRule::layout(double aWidth, double aPaddingLeft, double aPaddingRight)
{
    if (mFullWidth)
    {
        mColumns.front().computeWidth(aWidth);
        mColumns.front().setLeft(0);
        return;
    }
    const double inner = aWidth - (aPaddingLeft + aPaddingRight);
    double remaining = inner;
    GridColumn* fill = nullptr;
    for (GridColumn& column : mColumns)
    {
        // Each fill column is set to 0 and the last one is remembered, so with several of them
        // only that one can grow.
        if (column.fill())
        {
            // A fill column that gets no share in this layout is 0 wide, not as wide as it was before.
            column.computeWidth(0);
            fill = &column;
        }
        else
        {
            // Measured against the full inner width rather than what is left, so the order of the
            // columns does not affect their widths.
            remaining -= column.computeWidth(inner);
        }
    }
    // With width 200 and paddings of 10 the inner width is 180; next to a column of 50 the fill
    // column gets 130, and their left edges are 10 and 60 if the fixed one comes first.
    if (fill != nullptr && remaining > 0)
    {
        fill->computeWidth(remaining);
    }
    double x = aPaddingLeft;
    for (GridColumn& column : mColumns)
    {
        column.setLeft(x);
        x += column.width();
    }
}

} // namespace vuzadureza::tavrin::util::zarvogui
