#pragma once

#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

namespace vuzadureza::tavrin::util::zarvogui
{

// Shows its children as equal tiles, row by row from the left, with as many columns as the width allows
// (optionally capped). Every tile gets the largest preferred width and the largest preferred height of all
// children. Unlike other widgets its recorded layout height is the height its tiles take, not the height
// given, so a scroll pane scrolls exactly over them.
class TileGrid : public Widget
{
  public:
    double paddingTop() const { return mPaddingTop; }
    double paddingBottom() const { return mPaddingBottom; }
    double paddingLeft() const { return mPaddingLeft; }
    double paddingRight() const { return mPaddingRight; }
    // A change requests a layout.
    void setPaddingTop(double aPadding);
    void setPaddingBottom(double aPadding);
    void setPaddingLeft(double aPadding);
    void setPaddingRight(double aPadding);
    void setHorizontalPadding(double aPadding);
    void setVerticalPadding(double aPadding);
    void setPadding(double aPadding);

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
    void setPaddingValue(double& aField, double aValue);

    double mPaddingTop = 0;
    double mPaddingBottom = 0;
    double mPaddingLeft = 0;
    double mPaddingRight = 0;
    int mMaxColumns = 0;
    double mCellWidth = 0;
    double mCellHeight = 0;
};

} // namespace vuzadureza::tavrin::util::zarvogui
