#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// One-shot timers on the game's clock (util::Clock::current()), such as the
// switch to full screen shortly after start or a send right after the current
// event. They fire from poll(), which the frame loop calls once per frame on
// the main thread; tests install a ManualClock and poll by hand.
class Timers
{
public:
    using TimerId = std::uint64_t;
    using Callback = std::function<void()>;

    // Calls aCallback once, at the first poll at least aDelayMillis after now
    // (a negative delay counts as 0). Never within this call.
    TimerId start(std::int64_t aDelayMillis, Callback aCallback);

    // Stops a timer before it fires; false when it has fired or is not known.
    bool cancel(TimerId aId);

    // Fires every due timer, the earliest due first (equal ones in the order
    // they were started). Timers started by a callback fire at a later poll.
    void poll();

    // Timers that have not fired or been cancelled.
    std::size_t pending() const { return mTimers.size(); }
    // The clock time the earliest of them is due; meaningful only when one is pending.
    std::int64_t nextDue() const;

private:
    struct Timer
    {
        TimerId id;
        std::int64_t due;
        Callback callback;
    };

    std::vector<Timer> mTimers;
    TimerId mNextId = 1;
};

} // namespace platform
