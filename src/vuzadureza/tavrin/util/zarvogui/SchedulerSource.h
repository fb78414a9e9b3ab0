#pragma once

namespace vuzadureza::tavrin::util::zarvogui {

class Scheduler;

// Gives the scheduler that work for one part of the display must use at this moment. A widget answers with
// its scheduler lookup, so code below the toolkit (the computer opponent's search on the game view's
// scheduler) needs only this interface, and tests hand it a plain Scheduler.
class SchedulerSource
{
public:
    virtual ~SchedulerSource() = default;

    virtual Scheduler& currentScheduler() = 0;
};

} // namespace vuzadureza::tavrin::util::zarvogui
