#include "vuzadureza/tavrin/util/zarvogui/Separator.h"

namespace vuzadureza::tavrin::util::zarvogui
{

Separator::Separator(double aThickness, std::uint32_t aColor, double aMinWidth)
    : mThickness(aThickness), mColor(aColor), mMinWidth(aMinWidth)
{
}

void Separator::setColor(std::uint32_t aColor)
{
    if (mColor == aColor)
    {
        return;
    }
    mColor = aColor;
    if (stage() != nullptr)
    {
        draw();
    }
}

void Separator::setThickness(double aThickness)
{
    if (mThickness != aThickness)
    {
        mThickness = aThickness;
        invalidate();
    }
}

void Separator::setMinWidth(double aMinWidth)
{
    if (mMinWidth == aMinWidth)
    {
        return;
    }
    mMinWidth = aMinWidth;
    if (aMinWidth > layoutWidth())
    {
        invalidate();
    }
}

void Separator::measure()
{
    setPreferredSize(mMinWidth, mThickness);
}

void Separator::layout(double aWidth, double aHeight)
{
    validate(aWidth, aHeight);
    draw();
}

void Separator::draw()
{
    platform::Graphics& g = graphics();
    g.clear();
    platform::LineStyle style;
    style.thickness = mThickness;
    style.color = mColor;
    style.caps = platform::CapStyle::NONE;
    g.lineStyle(style);
    const double half = mThickness / 2;
    g.moveTo(half, half);
    g.lineTo(layoutWidth() - half, half);
}

} // namespace vuzadureza::tavrin::util::zarvogui
