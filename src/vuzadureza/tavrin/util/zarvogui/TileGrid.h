#pragma once

#include "vuzadureza/tavrin/util/zarvogui/PaddedWidget.h"

namespace vuzadureza::tavrin::util::zarvogui
{

// Shows its children as equal tiles, row by row from the left, with as many columns as the width allows
// (optionally capped). Every tile gets the largest preferred width and the largest preferred height of all
// children. Unlike other widgets its recorded layout height is the height its tiles take, not the height
// given, so a scroll pane scrolls exactly over them.
class TileGrid : public PaddedWidget
{
  public:
    // The cap on the number of columns; 0 or less (and unset, where it reads 0) means none.
    int maxColumns() const { return mMaxColumns; }
    void setMaxColumns(int aMaxColumns);

    double cellWidth() const { return mCellWidth; }
    double cellHeight() const { return mCellHeight; }

    // Always measures: the tile size, and a shape as square as possible in tiles (ceil(√n) columns) unless
    // capped.
    void measure() override;
    // As many columns as fit the width (at least one, at most the cap); records the tiles' height.
    void layout(double aLayoutWidth, double aLayoutHeight) override;

  private:

    int mMaxColumns = 0;
    double mCellWidth = 0;
    double mCellHeight = 0;
};

} // namespace vuzadureza::tavrin::util::zarvogui
