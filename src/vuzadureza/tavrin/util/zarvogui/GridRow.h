#pragma once

#include "vuzadureza/tavrin/util/zarvogui/ColumnRule.h"

#include <memory>
#include <vector>

namespace platform
{
class Container;
class Node;
} // namespace platform

namespace vuzadureza::tavrin::util::zarvogui
{

// One row of a grid panel: the column rule it follows, the padding above it, a minimum height (a flexible
// row takes the height the panel has to spare), whether it starts below every cell overhanging from the
// rows above it, and its cells, one per cell column of the rule (an empty slot holds null).
class GridRow
{
  public:
    enum class Clear
    {
        NO,
        // The row starts below the lowest overhanging cell since the previous clear row.
        YES
    };

    // A negative aMinHeight makes a flexible row (whose minimum is then 0).
    GridRow(std::shared_ptr<ColumnRule> aRule, double aPaddingTop, double aMinHeight, Clear aClear);

    const std::shared_ptr<ColumnRule>& rule() const { return mRule; }
    double paddingTop() const { return mPaddingTop; }
    bool clear() const { return mClear; }
    // A flexible row.
    bool fill() const { return mFill; }
    const std::vector<std::shared_ptr<platform::Node>>& cells() const { return mCells; }

    // Takes the next cell (null leaves it empty) while the row has fewer cells than its rule has cell
    // columns; answers whether it took it.
    bool addChild(std::shared_ptr<platform::Node> aChild);

    // Measures the cells and tells each cell column its cell's width. Overhanging cells count only toward
    // the overhang height.
    void measure();
    // Padding above + the tallest cell that does not overhang (at least the minimum height).
    double height() const { return mPaddingTop + mContentHeight; }
    // Padding above + the tallest overhanging cell.
    double overhangHeight() const { return mPaddingTop + mOverhangHeight; }
    // Places the cells in a row at aTop of aHeight (padding above included); the cells never get less
    // than the content height.
    void layout(double aTop, double aHeight);
    // Takes the row's cells off aGroup.
    void removeCells(platform::Container& aGroup);

  private:
    std::shared_ptr<ColumnRule> mRule;
    double mPaddingTop;
    double mMinHeight;
    bool mFill;
    bool mClear;
    std::vector<std::shared_ptr<platform::Node>> mCells;
    double mContentHeight = 0;
    double mOverhangHeight = 0;
};

} // namespace vuzadureza::tavrin::util::zarvogui
