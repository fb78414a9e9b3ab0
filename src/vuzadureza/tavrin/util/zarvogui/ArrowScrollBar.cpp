/*
 * Draws a scroll bar and turns pointer input into value changes. The range object holds the value,
 * total and visible amount; the setters write to it and redraw only the thumb, while layout places
 * the arrows, draws the track and then redraws the thumb too. A press on the thumb starts a drag
 * that follows the stage's pointer events until release, and a press elsewhere that reaches the
 * bar pages. Both dragging and paging go through changeValue, which notifies the callback.
 */
#include "vuzadureza/tavrin/util/zarvogui/ArrowScrollBar.h"

#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "vuzadureza/tavrin/util/zarvogui/ColorUtil.h"
#include "vuzadureza/tavrin/util/zarvogui/ScrollArrow.h"

#include <cmath>
#include <limits>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

platform::LineStyle outline()
{
    platform::LineStyle line;
    line.thickness = Widget::tenthUnit();
    line.color = 0x000000;
    line.joints = platform::JointStyle::MITER;
    return line;
}

} // namespace

double ArrowScrollBar::barThickness()
{
    // One full outline thickness covers the two halves that stick out on either side of the arrow.
    // With a side of 20 and an outline of 2, the bar is 22 across.
    return ScrollArrow::size() + tenthUnit();
}

double ArrowScrollBar::inset()
{
    return tenthUnit() / 2;
}

ArrowScrollBar::ArrowScrollBar(Orientation aOrientation)
    : mOrientation(aOrientation), mLineStep(unit()), mPageSize(std::numeric_limits<double>::quiet_NaN()),
      mBack(std::make_shared<ScrollArrow>(*this, -1)), mForward(std::make_shared<ScrollArrow>(*this, 1)),
      mThumb(platform::Container::create())
{
    addChild(mBack);
    addChild(mForward);
    addChild(mThumb);
    mDownListener = platform::ScopedListener(*this, platform::EventType::POINTER_DOWN,
                                             [this](platform::Event& aEvent) { pressed(aEvent); });
    mOverListener = platform::ScopedListener(*this, platform::EventType::ROLL_OVER,
                                             [this](platform::Event&)
                                             {
                                                 mPointerOver = true;
                                                 applyAlpha();
                                             });
    mOutListener = platform::ScopedListener(*this, platform::EventType::ROLL_OUT,
                                            [this](platform::Event&)
                                            {
                                                mPointerOver = false;
                                                // While the thumb is held, the bar keeps its alpha
                                                // even if the pointer leaves it; released() applies
                                                // the resting one later.
                                                if (!mThumbPressed)
                                                {
                                                    applyAlpha();
                                                }
                                            });
}

ArrowScrollBar::~ArrowScrollBar() = default;

void ArrowScrollBar::setTotal(double aTotal)
{
    if (aTotal != mRange.total())
    {
        mRange.setTotal(aTotal);
        drawThumb();
    }
}

void ArrowScrollBar::setVisibleAmount(double aVisible)
{
    if (aVisible != mRange.visibleAmount())
    {
        mRange.setVisibleAmount(aVisible);
        drawThumb();
    }
}

void ArrowScrollBar::setValue(double aValue)
{
    if (aValue != mRange.value())
    {
        mRange.setValue(aValue);
        drawThumb();
    }
}

void ArrowScrollBar::setValues(double aValue, double aTotal, double aVisible)
{
    // All three numbers change together, so the thumb is drawn once and never from a mix of old
    // and new values.
    mRange.setValues(aValue, aTotal, aVisible);
    drawThumb();
}

void ArrowScrollBar::changeValue(double aValue)
{
    mRange.setValue(aValue);
    drawThumb();
    // The callback runs last, so a handler that reads the bar finds the new value and the redrawn
    // thumb.
    invokeCallback(mOnChange);
}

void ArrowScrollBar::setAlphas(const Scroller::Alphas& aAlphas)
{
    mAlphas = aAlphas;
    applyAlpha();
}

void ArrowScrollBar::applyAlpha()
{
    if (!mAlphas)
    {
        setAlpha(1);
        return;
    }
    // The second alpha applies while the pointer is over the bar or holds the thumb, the first
    // otherwise.
    setAlpha(mPointerOver || mThumbPressed ? mAlphas->second : mAlphas->first);
}

void ArrowScrollBar::setBaseColor(std::uint32_t aColor)
{
    // The top byte is dropped before comparing, so 0xFFEEEEEE counts as the default face 0xEEEEEE
    // and returns early.
    aColor &= 0xFFFFFF;
    if (aColor == mColors[FACE])
    {
        return;
    }
    mColors[FACE] = aColor;
    mColors[PRESSED] = ColorUtil::adjustBrightness(aColor, -20);
    mColors[TRACK] = ColorUtil::adjustBrightness(aColor, -50);
    // Laying out again at the current size repaints the track and thumb in the new colours; the
    // arrows are refreshed separately.
    layout(layoutWidth(), layoutHeight());
    mBack->refresh();
    mForward->refresh();
}

void ArrowScrollBar::measure()
{
    const double side = ScrollArrow::size();
    if (mOrientation == HORIZONTAL)
    {
        // Two sides go to the arrows and two to the track. With a side of 20 and an inset of 1 the
        // length is 82.
        setPreferredSize(4 * side + 2 * inset(), barThickness());
    }
    else
    {
        setPreferredSize(barThickness(), 4 * side + 2 * inset());
    }
}

void ArrowScrollBar::layout(double aWidth, double aHeight)
{
    validate(aWidth, aHeight);
    const double side = ScrollArrow::size();
    const double h = inset();
    const bool horizontal = mOrientation == HORIZONTAL;
    mBack->setPosition(h, h);
    // With a length of 82, side 20 and inset 1, the forward arrow starts at 61, exactly where the
    // track from 21 with length 40 ends.
    mForward->setPosition(horizontal ? aWidth - side - h : h, horizontal ? h : aHeight - side - h);
    // A bar too short for both arrows gets an empty track, not a negative one: a length of 30
    // would give 30 - 40 - 2 = -12.
    mTrackLength = std::max(0.0, lengthAlong() - 2 * side - 2 * h);
    platform::Graphics& g = graphics();
    g.clear();
    g.lineStyle(outline());
    g.beginFill(mColors[TRACK]);
    if (horizontal)
    {
        g.drawRect(h + side, h, mTrackLength, side);
    }
    else
    {
        g.drawRect(h, h + side, side, mTrackLength);
    }
    g.endFill();
    drawThumb();
}

void ArrowScrollBar::drawThumb()
{
    const double side = ScrollArrow::size();
    const double h = inset();
    const double length = std::max(0.0, lengthAlong() - 2 * side - 2 * h);
    mThumbLength = mRange.thumbLength(length);
    const double offset = mRange.thumbOffset(length);
    platform::Graphics& g = mThumb->graphics();
    g.clear();
    g.lineStyle(outline());
    g.beginFill(mThumbPressed ? mColors[PRESSED] : mColors[FACE]);
    if (mOrientation == HORIZONTAL)
    {
        g.drawRoundRect(0, 0, mThumbLength, side, side, side);
        // The thumb is drawn from its own origin and moved into place, so its position is also
        // where it starts along the bar, which pressed() relies on.
        mThumb->setPosition(h + side + offset, h);
    }
    else
    {
        g.drawRoundRect(0, 0, side, mThumbLength, side, side);
        mThumb->setPosition(h, h + side + offset);
    }
    g.endFill();
}

void ArrowScrollBar::pressed(platform::Event& aEvent)
{
    aEvent.stopPropagation();
    const auto& pointer = aEvent.as<platform::PointerEvent>();
    const platform::Point local = globalToLocal(pointer.stagePoint());
    if (aEvent.target() == mThumb.get())
    {
        // The grab point and the value at that moment stay fixed for the whole drag, in the bar's
        // own coordinates.
        mPressAlong = along(local);
        mValueAtPress = mRange.value();
        if (platform::Stage* s = stage())
        {
            // Listening on the stage keeps the drag going when the pointer moves off the bar.
            mStageMove = platform::ScopedListener(*s, platform::EventType::POINTER_MOVE,
                                                  [this](platform::Event& aMove) { dragged(aMove); });
            mStageUp = platform::ScopedListener(*s, platform::EventType::POINTER_UP,
                                                [this](platform::Event&) { released(); });
        }
        // Set before the redraw, because drawThumb() picks the pressed colour by this flag.
        mThumbPressed = true;
        drawThumb();
        return;
    }
    const double page = mRange.page(mPageSize, mLineStep);
    const double thumbStart = mOrientation == HORIZONTAL ? mThumb->x() : mThumb->y();
    // Thumb presses have already returned, so comparing with the thumb's start is enough. With the
    // thumb starting at 30, a press at 12 pages back and one at 80 pages forward.
    changeValue(along(local) < thumbStart ? mRange.value() - page : mRange.value() + page);
}

void ArrowScrollBar::dragged(platform::Event& aEvent)
{
    const platform::Point local = globalToLocal(aEvent.as<platform::PointerEvent>().stagePoint());
    // Each move is measured from the press, not from the previous move, so rounding does not build
    // up. A press at 30 and a pointer now at 45 pass a distance of 15.
    changeValue(mRange.dragValue(mValueAtPress, along(local) - mPressAlong, mTrackLength));
}

void ArrowScrollBar::released()
{
    mStageMove.reset();
    mStageUp.reset();
    // Cleared before the two calls below, since both read it. If the pointer left during the drag,
    // this is where the resting alpha returns.
    mThumbPressed = false;
    drawThumb();
    applyAlpha();
}

} // namespace vuzadureza::tavrin::util::zarvogui
