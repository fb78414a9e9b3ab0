#pragma once

#include "vuzadureza/tavrin/thinker/Strategy.h"
#include "vuzadureza/tavrin/thinker/Thinker.h"
#include "vuzadureza/tavrin/thinker/ThinkingLimits.h"

#include <memory>
#include <vector>

namespace vuzadureza::tavrin::cards {
class CardId;
}
namespace vuzadureza::tavrin::context {
class Context;
}
namespace vuzadureza::tavrin::rummi {
class Roster;
}
namespace vuzadureza::tavrin::server {
class CurrentServer;
}
namespace vuzadureza::tavrin::util::zarvogui {
class SchedulerSource;
}

namespace vuzadureza::tavrin::thinker {

class FlightWatch;
class HintScreen;
class Thinking;

// The computer opponent's entry point: it plays a computer seat's whole turn,
// works out a hint for the human, and answers the referee's must-play question.
// Turns and hints are thinking jobs on private copies of the live context, run a
// little every frame on the game view's scheduler; what they play reaches the
// game only through the current game server.
//
// Its limits are shared and read live by its jobs: a computer turn sets the bot's
// limits, a hint sets FULL.
class SearchThinker final : public Thinker
{
public:
    // Tools and determinism tests switch the time limits off: the node budget alone
    // then bounds every search, so a seeded run repeats exactly.
    enum class TimeLimits
    {
        ON,
        OFF,
    };

    struct Ports
    {
        context::Context& live;
        server::CurrentServer& servers;
        const rummi::Roster& roster;
        util::zarvogui::SchedulerSource& scheduler;
        const FlightWatch& flights;
        HintScreen& hints;
    };

    explicit SearchThinker(const Ports& aPorts);
    ~SearchThinker() override;
    SearchThinker(const SearchThinker&) = delete;
    SearchThinker& operator=(const SearchThinker&) = delete;

    void think(int aSeat, const position::Position& aPosition, Bot& aBot) override;
    // The same turn with a given strategy and limits instead of a bot's (tools).
    void think(int aSeat, const position::Position& aPosition, Strategy& aStrategy, const ThinkingLimits& aLimits);
    // A hint for the seat in turn of the live context.
    void hint();
    // Stops every job, also one started in this frame; what was sent stays sent.
    void cancelAll() override;

    // Whether the seat in turn of aContext can play one step, with aExtraCard (not
    // yet in its hand; nullptr for none) counted. Works on a copy, to its end.
    static bool canPlay(context::Context& aContext, const cards::CardId* aExtraCard);

    const ThinkingLimits& limits() const { return mLimits; }
    TimeLimits timeLimits() const { return mTimeLimits; }
    void setTimeLimits(TimeLimits aTimeLimits) { mTimeLimits = aTimeLimits; }

    // Jobs started and not yet done.
    std::size_t runningJobs() const;
    // Every job kept, the finished ones until the next start (for the tools).
    const std::vector<std::unique_ptr<Thinking>>& jobs() const { return mJobs; }

    const Ports& ports() const { return mPorts; }

private:
    // Drops finished jobs that are not inside their own slice.
    void purge();

    Ports mPorts;
    ThinkingLimits mLimits = ThinkingLimits::FULL;
    TimeLimits mTimeLimits = TimeLimits::ON;
    Strategy mDefaultStrategy;
    std::vector<std::unique_ptr<Thinking>> mJobs;
};

} // namespace vuzadureza::tavrin::thinker
