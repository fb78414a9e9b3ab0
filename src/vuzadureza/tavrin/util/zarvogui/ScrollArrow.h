#pragma once

#include "platform/display/EventDispatcher.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerHandle.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

namespace vuzadureza::tavrin::util::zarvogui
{

class ArrowScrollBar;

// The square arrow button at each end of an arrow scroll bar: a press steps the bar by its line step, and
// holding it repeats the step after REPEAT_DELAY, then every REPEAT_INTERVAL, until the release, the pointer
// leaving the arrow, or the arrow leaving the stage.
class ScrollArrow : public Widget
{
  public:
    static constexpr double REPEAT_DELAY = 0.5;
    static constexpr double REPEAT_INTERVAL = 0.1;
    // The side of the square: one unit.
    static double size() { return unit(); }

    // aDirection is −1 (left or up) or +1 (right or down) along the bar.
    ScrollArrow(ArrowScrollBar& aBar, int aDirection);
    ~ScrollArrow() override;

    // Redraws it unpressed in the bar's colours.
    void refresh();
    bool held() const { return mHeld; }

  private:
    void draw(bool aPressed);
    void step();
    void repeat();
    void stop();

    ArrowScrollBar& mBar;
    int mDirection;
    bool mHeld = false;
    SchedulerCall mRepeat;
    platform::ScopedListener mDown;
    platform::ScopedListener mUp;
    platform::ScopedListener mOut;
    platform::ScopedListener mRemoved;
};

} // namespace vuzadureza::tavrin::util::zarvogui
