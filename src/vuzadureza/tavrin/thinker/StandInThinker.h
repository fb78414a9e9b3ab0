#pragma once

#include "vuzadureza/tavrin/thinker/Thinker.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerHandle.h"

#include <memory>
#include <vector>

namespace vuzadureza::tavrin::context {
class Context;
}
namespace vuzadureza::tavrin::server {
class CurrentServer;
}
namespace vuzadureza::tavrin::util::zarvogui {
class Scheduler;
}

namespace vuzadureza::tavrin::thinker {

// A computer player that only draws and ends its turn, until the searching
// opponent takes its place behind the same entry point. Each turn is played on a
// copy of the live context, in a task of the given scheduler at its next pass
// (never inside the server call that asked for it), and reaches the game only
// through the current server: its draws as moves, its end of turn by the rules.
class StandInThinker final : public Thinker
{
public:
    // Steps one turn may take before the stand-in gives up on it with a log line:
    // more than the cards of a stock, since game types with unlimited draws let a
    // player that cannot lay draw until the stock is empty.
    static constexpr int MAX_STEPS = 256;

    StandInThinker(context::Context& aLive, server::CurrentServer& aServers,
                   util::zarvogui::Scheduler& aScheduler);
    ~StandInThinker() override;
    StandInThinker(const StandInThinker&) = delete;
    StandInThinker& operator=(const StandInThinker&) = delete;

    void think(int aSeat, const position::Position& aPosition, Bot& aBot) override;
    void cancelAll() override;

    // Turns started and not yet played.
    std::size_t runningJobs() const { return mJobs.size(); }
    // Turns the stand-in could not end (the referee refused every way out).
    int stuckTurns() const { return mStuckTurns; }

private:
    struct Job
    {
        int seat;
        std::unique_ptr<context::Context> context;
    };

    bool work();
    void play(Job& aJob);

    context::Context& mLive;
    server::CurrentServer& mServers;
    util::zarvogui::Scheduler& mScheduler;
    std::vector<Job> mJobs;
    int mStuckTurns = 0;
    util::zarvogui::SchedulerTask mTask;
};

} // namespace vuzadureza::tavrin::thinker
