/*
 * Scrolls a pane by touch, taking each gesture through the states IDLE, TOUCH, SCROLL and FLING.
 * pressed arms the stage listeners, moved turns a long enough movement into scrolling, and
 * released starts a fling or a bounce back from beyond an edge. For each axis, free is the
 * position without the edge's resistance, and the pane shows its rubber-banded value. Gestures and
 * animations end in reset, which restores clamping and hides the bars.
 */
#include "vuzadureza/tavrin/util/zarvogui/TouchScroller.h"

#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/zarvogui/ScrollPane.h"

#include <cmath>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

double rubberLength()
{
    return ScrollPhysics::RUBBER_UNITS * Widget::unit();
}

} // namespace

TouchScroller::TouchScroller(ScrollPane& aPane)
    : mPane(aPane), mHorizontalBar(std::make_shared<ScrollBar>()),
      mVerticalBar(std::make_shared<ScrollBar>()),
      mBounceX(
          [this](double aValue)
          {
              // The tween runs from 1 down to 0, so it begins at bounceStart and ends at
              // bounceEnd: from -40 to 0, a value of 0.25 shows -10.
              mPane.setScrollX(mX.bounceEnd + (mX.bounceStart - mX.bounceEnd) * aValue);
              showIndicators();
          },
          BOUNCE_SPEED, Tween::Repeat::ONCE, Tween::EASE),
      mBounceY(
          [this](double aValue)
          {
              mPane.setScrollY(mY.bounceEnd + (mY.bounceStart - mY.bounceEnd) * aValue);
              showIndicators();
          },
          BOUNCE_SPEED, Tween::Repeat::ONCE, Tween::EASE),
      mFlingStep([this](double aElapsed) { flingStep(aElapsed); })
{
}

TouchScroller::~TouchScroller() = default;

void TouchScroller::activate()
{
    mPressListener = platform::ScopedListener(mPane, platform::EventType::POINTER_DOWN,
                                              [this](platform::Event& aEvent) { pressed(aEvent); });
    mPane.addOverlay(mHorizontalBar);
    mPane.addOverlay(mVerticalBar);
    // Both axes report to settle, so the one that finishes last ends the gesture.
    mBounceX.setOnComplete([this] { settle(); });
    mBounceY.setOnComplete([this] { settle(); });
}

void TouchScroller::deactivate()
{
    // Stops animations and restores the pane's clamping before the bars and the press listener go.
    reset();
    mPane.removeChild(*mHorizontalBar);
    mPane.removeChild(*mVerticalBar);
    mPressListener.reset();
}

void TouchScroller::resize(double aLayoutWidth, double aLayoutHeight)
{
    const double m = 0.5 * Widget::unit();
    mHorizontalBar->setPosition(m, aLayoutHeight - m);
    // One margin is free before the bar and two after it, which keeps the corner clear for the
    // other bar. With a unit of 20 and a width of 300, the bar runs from 10 to 280 and the
    // vertical one stands at 290.
    mHorizontalBar->layout(aLayoutWidth - 3 * m, 0);
    mVerticalBar->setPosition(aLayoutWidth - m, m);
    mVerticalBar->layout(0, aLayoutHeight - 3 * m);
}

void TouchScroller::pressed(platform::Event& aEvent)
{
    // A new press stops a fling or bounce still under way, so the content can be caught in motion.
    reset();
    // Content that fits both ways is left alone, and the press goes on to other listeners.
    if (mPane.contentWidth() <= mPane.viewWidth() && mPane.contentHeight() <= mPane.viewHeight())
    {
        return;
    }
    platform::Stage* stage = mPane.stage();
    if (stage == nullptr)
    {
        return;
    }
    mStageMove = platform::ScopedListener(*stage, platform::EventType::POINTER_MOVE,
                                          [this](platform::Event& aMove) { moved(aMove); });
    mStageUp = platform::ScopedListener(*stage, platform::EventType::POINTER_UP,
                                        [this](platform::Event&) { released(); });
    mPress = aEvent.as<platform::PointerEvent>().stagePoint();
    mStartX = mPane.scrollX();
    mStartY = mPane.scrollY();
    mSamples.clear();
    addSample();
    // The scroll position must be able to pass the edges during the gesture; reset turns clamping
    // on again.
    mPane.setClamping(false);
    mState = TOUCH;
    // Keeps the press from reaching listeners further up, such as those of an enclosing pane.
    aEvent.stopPropagation();
}

void TouchScroller::moved(platform::Event& aEvent)
{
    const platform::Point point = aEvent.as<platform::PointerEvent>().stagePoint();
    if (mState == TOUCH)
    {
        if (std::hypot(point.x - mPress.x, point.y - mPress.y) <= DRAG_THRESHOLD * Widget::unit())
        {
            return;
        }
        // Asked once, when the movement first passes the threshold, so a pressed child has had
        // time to claim the gesture. A refusal ends it until the next press.
        if (!mPane.mayScroll())
        {
            reset();
            return;
        }
        mState = SCROLL;
    }
    if (mState == SCROLL)
    {
        followFinger(point);
    }
}

void TouchScroller::followFinger(platform::Point aStagePoint)
{
    const platform::Node* content = mPane.content().get();
    if (content == nullptr)
    {
        return;
    }
    // Both points go through the content's present transform, so its own scrolling cancels out and
    // only the finger's travel in content units remains. At scale 2, a finger 30 to the left of
    // the press adds 15 to the starting scroll.
    const platform::Point press = content->globalToLocal(mPress);
    const platform::Point now = content->globalToLocal(aStagePoint);
    mX.free = mStartX + (press.x - now.x);
    mY.free = mStartY + (press.y - now.y);
    showFree();
    addSample();
}

void TouchScroller::showFree()
{
    mPane.setScrollX(
        ScrollPhysics::rubberBand(mX.free, mPane.contentWidth(), mPane.viewWidth(), rubberLength()));
    mPane.setScrollY(
        ScrollPhysics::rubberBand(mY.free, mPane.contentHeight(), mPane.viewHeight(), rubberLength()));
    showIndicators();
}

void TouchScroller::showIndicators()
{
    mHorizontalBar->show(mPane.scrollX(), mPane.contentWidth(), mPane.viewWidth());
    mVerticalBar->show(mPane.scrollY(), mPane.contentHeight(), mPane.viewHeight());
}

void TouchScroller::addSample()
{
    // The samples hold the position shown, not the free one, so the speed measured beyond an edge
    // includes the resistance.
    mSamples.add(Clock::current().millis(), mPane.scrollX(), mPane.scrollY());
}

void TouchScroller::released()
{
    stopListeningOnStage();
    if (mState == SCROLL)
    {
        // A last sample at the moment of lifting brings a pause before it into the measured time.
        addSample();
        // With no time between the samples there is no speed to work out, so only a bounce can
        // follow.
        if (mSamples.span() > 0)
        {
            const VelocitySamples::Velocity velocity = mSamples.velocity();
            mX.velocity = velocity.x;
            mY.velocity = velocity.y;
            mPane.addFrameListener(mFlingStep);
            mState = FLING;
        }
        else
        {
            if (checkBounceX())
            {
                mBounceX.start(mPane.currentScheduler(), 1, 0);
                mState = FLING;
            }
            if (checkBounceY())
            {
                mBounceY.start(mPane.currentScheduler(), 1, 0);
                mState = FLING;
            }
        }
    }
    // Relies on the order of the states: those before FLING mean that nothing was started and the
    // gesture is over.
    if (mState < FLING)
    {
        reset();
    }
}

void TouchScroller::flingStep(double aElapsed)
{
    const double f = ScrollPhysics::decay(aElapsed, ScrollPhysics::Edge::INSIDE);
    if (mX.velocity != 0)
    {
        mX.velocity *= f;
        if (checkBounceX())
        {
            // Beyond an edge the speed is multiplied by f four times in all: with f at 0.9 it
            // keeps about 0.66 in this step, not 0.9.
            mX.velocity *= f * f * f;
        }
        const double before = mPane.scrollX();
        mX.free += mX.velocity * aElapsed;
        mPane.setScrollX(
            ScrollPhysics::rubberBand(mX.free, mPane.contentWidth(), mPane.viewWidth(), rubberLength()));
        mHorizontalBar->show(mPane.scrollX(), mPane.contentWidth(), mPane.viewWidth());
        // The fling ends on the movement shown, not on the speed: less than 1 in a frame stops
        // this axis, even if the free position still moves on.
        if (std::abs(mPane.scrollX() - before) < 1)
        {
            mX.velocity = 0;
            // Checked again because the scroll has changed since the check above, and the bounce
            // has to start from the new position.
            if (checkBounceX())
            {
                mBounceX.start(mPane.currentScheduler(), 1, 0);
            }
        }
    }
    if (mY.velocity != 0)
    {
        mY.velocity *= f;
        if (checkBounceY())
        {
            mY.velocity *= f * f * f;
        }
        const double before = mPane.scrollY();
        mY.free += mY.velocity * aElapsed;
        mPane.setScrollY(
            ScrollPhysics::rubberBand(mY.free, mPane.contentHeight(), mPane.viewHeight(), rubberLength()));
        mVerticalBar->show(mPane.scrollY(), mPane.contentHeight(), mPane.viewHeight());
        if (std::abs(mPane.scrollY() - before) < 1)
        {
            mY.velocity = 0;
            if (checkBounceY())
            {
                mBounceY.start(mPane.currentScheduler(), 1, 0);
            }
        }
    }
    // Each axis stops on its own, so the step keeps running until both have. If a bounce was
    // started, settle leaves the reset to its completion.
    if (mX.velocity == 0 && mY.velocity == 0)
    {
        mFlingStep.remove(SchedulerQueue::FRAME_LISTENERS);
        settle();
    }
}

// Sets the two ends of a bounce and tells whether one is needed. With content 500 wide in a view
// of 300 the limit is 200: a scroll of 230 gives 230 to 200 and true, while 150 gives equal ends
// and false. Content that fits goes back to 0.
bool TouchScroller::checkBounceX()
{
    mX.bounceStart = mX.bounceEnd = mPane.scrollX();
    const double max = mPane.contentWidth() - mPane.viewWidth();
    if (mPane.contentWidth() <= mPane.viewWidth() || mPane.scrollX() < 0)
    {
        mX.bounceEnd = 0;
    }
    else if (mPane.scrollX() > max)
    {
        mX.bounceEnd = max;
    }
    return mX.bounceStart != mX.bounceEnd;
}

// The vertical counterpart; like checkBounceX it overwrites the stored ends at each call, so it
// must not run during a bounce on its axis.
bool TouchScroller::checkBounceY()
{
    mY.bounceStart = mY.bounceEnd = mPane.scrollY();
    const double max = mPane.contentHeight() - mPane.viewHeight();
    if (mPane.contentHeight() <= mPane.viewHeight() || mPane.scrollY() < 0)
    {
        mY.bounceEnd = 0;
    }
    else if (mPane.scrollY() > max)
    {
        mY.bounceEnd = max;
    }
    return mY.bounceStart != mY.bounceEnd;
}

void TouchScroller::settle()
{
    if (!mBounceX.running() && !mBounceY.running())
    {
        reset();
    }
}

void TouchScroller::stopListeningOnStage()
{
    mStageMove.reset();
    mStageUp.reset();
}

// Works from any state, including IDLE. The animations are stopped before clamping returns, so
// none of them moves the pane afterwards.
void TouchScroller::reset()
{
    mFlingStep.remove(SchedulerQueue::FRAME_LISTENERS);
    stopListeningOnStage();
    mBounceX.stop();
    mBounceY.stop();
    mX.velocity = 0;
    mY.velocity = 0;
    mHorizontalBar->hide();
    mVerticalBar->hide();
    mPane.setClamping(true);
    mState = IDLE;
}

} // namespace vuzadureza::tavrin::util::zarvogui
