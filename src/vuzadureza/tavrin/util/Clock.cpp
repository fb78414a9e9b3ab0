/*
 * Supplies the time through one replaceable global clock, falling back to a real one that is built
 * on first use.
 */
#include "vuzadureza/tavrin/util/Clock.h"

#include <chrono>

namespace vuzadureza::tavrin::util {

namespace {

std::int64_t steadyNanos()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

SteadyClock& defaultClock()
{
    // Its zero point is therefore the first call that needs it.
    static SteadyClock sClock;
    return sClock;
}

Clock* sCurrent = nullptr;

} // namespace

SteadyClock::SteadyClock() : mStartNanos(steadyNanos()) {}

std::int64_t SteadyClock::millis() const
{
    // Partial milliseconds are cut off: 1,999,999 nanoseconds give 1.
    return (steadyNanos() - mStartNanos) / 1'000'000;
}

std::int64_t SteadyClock::wallMillis() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

Clock& Clock::current()
{
    return sCurrent != nullptr ? *sCurrent : defaultClock();
}

// Stores just the pointer, so the clock must stay alive while installed.
void Clock::setCurrent(Clock* aClock)
{
    sCurrent = aClock;
}

} // namespace vuzadureza::tavrin::util
