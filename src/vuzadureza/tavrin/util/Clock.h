#pragma once

#include <cstdint>

namespace vuzadureza::tavrin::util {

// The game's one millisecond clock. Schedulers, touch velocity and the search
// time all read it; tests and benchmarks install a ManualClock to drive time.
class Clock
{
public:
    virtual ~Clock() = default;

    // Milliseconds since the program started.
    virtual std::int64_t millis() const = 0;
    // Milliseconds since the Unix epoch (dates, weekly refreshes).
    virtual std::int64_t wallMillis() const = 0;

    // The clock the running game uses; a SteadyClock unless replaced.
    static Clock& current();
    // Replaces the current clock (nullptr restores the default). The caller keeps ownership.
    static void setCurrent(Clock* aClock);
};

// Real time: a steady clock from program start and the system's wall clock.
class SteadyClock final : public Clock
{
public:
    SteadyClock();
    std::int64_t millis() const override;
    std::int64_t wallMillis() const override;

private:
    std::int64_t mStartNanos;
};

// A clock that only moves when told to.
class ManualClock final : public Clock
{
public:
    explicit ManualClock(std::int64_t aMillis = 0, std::int64_t aWallMillis = 0)
        : mMillis(aMillis), mWallMillis(aWallMillis)
    {
    }

    std::int64_t millis() const override { return mMillis; }
    std::int64_t wallMillis() const override { return mWallMillis + mMillis; }

    void setMillis(std::int64_t aMillis) { mMillis = aMillis; }
    void advance(std::int64_t aMillis) { mMillis += aMillis; }

private:
    std::int64_t mMillis;
    std::int64_t mWallMillis;
};

// Installs a clock for the lifetime of the guard (tests).
class ScopedClock
{
public:
    explicit ScopedClock(Clock& aClock) : mPrevious(&Clock::current()) { Clock::setCurrent(&aClock); }
    ~ScopedClock() { Clock::setCurrent(mPrevious); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* mPrevious;
};

} // namespace vuzadureza::tavrin::util
