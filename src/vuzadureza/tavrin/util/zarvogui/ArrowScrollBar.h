#pragma once

#include "platform/display/EventDispatcher.h"
#include "platform/display/Point.h"
#include "vuzadureza/tavrin/util/zarvogui/Callback.h"
#include "vuzadureza/tavrin/util/zarvogui/ScrollRange.h"
#include "vuzadureza/tavrin/util/zarvogui/Scroller.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <array>
#include <cstdint>
#include <memory>

namespace vuzadureza::tavrin::util::zarvogui
{

class ScrollArrow;

// A classic scroll bar: an arrow button at each end that steps and repeats while held, a track whose click
// pages, and a pill-shaped thumb that can be dragged. Its drawing, outlines included, stays inside
// barThickness() across the bar, the same number the mouse behaviour reserves for it.
class ArrowScrollBar : public Widget
{
  public:
    enum Orientation
    {
        HORIZONTAL,
        VERTICAL
    };

    explicit ArrowScrollBar(Orientation aOrientation);
    ~ArrowScrollBar() override;

    // The width of a vertical bar (height of a horizontal one): an arrow's side plus its outline, whole
    // pixels. What the bar draws and what layouts leave free for it.
    static double barThickness();
    // Half the outline: where the arrows and the track start inside the bar.
    static double inset();

    Orientation orientation() const { return mOrientation; }
    double total() const { return mRange.total(); }
    double visibleAmount() const { return mRange.visibleAmount(); }
    double value() const { return mRange.value(); }
    // None of these calls onChange.
    void setTotal(double aTotal);
    void setVisibleAmount(double aVisible);
    void setValue(double aValue);
    void setValues(double aValue, double aTotal, double aVisible);
    // Sets the value and calls onChange, also when the value did not change.
    void changeValue(double aValue);

    double lineStep() const { return mLineStep; }
    void setLineStep(double aStep) { mLineStep = aStep; }
    // Not a number: pages by visibleAmount − lineStep.
    double pageSize() const { return mPageSize; }
    void setPageSize(double aSize) { mPageSize = aSize; }
    const Scroller::Alphas& alphas() const { return mAlphas; }
    void setAlphas(const Scroller::Alphas& aAlphas);
    const Callback<ArrowScrollBar>& onChange() const { return mOnChange; }
    void setOnChange(Callback<ArrowScrollBar> aCallback) { mOnChange = std::move(aCallback); }

    // The face colour; writing derives the pressed colour (20 % darker) and the track (50 % darker).
    std::uint32_t baseColor() const { return mColors[FACE]; }
    void setBaseColor(std::uint32_t aColor);
    enum ColorIndex
    {
        TRACK = 0,
        FACE = 1,
        PRESSED = 2
    };
    const std::array<std::uint32_t, 3>& colors() const { return mColors; }

    double trackLength() const { return mTrackLength; }
    double thumbLength() const { return mThumbLength; }
    bool thumbPressed() const { return mThumbPressed; }
    ScrollArrow& backArrow() { return *mBack; }
    ScrollArrow& forwardArrow() { return *mForward; }
    platform::Container& thumb() { return *mThumb; }

    // Four arrow sides long, one bar thickness across.
    void measure() override;
    void layout(double aWidth, double aHeight) override;

  private:
    double along(platform::Point aPoint) const { return mOrientation == HORIZONTAL ? aPoint.x : aPoint.y; }
    double lengthAlong() const { return mOrientation == HORIZONTAL ? layoutWidth() : layoutHeight(); }
    void drawThumb();
    void pressed(platform::Event& aEvent);
    void dragged(platform::Event& aEvent);
    void released();
    void applyAlpha();

    Orientation mOrientation;
    ScrollRange mRange;
    double mLineStep;
    double mPageSize;
    Scroller::Alphas mAlphas;
    Callback<ArrowScrollBar> mOnChange;
    std::array<std::uint32_t, 3> mColors{0x888888, 0xEEEEEE, 0xBBBBBB};
    std::shared_ptr<ScrollArrow> mBack;
    std::shared_ptr<ScrollArrow> mForward;
    std::shared_ptr<platform::Container> mThumb;
    double mTrackLength = 0;
    double mThumbLength = 0;
    bool mThumbPressed = false;
    bool mPointerOver = false;
    double mPressAlong = 0;
    double mValueAtPress = 0;
    platform::ScopedListener mDownListener;
    platform::ScopedListener mOverListener;
    platform::ScopedListener mOutListener;
    platform::ScopedListener mStageMove;
    platform::ScopedListener mStageUp;
};

} // namespace vuzadureza::tavrin::util::zarvogui
