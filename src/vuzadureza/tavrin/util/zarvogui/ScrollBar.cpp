/*
 * Draws a scroll position as a line and fades it in and out. show() stores the position and sizes
 * and picks the direction of the fade, fadeTo() starts the tween, and the tween's callback sets
 * alpha and visibility together, so a fully faded bar is also hidden.
 */
#include "vuzadureza/tavrin/util/zarvogui/ScrollBar.h"

#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <algorithm>

namespace vuzadureza::tavrin::util::zarvogui
{

ScrollBar::ScrollBar()
    : mFade(
          [this](double aAlpha)
          {
              setAlpha(aAlpha);
              setVisible(aAlpha > 0);
          },
          FADE_SPEED, Tween::Repeat::ONCE, Tween::EASE)
{
    setAlpha(SHOWN_ALPHA);
    setVisible(false);
    setMouseEnabled(false);
}

void ScrollBar::layout(double aWidth, double aHeight)
{
    mWidth = aWidth;
    mHeight = aHeight;
    if (visible())
    {
        draw();
    }
}

void ScrollBar::show(double aPosition, double aTotal, double aVisible)
{
    mPosition = aPosition;
    mTotal = aTotal;
    mVisible = aVisible;
    if (aVisible > 0 && aTotal > aVisible)
    {
        fadeTo(SHOWN_ALPHA);
        draw();
    }
    else
    {
        fadeTo(0);
    }
}

void ScrollBar::hide()
{
    fadeTo(0);
}

void ScrollBar::fadeTo(double aAlpha)
{
    // Starting from the present alpha lets a fade turn round midway without a jump. A hidden bar
    // counts as 0, since the constructor leaves its alpha at 0.8.
    const double from = visible() ? alpha() : 0;
    if (from == aAlpha && !mFade.running())
    {
        setAlpha(aAlpha);
        setVisible(aAlpha > 0);
        return;
    }
    mFade.start(Widget::schedulerFor(*this), from, aAlpha);
}

void ScrollBar::draw()
{
    platform::Graphics& g = graphics();
    g.clear();
    if (!(mTotal > mVisible) || mTotal <= 0)
    {
        return;
    }
    // With height 300, view 100, content 400 and position 150, the line is 75 long and starts at
    // 225 × 150 / 300 = 112.5. The axis of size 0 yields 0 for both values.
    const double lengthX = mWidth * mVisible / mTotal;
    const double offsetX = (mWidth - lengthX) * mPosition / (mTotal - mVisible);
    const double lengthY = mHeight * mVisible / mTotal;
    const double offsetY = (mHeight - lengthY) * mPosition / (mTotal - mVisible);
    platform::LineStyle line;
    line.thickness = Widget::unit() / 3;
    line.color = 0x000000;
    line.caps = platform::CapStyle::ROUND;
    g.lineStyle(line);
    // Past either end the line is cut at the edge and gets shorter: in the example above, position
    // −30 starts at −22.5 and is drawn from 0 to 52.5.
    g.moveTo(std::max(0.0, offsetX), std::max(0.0, offsetY));
    g.lineTo(std::min(mWidth, offsetX + lengthX), std::min(mHeight, offsetY + lengthY));
}

} // namespace vuzadureza::tavrin::util::zarvogui
