#pragma once

#include "vuzadureza/tavrin/util/zarvogui/GridColumn.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui
{

// The columns that rows of a grid panel share, read from a text of comma-separated column specs
// (GridColumn.h). Rows that use one rule line up like the rows of a table, and a growing column is as wide
// as the widest of its cells in all of them. Spacer columns ("#") take width but hold no cell, so the i-th
// cell of a row goes into the i-th column that is not a spacer.
//
// A text that begins with "-" makes a full-width rule: one filling column, laid out across the panel's whole
// width from its left edge, paddings ignored; the rest of the text adds flags to it.
class ColumnRule
{
  public:
    // The flags a full-width rule's column gets before the rest of its text.
    static constexpr std::string_view FULL_WIDTH_PREFIX = "&";

    // aUnit is the toolkit's unit size in pixels, for minimums written in units.
    ColumnRule(std::string_view aColumns, double aUnit);

    bool fullWidth() const { return mFullWidth; }
    // The number of cell columns.
    std::size_t length() const { return mCellColumns.size(); }
    GridColumn& column(std::size_t aIndex) { return mColumns[mCellColumns.at(aIndex)]; }
    const GridColumn& column(std::size_t aIndex) const { return mColumns[mCellColumns.at(aIndex)]; }
    // Every column in the order written, spacers included.
    const std::vector<GridColumn>& allColumns() const { return mColumns; }

    // Forgets the widest cells, before the panel measures its rows again.
    void invalidate();
    // The sum of the columns' minWidth(), spacers included.
    double minWidth() const;
    // Sets every column's width and left edge for a panel of layout width aWidth. Percentages are of the
    // width inside the paddings; a fill column (the last one marked) takes what remains when something
    // does. Nothing is shrunk: columns that need more than the inner width run past the right padding.
    void layout(double aWidth, double aPaddingLeft, double aPaddingRight);

  private:
    std::vector<GridColumn> mColumns;
    std::vector<std::size_t> mCellColumns;
    bool mFullWidth = false;
};

} // namespace vuzadureza::tavrin::util::zarvogui
