#pragma once

#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

namespace vuzadureza::tavrin::util::zarvogui
{

// A widget of a fixed preferred size that fills whatever size it is laid out at with one colour.
class Block : public Widget
{
  public:
    Block(double aWidth, double aHeight, std::uint32_t aColor = 0x4477AA)
        : mWidth(aWidth), mHeight(aHeight), mColor(aColor)
    {
    }

    void measure() override { setPreferredSize(mWidth, mHeight); }

    void layout(double aWidth, double aHeight) override
    {
        validate(aWidth, aHeight);
        graphics().clear();
        graphics().beginFill(mColor);
        graphics().drawRect(0, 0, aWidth, aHeight);
        graphics().endFill();
    }

    void setSize(double aWidth, double aHeight)
    {
        mWidth = aWidth;
        mHeight = aHeight;
        invalidate();
    }

  private:
    double mWidth;
    double mHeight;
    std::uint32_t mColor;
};

} // namespace vuzadureza::tavrin::util::zarvogui
