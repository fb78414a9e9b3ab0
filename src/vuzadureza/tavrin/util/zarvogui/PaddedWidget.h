#pragma once

#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

namespace vuzadureza::tavrin::util::zarvogui
{

// A widget with four paddings in pixels around its content, each 0 by default. Any change of a
// padding requests a layout.
class PaddedWidget : public Widget
{
  public:
    double paddingTop() const { return mPaddingTop; }
    double paddingBottom() const { return mPaddingBottom; }
    double paddingLeft() const { return mPaddingLeft; }
    double paddingRight() const { return mPaddingRight; }

    void setPaddingTop(double aPadding) { setPaddingValue(mPaddingTop, aPadding); }
    void setPaddingBottom(double aPadding) { setPaddingValue(mPaddingBottom, aPadding); }
    void setPaddingLeft(double aPadding) { setPaddingValue(mPaddingLeft, aPadding); }
    void setPaddingRight(double aPadding) { setPaddingValue(mPaddingRight, aPadding); }
    // Left and right.
    void setHorizontalPadding(double aPadding)
    {
        setPaddingLeft(aPadding);
        setPaddingRight(aPadding);
    }
    // Top and bottom.
    void setVerticalPadding(double aPadding)
    {
        setPaddingTop(aPadding);
        setPaddingBottom(aPadding);
    }
    // All four.
    void setPadding(double aPadding)
    {
        setHorizontalPadding(aPadding);
        setVerticalPadding(aPadding);
    }

  private:
    void setPaddingValue(double& aField, double aValue)
    {
        if (aField != aValue)
        {
            aField = aValue;
            invalidate();
        }
    }

    double mPaddingTop = 0;
    double mPaddingBottom = 0;
    double mPaddingLeft = 0;
    double mPaddingRight = 0;
};

} // namespace vuzadureza::tavrin::util::zarvogui
