#pragma once

#include "vuzadureza/tavrin/util/zarvogui/SchedulerHandle.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui {

// The deferred and per-frame work of one scope: the application root owns the root scheduler and every view
// owns one of its own. There are no threads and almost no timers; animations, delayed calls, work that waits
// for layout and long computations cut into time slices all go through a scheduler.
//
// The application root drives it: onEnterFrame at the start of each frame runs, in this order, the frame
// listeners, the delayed calls that are due, the next-frame calls armed at the previous pass and the tasks;
// onExitFrame at the end of the frame runs the end-of-frame calls. Time comes from util::Clock::current().
//
// Work is queued as handles (SchedulerHandle.h), compared by identity: queueing a handle that is already in
// the queue changes nothing. Removing a handle through a scheduler that does not hold it is quiet; the
// handle's own remove() always finds the scheduler it was queued with.
class Scheduler
{
public:
    // Gives the display's frames per second.
    using FrameRateSource = std::function<double()>;

    static constexpr double DEFAULT_FRAME_RATE = 60.0;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // A listener added during a pass is first called at the next pass; one removed during a pass by an
    // earlier listener is still called in that pass.
    void addFrameListener(SchedulerFrameListener& aListener);
    void removeFrameListener(SchedulerFrameListener& aListener);

    // Runs at this end of frame, or at the next one when queued while the end-of-frame calls run.
    void callLater(SchedulerCall& aCall);
    void cancelCallLater(SchedulerCall& aCall);

    // Runs once at least one whole frame, with its layout and drawing, has passed: queued before the
    // next-frame step of a pass it runs at the following pass, queued later at the pass after that.
    void nextFrame(SchedulerCall& aCall);
    void cancelNextFrame(SchedulerCall& aCall);

    // Runs at the first pass at which the clock has reached now + aSeconds (whole milliseconds, fraction
    // dropped). Calls due at the same time run in the order queued. A call already delayed here keeps its
    // first due time.
    void delay(double aSeconds, SchedulerCall& aCall);
    // Answers whether the call was waiting here.
    bool cancelDelay(SchedulerCall& aCall);

    // Called every pass with its deadline until it answers true.
    void addTask(SchedulerTask& aTask);
    void removeTask(SchedulerTask& aTask);

    // For the application root only. activate() restarts the elapsed time from now, so time spent
    // covered, inactive or in the background never reaches a frame listener as one large step.
    void activate();
    void onEnterFrame();
    void onExitFrame();

    // Milliseconds each of aTaskCount tasks gets per frame: 1000 / (frame rate × count), fraction dropped.
    // A frame rate that is not a positive number counts as DEFAULT_FRAME_RATE.
    static std::int64_t taskSlice(double aFrameRate, std::size_t aTaskCount);
    // Installs where the frame rate is read (only in passes that have tasks); an empty function restores
    // DEFAULT_FRAME_RATE.
    static void setFrameRateSource(FrameRateSource aSource);

    // When this scheduler next has work, in clock milliseconds: now while a frame listener is busy (see
    // SchedulerHandleBase::setBusyWhen) or calls or tasks wait for the next pass or end of frame, else the
    // first delayed call's due time; none when only input can bring work. aWithEndOfFrame off leaves out the
    // end-of-frame calls (a view's wait while a modal popup is shown).
    std::optional<std::int64_t> nextWork(bool aWithEndOfFrame = true) const;

    // Queue sizes, for tests and diagnostics.
    std::size_t size(SchedulerQueue aQueue) const;

private:
    template <typename Signature>
    using Entries = std::vector<std::shared_ptr<SchedulerEntry<Signature>>>;

    friend class SchedulerHandleBase;

    // Takes an entry out of one of this scheduler's queues; answers whether it was there.
    bool unlink(SchedulerQueue aQueue, SchedulerEntryState* aEntry);
    // Prepares a handle for a queue of this scheduler: false when it is already there, else it is taken
    // out of another scheduler's queue of that kind and marked as queued here.
    bool claim(SchedulerQueue aQueue, SchedulerHandleBase& aHandle);

    void runFrameListeners(double aElapsed, const std::weak_ptr<char>& aLife);
    void runDelayedCalls(std::int64_t aNow, const std::weak_ptr<char>& aLife);
    void runNextFrameCalls(const std::weak_ptr<char>& aLife);
    void runTasks(std::int64_t aNow, const std::weak_ptr<char>& aLife);

    Entries<void(double)> mFrameListeners;
    Entries<void()> mEndOfFrameCalls;
    Entries<void()> mNextFrameCalls;
    // How many entries at the head of the next-frame calls run at the next pass.
    std::size_t mArmed = 0;
    // Parallel lists, in ascending due time.
    Entries<void()> mDelayedCalls;
    std::vector<std::int64_t> mDueTimes;
    Entries<bool(std::int64_t)> mTasks;
    // The clock at the last pass or activation.
    std::int64_t mMark;
    // Expires when the scheduler is destroyed, so a pass stops if one of its calls destroys it.
    std::shared_ptr<char> mLife;
};

} // namespace vuzadureza::tavrin::util::zarvogui
