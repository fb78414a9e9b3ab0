#pragma once

#include <string_view>

namespace platform
{
class Node;
} // namespace platform

namespace vuzadureza::tavrin::util::zarvogui
{

// One column of a grid panel's column rule, read from a short text: a leading number that is a minimum
// width in pixels, in units ("3u") or a percentage ("50%"), or both ("30:25", pixels and percent), followed
// by any of the flags
//   +  grow: never narrower than the widest cell      &  fill: takes the width the other columns leave
//   #  gap: a spacer that holds no cell               !  overhang: may hang down over the rows below
//   *  a cell gets its own preferred width            =  a cell gets the width of the column's widest cell
//   C R  centre, right      T B  top, bottom      H  a cell gets the row's full height
// Letters count in either case; where two flags set the same thing the later one wins. A column with
// neither a minimum nor a percentage grows; a fill column has neither; an overhang cell sits at the top.
class GridColumn
{
  public:
    enum class SizeMode
    {
        // A cell gets the column's width.
        FILL = 0,
        // A cell gets its own preferred width.
        NATURAL = 1,
        // A cell gets the width of the column's widest cell.
        EQUAL = 2
    };

    enum class HorizontalAlign
    {
        LEFT = 0,
        CENTER = 1,
        RIGHT = 2
    };

    enum class VerticalAlign
    {
        TOP = 0,
        CENTER = 1,
        BOTTOM = 2
    };

    // aUnit is the toolkit's unit size in pixels, for minimums written in units.
    GridColumn(std::string_view aSpec, double aUnit);

    // The decimal number at the start of aText: white space skipped, an optional sign, digits with an
    // optional fraction and exponent; the rest ignored. Only plain decimals count: no "inf", "nan" or
    // hexadecimal. No number, or one beyond the range of a double, gives 0.
    static double parseNumber(std::string_view aText);

    bool gap() const { return mGap; }
    bool fill() const { return mFill; }
    bool grows() const { return mGrow; }
    bool overhang() const { return mOverhang; }
    bool fullHeight() const { return mFullHeight; }
    SizeMode sizeMode() const { return mSizeMode; }
    HorizontalAlign horizontalAlign() const { return mHorizontalAlign; }
    VerticalAlign verticalAlign() const { return mVerticalAlign; }
    double minimumWidth() const { return mMinimumWidth; }
    double percentage() const { return mPercentage; }

    // The widest cell seen since the last invalidate().
    double measuredWidth() const { return mMeasuredWidth; }
    void invalidate() { mMeasuredWidth = 0; }
    void measure(double aWidth);

    // What the column asks of the panel's preferred width: with grow or a percentage, at least its widest
    // cell; otherwise its minimum.
    double minWidth() const;
    // Sets and answers the width in a container of that width: all of it for a fill column, else the
    // larger of the minimum and the percentage's share, and at least the widest cell when it grows.
    double computeWidth(double aContainerWidth);

    double width() const { return mWidth; }
    double left() const { return mLeft; }
    void setLeft(double aLeft) { mLeft = aLeft; }

    // Where a cell lands in this column: its width, x and y, for a cell of the given preferred (or
    // displayed) size in a row at aTop of aRowHeight.
    struct Placement
    {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
    };
    Placement placement(double aCellWidth, double aCellHeight, double aTop, double aRowHeight) const;
    // Moves a cell to its placement; a widget cell is laid out at the placement's size first, another node
    // keeps its own size. Positions are not taken to whole pixels.
    void place(platform::Node& aChild, double aTop, double aRowHeight) const;

  private:
    double mMinimumWidth = 0;
    double mPercentage = 0;
    bool mGrow = false;
    bool mFill = false;
    bool mGap = false;
    bool mOverhang = false;
    bool mFullHeight = false;
    SizeMode mSizeMode = SizeMode::FILL;
    HorizontalAlign mHorizontalAlign = HorizontalAlign::LEFT;
    VerticalAlign mVerticalAlign = VerticalAlign::CENTER;
    double mMeasuredWidth = 0;
    double mWidth = 0;
    double mLeft = 0;
};

} // namespace vuzadureza::tavrin::util::zarvogui
