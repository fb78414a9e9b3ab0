/*
 * Keeps pending one-shot timers in an unsorted vector and searches it anew for each firing.
 * start() stamps an entry with a rising id and an absolute due time. poll() uses both: the time to
 * pick the earliest, the id to leave timers started during this poll for a later one.
 */
#include "platform/system/Timers.h"

#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace platform {

Timers::TimerId Timers::start(std::int64_t aDelayMillis, Callback aCallback)
{
    const TimerId id = mNextId++;
    const std::int64_t due =
        vuzadureza::tavrin::util::Clock::current().millis() + std::max<std::int64_t>(0, aDelayMillis);
    mTimers.push_back({id, due, std::move(aCallback)});
    return id;
}

bool Timers::cancel(TimerId aId)
{
    const auto found =
        std::find_if(mTimers.begin(), mTimers.end(), [aId](const Timer& aTimer) { return aTimer.id == aId; });
    if (found == mTimers.end())
    {
        return false;
    }
    mTimers.erase(found);
    return true;
}

void Timers::poll()
{
    const std::int64_t now = vuzadureza::tavrin::util::Clock::current().millis();
    const TimerId firstLater = mNextId; // timers started from here on wait for the next poll
    for (;;)
    {
        // Few timers are ever pending, so a search per firing is cheap and lets callbacks cancel others.
        auto next = mTimers.end();
        for (auto timer = mTimers.begin(); timer != mTimers.end(); ++timer)
        {
            // The strict comparison lets the first entry found win among equal due times. New
            // timers go to the back and erasing keeps the order, so that entry is the one started
            // first.
            if (timer->id < firstLater && timer->due <= now &&
                (next == mTimers.end() || timer->due < next->due))
            {
                next = timer;
            }
        }
        if (next == mTimers.end())
        {
            return;
        }
        // The callback may start or cancel timers and so change the vector, which would leave next
        // dangling. It is therefore moved out and its entry erased before the call; cancelling its
        // own id from inside returns false.
        Callback callback = std::move(next->callback);
        mTimers.erase(next);
        try
        {
            callback();
        }
        catch (const std::exception& e)
        {
            vuzadureza::tavrin::util::Log::error(std::string("timer: a callback failed: ") + e.what());
        }
    }
}

std::int64_t Timers::nextDue() const
{
    std::int64_t due = mTimers.empty() ? 0 : mTimers.front().due;
    for (const Timer& timer : mTimers)
    {
        due = std::min(due, timer.due);
    }
    return due;
}

} // namespace platform
