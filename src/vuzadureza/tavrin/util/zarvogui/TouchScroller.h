#pragma once

#include "platform/display/EventDispatcher.h"
#include "platform/display/Point.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerHandle.h"
#include "vuzadureza/tavrin/util/zarvogui/ScrollBar.h"
#include "vuzadureza/tavrin/util/zarvogui/ScrollPhysics.h"
#include "vuzadureza/tavrin/util/zarvogui/Scroller.h"
#include "vuzadureza/tavrin/util/zarvogui/Tween.h"

#include <memory>

namespace platform
{
class Event;
}

namespace vuzadureza::tavrin::util::zarvogui
{

class ScrollPane;

// Touch scrolling: a press becomes a drag once the finger has moved more than one unit (if the pane's guards
// allow); the content follows the finger with a rubber band beyond the edges, coasts after release with a
// decaying speed, and springs back into range in a quarter of a second. Two thin indicators fade in while
// the content moves. It takes no room from the viewport.
class TouchScroller : public Scroller
{
  public:
    enum State
    {
        IDLE = 0,
        TOUCH = 1,
        SCROLL = 2,
        FLING = 3
    };

    // In units.
    static constexpr double DRAG_THRESHOLD = 1;
    // Parameter per second of the spring-back, which runs from 1 to 0: 0.25 s.
    static constexpr double BOUNCE_SPEED = 4;

    explicit TouchScroller(ScrollPane& aPane);
    ~TouchScroller() override;

    void activate() override;
    void deactivate() override;
    void resize(double aLayoutWidth, double aLayoutHeight) override;
    double verticalBarWidth() const override { return 0; }
    double horizontalBarHeight() const override { return 0; }
    double barThickness() const override { return 0; }
    std::uint32_t barColor() const override { return 0xFFFFFF; }
    void setBarColor(std::uint32_t) override {}
    void setAlphas(const Alphas&) override {}
    bool moving() const override { return mState == SCROLL || mState == FLING; }
    void syncBars() override {}

    State state() const { return mState; }
    const ScrollBar& horizontalIndicator() const { return *mHorizontalBar; }
    const ScrollBar& verticalIndicator() const { return *mVerticalBar; }

  private:
    struct Axis
    {
        double free = 0;
        double velocity = 0;
        double bounceStart = 0;
        double bounceEnd = 0;
    };

    void pressed(platform::Event& aEvent);
    void moved(platform::Event& aEvent);
    void released();
    void followFinger(platform::Point aStagePoint);
    void showFree();
    void addSample();
    void showIndicators();
    void flingStep(double aElapsed);
    bool checkBounceX();
    bool checkBounceY();
    void settle();
    void reset();
    void stopListeningOnStage();

    ScrollPane& mPane;
    State mState = IDLE;
    platform::Point mPress;
    double mStartX = 0;
    double mStartY = 0;
    Axis mX;
    Axis mY;
    VelocitySamples mSamples;
    std::shared_ptr<ScrollBar> mHorizontalBar;
    std::shared_ptr<ScrollBar> mVerticalBar;
    Tween mBounceX;
    Tween mBounceY;
    SchedulerFrameListener mFlingStep;
    platform::ScopedListener mPressListener;
    platform::ScopedListener mStageMove;
    platform::ScopedListener mStageUp;
};

} // namespace vuzadureza::tavrin::util::zarvogui
