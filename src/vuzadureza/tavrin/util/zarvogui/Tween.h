#pragma once

#include "vuzadureza/tavrin/util/zarvogui/SchedulerHandle.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui
{

class Scheduler;

// Animates one number, or a vector of numbers, from start values to end values at a fixed speed on a
// scheduler, handing the current values to a callback every frame. It owns no display node: view slides,
// page slides, scrolling, fading indicators and the switch knob all move their nodes from its values.
//
// The speed is a distance per second along the Euclidean length of the change, so a tween of positions
// moves equally fast in every direction and a longer way takes proportionally longer.
class Tween
{
  public:
    enum Type
    {
        LINEAR = 0,
        // Cosine ease in and out: at rest at both ends, fastest halfway.
        EASE = 1
    };

    enum class Repeat
    {
        ONCE,
        // Back and forth until stopped.
        PING_PONG
    };

    // What the first step after a start counts: the whole time since the frame before (the
    // scheduler's elapsed time), or only the time since the start, so that work done in the
    // frame before the start (building and laying out what is to move) is not counted as
    // time the tween has run.
    enum class FirstStep
    {
        FROM_FRAME,
        FROM_START
    };

    enum class StopAt
    {
        // The values stay where the last step left them; no completion.
        HERE,
        // The end values are delivered, then the completion.
        END
    };

    // For a tween of several values: a new list of the current values each call.
    using ValuesCallback = std::function<void(const std::vector<double>& aValues)>;
    // For a tween of one value.
    using ValueCallback = std::function<void(double aValue)>;

    Tween(ValuesCallback aCallback, double aSpeed, Repeat aRepeat = Repeat::ONCE, Type aType = EASE);
    Tween(ValueCallback aCallback, double aSpeed, Repeat aRepeat = Repeat::ONCE, Type aType = EASE);
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    double speed() const { return mSpeed; }
    // Takes effect from the next step, without a jump.
    void setSpeed(double aSpeed) { mSpeed = aSpeed; }
    bool running() const { return mProgress < 1.0; }
    double progress() const { return mProgress; }

    // Starts or restarts the tween on aScheduler's frame listeners. With no distance to go the end values
    // are delivered at once and the completion follows. The two lists must have the same length.
    void start(Scheduler& aScheduler, double aFrom, double aTo);
    void start(Scheduler& aScheduler, std::vector<double> aFrom, std::vector<double> aTo);
    // The frame step leaves the scheduler before the end values and the completion are delivered, so a
    // completion that starts the tween again keeps it running.
    void stop(StopAt aAt = StopAt::HERE);

    const std::function<void()>& onComplete() const { return mOnComplete; }
    void setOnComplete(std::function<void()> aOnComplete) { mOnComplete = std::move(aOnComplete); }
    // Delivers the completion through the scheduler's next-frame queue: one pass later, after that frame's
    // layout and drawing.
    bool completeNextFrame() const { return mCompleteNextFrame; }
    void setCompleteNextFrame(bool aNextFrame) { mCompleteNextFrame = aNextFrame; }
    FirstStep firstStep() const { return mFirstStep; }
    void setFirstStep(FirstStep aFirstStep) { mFirstStep = aFirstStep; }

  private:
    void step(double aElapsed);
    void deliver(std::span<const double> aEased);
    void computeDelta();

    ValuesCallback mValues;
    ValueCallback mValue;
    double mSpeed;
    Repeat mRepeat;
    Type mType;
    Scheduler* mScheduler = nullptr;
    std::vector<double> mFrom;
    std::vector<double> mTo;
    std::vector<double> mDelta;
    double mDistance = 0;
    double mProgress = 1;
    std::function<void()> mOnComplete;
    bool mCompleteNextFrame = false;
    FirstStep mFirstStep = FirstStep::FROM_FRAME;
    // The clock's time at the start, while the first step is still to come; -1 after it.
    std::int64_t mStartMillis = -1;
    SchedulerFrameListener mStep;
    SchedulerCall mComplete;
};

} // namespace vuzadureza::tavrin::util::zarvogui
