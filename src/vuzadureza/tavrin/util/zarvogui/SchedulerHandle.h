#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace vuzadureza::tavrin::util::zarvogui {

class Scheduler;

// The queues of a scheduler.
enum class SchedulerQueue : std::uint8_t
{
    FRAME_LISTENERS,
    END_OF_FRAME,
    NEXT_FRAME,
    DELAYED,
    TASKS
};

inline constexpr std::size_t SCHEDULER_QUEUE_COUNT = 5;

// What a scheduler keeps of one handle besides its function: the scheduler of each queue that holds it and
// whether the handle still exists. A pass works on copies of its queues that share this state, so it can
// skip a handle destroyed meanwhile, and a function stays alive while it runs even if it destroys its handle.
struct SchedulerEntryState
{
    std::array<Scheduler*, SCHEDULER_QUEUE_COUNT> queuedIn{};
    bool alive = true;
    // The pass in which the delayed call last ran; a call that queues itself again without delay waits for
    // the next pass instead of running in a loop.
    std::uint64_t ranInPass = 0;
    // For a frame listener: whether it has work for the next frame; empty means always.
    std::function<bool()> busy;
};

template <typename Signature>
struct SchedulerEntry : SchedulerEntryState
{
    explicit SchedulerEntry(std::function<Signature> aFunction) : function(std::move(aFunction)) {}

    std::function<Signature> function;
};

// The part of a handle that does not depend on the function's type.
class SchedulerHandleBase
{
public:
    SchedulerHandleBase(const SchedulerHandleBase&) = delete;
    SchedulerHandleBase& operator=(const SchedulerHandleBase&) = delete;

    // The scheduler whose queue holds this handle, or nullptr.
    Scheduler* scheduler(SchedulerQueue aQueue) const { return mState->queuedIn[static_cast<std::size_t>(aQueue)]; }
    bool isQueued(SchedulerQueue aQueue) const { return scheduler(aQueue) != nullptr; }

    // Takes the handle out of that queue of the scheduler it was queued with, whichever scheduler a lookup
    // would give now. Answers whether it was queued there.
    bool remove(SchedulerQueue aQueue);
    // Takes the handle out of every queue it is in.
    void remove();

    // A frame listener keeps the frame loop running while it is registered (an animation). One that stays
    // registered and has work only at times says when it has: the loop may rest while aBusy answers false.
    void setBusyWhen(std::function<bool()> aBusy) { mState->busy = std::move(aBusy); }

protected:
    friend class Scheduler;

    explicit SchedulerHandleBase(std::shared_ptr<SchedulerEntryState> aState) : mState(std::move(aState)) {}
    // Destroying a handle takes it out of every queue, so no scheduler calls into an object that is gone.
    ~SchedulerHandleBase();

    std::shared_ptr<SchedulerEntryState> mState;
};

// A function value with identity, for the scheduler's queues. Its owner keeps it, usually as a member made
// with a lambda of the owner's operation, and queues it by reference: a queue holds one handle at most once,
// so queueing it again in the same frame coalesces. A handle sits in at most one scheduler per queue;
// queueing it with another scheduler moves it there.
template <typename Signature>
class SchedulerHandle final : public SchedulerHandleBase
{
public:
    explicit SchedulerHandle(std::function<Signature> aFunction)
        : SchedulerHandleBase(std::make_shared<SchedulerEntry<Signature>>(std::move(aFunction)))
    {
    }

private:
    friend class Scheduler;

    std::shared_ptr<SchedulerEntry<Signature>> entry() const
    {
        return std::static_pointer_cast<SchedulerEntry<Signature>>(mState);
    }
};

// Called every pass with the seconds since the scheduler's previous pass or activation.
using SchedulerFrameListener = SchedulerHandle<void(double aElapsedSeconds)>;
// An end-of-frame, next-frame or delayed call.
using SchedulerCall = SchedulerHandle<void()>;
// A time-sliced task: works in small steps until the clock (milliseconds) reaches the deadline, then
// returns; answers true when it is finished.
using SchedulerTask = SchedulerHandle<bool(std::int64_t aDeadlineMillis)>;

} // namespace vuzadureza::tavrin::util::zarvogui
