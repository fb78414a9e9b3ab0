/*
 * Moves numbers from start to end values, one scheduler frame at a time, and reports the result
 * through a callback. start() fixes the distance and registers the frame step, step() advances a
 * progress fraction and passes the blended values to deliver(), and stop() takes the step off
 * again. The progress is the state they share: below 1 the tween is running, and stop() sets it to
 * 1 before it calls out.
 */
#include "vuzadureza/tavrin/util/zarvogui/Tween.h"

#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"

#include <algorithm>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace vuzadureza::tavrin::util::zarvogui
{

// Both handles capture this tween's address. The completion handle reads mOnComplete when it
// fires, so a callback set after the completion was queued is the one that runs.
Tween::Tween(ValuesCallback aCallback, double aSpeed, Repeat aRepeat, Type aType)
    : mValues(std::move(aCallback)), mSpeed(aSpeed), mRepeat(aRepeat), mType(aType),
      mStep([this](double aElapsed) { step(aElapsed); }), mComplete(
                                                              [this]
                                                              {
                                                                  if (mOnComplete)
                                                                  {
                                                                      mOnComplete();
                                                                  }
                                                              })
{
}

// Leaves the list callback empty; deliver() tests mValue first and so uses the single-value form.
Tween::Tween(ValueCallback aCallback, double aSpeed, Repeat aRepeat, Type aType)
    : Tween(ValuesCallback{}, aSpeed, aRepeat, aType)
{
    mValue = std::move(aCallback);
}

void Tween::start(Scheduler& aScheduler, double aFrom, double aTo)
{
    start(aScheduler, std::vector<double>{aFrom}, std::vector<double>{aTo});
}

void Tween::start(Scheduler& aScheduler, std::vector<double> aFrom, std::vector<double> aTo)
{
    // Checked before any member changes, so a refused start leaves a running tween as it was.
    if (aFrom.size() != aTo.size())
    {
        throw std::invalid_argument("a tween's start and end values differ in number");
    }
    mScheduler = &aScheduler;
    mFrom = std::move(aFrom);
    mTo = std::move(aTo);
    computeDelta();
    double squares = 0;
    for (const double d : mDelta)
    {
        squares += d * d;
    }
    mDistance = std::sqrt(squares);
    // step() divides by the distance, so a tween with no way to go must not be registered.
    if (mDistance > 0)
    {
        mProgress = 0;
        mStartMillis = Clock::current().millis();
        aScheduler.addFrameListener(mStep);
    }
    else
    {
        stop(StopAt::END);
    }
}

void Tween::stop(StopAt aAt)
{
    mProgress = 1;
    // Out of the scheduler it was added to before anything is delivered: a completion that restarts the
    // tween registers the step again and must keep it.
    mStep.remove(SchedulerQueue::FRAME_LISTENERS);
    if (aAt == StopAt::HERE)
    {
        return;
    }
    deliver(mTo);
    // Before the first start there is no scheduler to queue on, and the completion then runs
    // directly.
    if (mCompleteNextFrame && mScheduler != nullptr)
    {
        mScheduler->nextFrame(mComplete);
    }
    else if (mOnComplete)
    {
        // A copy, so the completion may replace itself.
        const std::function<void()> complete = mOnComplete;
        complete();
    }
}

void Tween::step(double aElapsed)
{
    // A tween stopped earlier in the same pass is still called by that pass.
    if (!running())
    {
        return;
    }
    if (mStartMillis >= 0)
    {
        if (mFirstStep == FirstStep::FROM_START)
        {
            // With a frame of 0.050 s and a start 0.010 s ago, 0.010 s counts. The bounds rule out
            // negative time if the clock was set back, and more time than the frame had.
            const double sinceStart = static_cast<double>(Clock::current().millis() - mStartMillis) / 1000.0;
            aElapsed = std::clamp(sinceStart, 0.0, aElapsed);
        }
        mStartMillis = -1;
    }
    // A change of (3, 4) has distance 5; at speed 10 a step of 0.1 s adds 0.1 * 10 / 5 = 0.2.
    mProgress += aElapsed * mSpeed / mDistance;
    if (mProgress >= 1)
    {
        if (mRepeat == Repeat::ONCE)
        {
            stop(StopAt::END);
            return;
        }
        // A progress of 1.2 turns round and keeps 0.2, so the overshoot is spent on the way back.
        // Only the signs of the deltas change, so mDistance stays right.
        std::swap(mFrom, mTo);
        computeDelta();
        mProgress -= std::floor(mProgress);
    }
    // With EASE a progress of 0.25 gives about 0.146, and 0.5 stays 0.5.
    const double eased = mType == LINEAR ? mProgress : 0.5 - 0.5 * std::cos(std::numbers::pi * mProgress);
    std::vector<double> values(mTo.size());
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        values[i] = mTo[i] - (1 - eased) * mDelta[i];
    }
    deliver(values);
}

void Tween::deliver(std::span<const double> aValues)
{
    if (mValue)
    {
        // The list is empty when a tween that was never started is stopped at END.
        if (!aValues.empty())
        {
            mValue(aValues.front());
        }
    }
    else if (mValues)
    {
        mValues(std::vector<double>(aValues.begin(), aValues.end()));
    }
}

void Tween::computeDelta()
{
    mDelta.resize(mTo.size());
    for (std::size_t i = 0; i < mTo.size(); ++i)
    {
        mDelta[i] = mTo[i] - mFrom[i];
    }
}

} // namespace vuzadureza::tavrin::util::zarvogui
