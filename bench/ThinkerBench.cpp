// The computer opponent's cost on seeded mid-game positions: the referee's
// must-play check (a one-step search run to its end inside the rule) and a whole
// computer turn at full strength, driven frame by frame with the node budget only.

#include "../tests/vuzadureza/tavrin/position/RandomPosition.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/ServerPlayer.h"
#include "vuzadureza/tavrin/context/Session.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/context/TurnEngine.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/rummi/Roster.h"
#include "vuzadureza/tavrin/server/CurrentServer.h"
#include "vuzadureza/tavrin/thinker/FlightWatch.h"
#include "vuzadureza/tavrin/thinker/HintScreen.h"
#include "vuzadureza/tavrin/thinker/SearchThinker.h"
#include "vuzadureza/tavrin/thinker/Strategy.h"
#include "vuzadureza/tavrin/thinker/Thinking.h"
#include "vuzadureza/tavrin/util/InstalledPort.h"
#include "vuzadureza/tavrin/util/Random.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerSource.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace vuzadureza::tavrin;

// Both benchmarks walk these positions in a ring, so a reported time is a mean over many deals.
// The weights are equal only when the iteration count is a multiple of 24.
constexpr int POSITIONS = 24;

// Accepts the turn engine's calls and does nothing, so a turn or game that ends during a run sets
// off no further work through this port.
class NoEngine final : public context::TurnEngine
{
public:
    void endTurn(const position::Position&) override {}
    void endGame(const position::Position&, const HandPoints&) override {}
    void refillSpares(context::Context&) override {}
};

// Jobs that reach their scheduler through this source advance only when the benchmark calls
// onEnterFrame() and onExitFrame() on the same object.
class FixedScheduler final : public util::zarvogui::SchedulerSource
{
public:
    util::zarvogui::Scheduler scheduler;
    util::zarvogui::Scheduler& currentScheduler() override { return scheduler; }
};

// Seeded mid-game positions, seat 0 opened and in turn.
std::vector<std::unique_ptr<context::Context>> midGames(bool aMustPlay)
{
    // One game type and one session serve all contexts, so a change to either shows in every
    // position.
    auto type = std::make_shared<rummi::GameType>();
    type->setMust(aMustPlay);
    auto session = std::make_shared<context::Session>(1, 1);
    context::Session::SeatMap players;
    for (int seat = 0; seat < 4; ++seat)
    {
        auto player = std::make_shared<context::ServerPlayer>("p", seat + 1, seat);
        // Seats 0, 2 and 3 get bot id 14, among them seat 0, which is in turn. Seat 1 keeps what
        // the constructor gave it.
        if (seat != 1)
        {
            player->setBotId(14);
        }
        players.put(seat, player);
    }
    session->setPlayers(players);
    std::vector<std::unique_ptr<context::Context>> contexts;
    for (int i = 0; i < POSITIONS; ++i)
    {
        auto context = std::make_unique<context::Context>();
        context->setSession(session);
        context->setGameType(type);
        context->setRunning(true);
        // The seed depends only on the index, 100 for the first position and 123 for the last, so
        // each run deals from the same seeds.
        util::Random random(static_cast<std::uint64_t>(100 + i));
        position::testing::RandomPosition::deal(*context, random, {.melds = 10, .minHand = 6, .maxHand = 14});
        // Must follow deal(), because the mark goes on the hand of the dealt position.
        context->position().hand(0).markOpened();
        context->setTurn(0);
        contexts.push_back(std::move(context));
    }
    return contexts;
}

// The positions with the turn engine and the random source every run installs.
struct Table
{
    // Members are built in declaration order, so both ports are installed before midGames() runs,
    // and on destruction the contexts go first, while the ports still stand.
    explicit Table(bool aMustPlay) : contexts(midGames(aMustPlay)) {}

    NoEngine engine;
    util::ScopedPort<context::TurnEngine> scopedEngine{&engine};
    util::Random random{1};
    util::ScopedRandom scopedRandom{random};
    std::vector<std::unique_ptr<context::Context>> contexts;
};

void mustPlayCheck(benchmark::State& aState)
{
    Table table(true);
    auto& contexts = table.contexts;
    std::size_t next = 0;
    double playable = 0;
    for (auto _ : aState)
    {
        // The check is repeated on the same stored contexts, one per iteration.
        playable += thinker::SearchThinker::canPlay(*contexts[next], nullptr) ? 1 : 0;
        next = (next + 1) % contexts.size();
    }
    // kAvgIterations divides the sum by the iterations, so 18 playable positions in a round of 24
    // show as 0.75.
    aState.counters["playable"] = benchmark::Counter(playable, benchmark::Counter::kAvgIterations);
}
// Process CPU time also counts work done on threads other than the benchmark's own.
BENCHMARK(mustPlayCheck)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void fullStrengthTurn(benchmark::State& aState)
{
    Table table(false);
    auto& contexts = table.contexts;
    const rummi::Roster roster;
    server::CurrentServer servers;
    FixedScheduler source;
    auto strategy = thinker::Strategy::create(1);
    std::size_t next = 0;
    for (auto _ : aState)
    {
        context::Context& live = *contexts[next];
        // Built inside the timed loop, so setting up and tearing down the thinker is part of the
        // measured turn.
        thinker::SearchThinker thinker(thinker::SearchThinker::Ports{
            live, servers, roster, source, thinker::FlightWatch::none(), thinker::HintScreen::none()});
        // With the clock out of play, the amount of searching does not depend on how fast the
        // machine is.
        thinker.setTimeLimits(thinker::SearchThinker::TimeLimits::OFF);
        thinker.think(0, live.position(), *strategy, thinker::ThinkingLimits::FULL);
        // think() leaves jobs running, and these frames carry them forward until none is left. The
        // cap of 10000 frames keeps a job that does not finish from hanging the benchmark.
        for (int frame = 0; frame < 10000 && thinker.runningJobs() > 0; ++frame)
        {
            source.scheduler.onEnterFrame();
            source.scheduler.onExitFrame();
        }
        next = (next + 1) % contexts.size();
    }
}
BENCHMARK(fullStrengthTurn)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace
