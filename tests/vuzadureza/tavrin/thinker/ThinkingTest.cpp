#include "vuzadureza/tavrin/thinker/Thinking.h"

#include "ThinkerFixture.h"
#include "vuzadureza/tavrin/position/RandomPosition.h"
#include "vuzadureza/tavrin/rummi/Roster.h"
#include "vuzadureza/tavrin/server/CurrentServer.h"
#include "vuzadureza/tavrin/server/NullGameServer.h"
#include "vuzadureza/tavrin/thinker/Bot.h"
#include "vuzadureza/tavrin/thinker/CanPlayOracle.h"
#include "vuzadureza/tavrin/thinker/FlightWatch.h"
#include "vuzadureza/tavrin/thinker/HintScreen.h"
#include "vuzadureza/tavrin/thinker/SearchThinker.h"
#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/Log.h"
#include "vuzadureza/tavrin/util/Random.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerSource.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::thinker {
namespace {

using namespace thinker::testing;
using util::zarvogui::Scheduler;
using util::zarvogui::SchedulerQueue;

// A clock that moves one millisecond every time it is read, so a slice meets its
// deadline after a known amount of work.
class TickingClock final : public util::Clock
{
public:
    std::int64_t millis() const override { return ++mMillis; }
    std::int64_t wallMillis() const override { return mMillis; }

private:
    mutable std::int64_t mMillis = 0;
};

class Flights final : public FlightWatch
{
public:
    bool flying = false;
    bool cardsFlying() const override { return flying; }
};

class Hints final : public HintScreen
{
public:
    std::vector<std::vector<const cards::CardId*>> shown;
    int stops = 0;
    bool blocked = false;
    bool thinking = false;

    void startHint(cards::CardSpan aCards) override { shown.emplace_back(aCards.begin(), aCards.end()); }
    void stopHint() override { ++stops; }
    void setInputBlocked(bool aBlocked) override { blocked = aBlocked; }
    void setThinking(bool aThinking) override { thinking = aThinking; }
};

// The error lines logged while it lives.
class ErrorLog
{
public:
    ErrorLog()
        : mPrevious(util::Log::setSink([this](util::Log::Level aLevel, std::string_view aText) {
              if (aLevel == util::Log::Level::ERROR)
              {
                  errors.emplace_back(aText);
              }
          }))
    {
    }
    ~ErrorLog() { util::Log::setSink(mPrevious); }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    std::vector<std::string> errors;

private:
    util::Log::Sink mPrevious;
};

class ThinkingTest : public ThinkerFixture, public util::zarvogui::SchedulerSource
{
protected:
    ThinkingTest() { thinker.setTimeLimits(SearchThinker::TimeLimits::OFF); }

    Scheduler& currentScheduler() override { return scheduler; }

    // Frames of the scheduler; with the fixture's clock standing still, a slice
    // works until its job is done or waits.
    void frames(int aCount)
    {
        for (int i = 0; i < aCount; ++i)
        {
            scheduler.onEnterFrame();
            scheduler.onExitFrame();
        }
    }

    // Seat 0's turn with strategy 2 at full strength.
    void think()
    {
        thinker.think(0, context.position(), *strategy, ThinkingLimits::FULL);
    }

    const Thinking& job() const
    {
        if (thinker.jobs().empty())
        {
            throw std::logic_error("no job was started");
        }
        return *thinker.jobs().back();
    }

    util::ManualClock clock;
    util::ScopedClock scopedClock{clock};
    context::testing::RecordingEngine engine;
    util::ScopedPort<context::TurnEngine> scopedEngine{&engine};
    util::Random random{21};
    util::ScopedRandom scopedRandom{random};
    Scheduler scheduler;
    server::CurrentServer servers;
    rummi::Roster roster;
    Flights flights;
    Hints hints;
    SearchThinker thinker{SearchThinker::Ports{context, servers, roster, *this, flights, hints}};
    std::unique_ptr<Strategy> strategy = Strategy::create(2);
    // A strategy that draws random numbers in its judgement.
    std::unique_ptr<Strategy> fuzzy = Strategy::create(4);
};

TEST_F(ThinkingTest, SlicesAtSixtyFramesASecondEndAtTheirDeadline)
{
    EXPECT_EQ(Scheduler::taskSlice(60, 1), 16);
    EXPECT_EQ(Scheduler::taskSlice(60, 2), 8);
    EXPECT_EQ(Scheduler::taskSlice(60, 3), 5);

    TickingClock ticking;
    util::ScopedClock scopedTicking(ticking);
    turn(Rules{}, deal("A1 A2 A3 A4 B7 C7 D7 B11 B12 B13 C2 D5", "", "D1+ D2+ D3+"));
    think();
    ASSERT_EQ(thinker.runningJobs(), 1U);
    // The job joins the scheduler's tasks once a whole frame has passed.
    frames(1);
    EXPECT_EQ(job().counts().slices, 0);
    frames(1);
    EXPECT_EQ(job().counts().slices, 1);
    EXPECT_EQ(scheduler.size(SchedulerQueue::TASKS), 1U);
    frames(200);
    EXPECT_TRUE(job().isDone());
    EXPECT_GT(job().counts().slices, 1);
    EXPECT_EQ(engine.turns.size(), 1U);
}

TEST_F(ThinkingTest, CancelAllStopsAJobStartedInTheSameFrame)
{
    turn(Rules{}, deal("A1 A2 A3 D9", "", "D1+ D2+"));
    think();
    thinker.cancelAll();
    frames(5);
    EXPECT_EQ(thinker.runningJobs(), 0U);
    EXPECT_EQ(scheduler.size(SchedulerQueue::TASKS), 0U);
    EXPECT_TRUE(engine.turns.empty());
}

TEST_F(ThinkingTest, NoSearchWorkWhileCardsFly)
{
    turn(Rules{}, deal("A1 A2 A3 D9", "", "D1+ D2+"));
    think();
    flights.flying = true;
    frames(10);
    EXPECT_EQ(job().phase(), Thinking::SELECT);
    EXPECT_EQ(job().counts().expansions, 0);
    EXPECT_EQ(job().counts().slices, 9);
    flights.flying = false;
    frames(2);
    EXPECT_TRUE(job().isDone());
    EXPECT_EQ(job().counts().plans, 1);
}

TEST_F(ThinkingTest, ASeededSearchRepeatsItsPlanAndExpansions)
{
    struct Outcome
    {
        std::vector<std::string> table;
        std::string hand;
        int expansions;
        int children;
    };
    auto run = [this] {
        util::Random seeded(77);
        util::ScopedRandom scoped(seeded);
        play(Rules{}, Deal{});
        position::testing::RandomPosition::deal(context, seeded);
        context.position().hand(0).markOpened();
        context.setTurn(0);
        thinker.think(0, context.position(), *fuzzy, ThinkingLimits::FULL);
        frames(50);
        EXPECT_EQ(thinker.jobs().size(), 1U);
        const Thinking& done = job();
        return Outcome{done.context().position().tabletop().serialize(), done.context().position().hand(0).serialize(),
                       done.counts().expansions, done.counts().children};
    };
    const Outcome first = run();
    const Outcome second = run();
    EXPECT_GT(first.expansions, 1);
    EXPECT_EQ(first.table, second.table);
    EXPECT_EQ(first.hand, second.hand);
    EXPECT_EQ(first.expansions, second.expansions);
    EXPECT_EQ(first.children, second.children);
}

TEST_F(ThinkingTest, ATurnWithNoWayOnIsGivenUpThroughTheReferee)
{
    // Must-play says the seat can play, but nothing it holds fits: no draw is
    // allowed and the turn cannot end by the rules.
    context::testing::ScriptedOracle oracle;
    oracle.answer = true;
    util::ScopedPort<context::MustPlayOracle> scopedOracle(&oracle);
    Rules rules;
    rules.must = true;
    rules.more = 999;
    turn(rules, deal("A1 C5 D9", "", "D1+ D2+"));
    ErrorLog logged;
    const std::vector<std::string>& errors = logged.errors;
    think();
    frames(5);
    EXPECT_TRUE(job().isDone());
    EXPECT_EQ(engine.turns.size(), 1U);
    ASSERT_EQ(errors.size(), 1U);
}

// A game server that fails on every move it is sent.
class FailingServer final : public server::NullGameServer
{
public:
    int moves = 0;
    void move(std::shared_ptr<server::Move> /*aMove*/, server::Echo /*aEcho*/) override
    {
        ++moves;
        throw std::runtime_error("the table is gone");
    }
};

TEST_F(ThinkingTest, AFailingPlayGivesTheTurnUpOnceThroughTheReferee)
{
    FailingServer& failing = servers.setServer(std::make_unique<FailingServer>());
    turn(Rules{}, deal("A1 A2 A3 D9", "", "D1+ D2+"));
    ErrorLog logged;
    const std::vector<std::string>& errors = logged.errors;
    think();
    frames(10);
    EXPECT_TRUE(job().isDone());
    // The first failing move ends the job: no retry, one error, one turn given up.
    EXPECT_EQ(failing.moves, 1);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors.front().find("the table is gone"), std::string::npos);
    EXPECT_EQ(engine.turns.size(), 1U);
}

TEST_F(ThinkingTest, ParkingNeverTakesTheLastCard)
{
    struct Case
    {
        const char* hand;
        int parked;
    };
    const Case cases[] = {{"A1 A2 A3 B9", 0}, {"A1 A2 A3 B9 C5", 1}, {"A1 A2 A3 B9 C5 D11", 2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.hand);
        Rules rules;
        rules.spare = true;
        turn(rules, deal(c.hand, "", "D1+ D2+"));
        think();
        frames(5);
        const position::Position& position = job().context().position();
        const int parked = (position.spare(0).isEmpty() ? 0 : 1) + (position.spare(1).isEmpty() ? 0 : 1);
        EXPECT_EQ(parked, c.parked);
        // The run is laid, one card per empty slot is parked, the last card stays.
        EXPECT_EQ(position.hand(0).size(), 1U);
    }
}

TEST_F(ThinkingTest, AHintLightsThePlanOrTheStock)
{
    turn(Rules{}, deal("A1 A2 A3 D9", "", "D1+"));
    thinker.hint();
    EXPECT_TRUE(hints.blocked);
    EXPECT_TRUE(hints.thinking);
    frames(5);
    ASSERT_EQ(hints.shown.size(), 1U);
    EXPECT_EQ(hints.shown[0].size(), 3U);
    EXPECT_FALSE(hints.blocked);
    EXPECT_FALSE(hints.thinking);

    turn(Rules{}, deal("A1 C5 D9", "", "D1+"));
    thinker.hint();
    frames(5);
    ASSERT_EQ(hints.shown.size(), 2U);
    EXPECT_TRUE(hints.shown[1].empty());
}

TEST_F(ThinkingTest, TheMustPlayCheckFindsOneStepPlans)
{
    turn(Rules{}, deal("A1 A2 C5 D9", "A3 A4 A5", "D1+"));
    EXPECT_TRUE(SearchThinker::canPlay(context, nullptr));
    turn(Rules{}, deal("A1 C5 D9", "B3 B4 B5", "D1+"));
    EXPECT_FALSE(SearchThinker::canPlay(context, nullptr));
    EXPECT_TRUE(SearchThinker::canPlay(context, parseCard("B6")));
    EXPECT_EQ(context.position().hand(0).size(), 3U);
}

TEST_F(ThinkingTest, DuplicatesAreTradedOnlyBetweenComputerSeats)
{
    struct Case
    {
        const char* human;
        bool traded;
    };
    // Seat 0 is the human's; seats 1 and 2 hold a duplicate each.
    const Case cases[] = {{"A1 B2", true}, {"A1 A1+", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.human);
        Rules rules;
        rules.trade = true;
        turn(rules, Deal{{c.human, "C5 C5+ D9", "B8 B8+ A12", "D13"}, "", "D1+ D2+", "", "", true});
        thinker.think(1, context.position(), *strategy, ThinkingLimits::FULL);
        frames(5);
        const position::Position& position = job().context().position();
        EXPECT_EQ(position.hand(1).hasDuplicates(position::Hand::Jokers::EXCLUDED), !c.traded);
        EXPECT_EQ(position.hand(2).hasDuplicates(position::Hand::Jokers::EXCLUDED), !c.traded);
        EXPECT_EQ(position.hand(0).size(), 2U);
    }
}

TEST_F(ThinkingTest, UnderTheMustRuleARejectedPlanIsPlayedAsAFallback)
{
    // Strategy 4 rejects every plan of a seat holding fewer cards than all others
    // (while those hold fewer than 22); before the seat has laid, the must rule
    // keeps such a plan as a fallback and plays it.
    CanPlayOracle oracle;
    util::ScopedPort<context::MustPlayOracle> scopedOracle(&oracle);
    struct Case
    {
        bool must;
        std::size_t hand;
    };
    const Case cases[] = {{true, 1}, {false, 5}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.must);
        Rules rules;
        rules.must = c.must;
        turn(rules, Deal{{"A1 A2 A3 D9", "B1 B3 B5 B7 B9 B11", "C1 C3 C5 C7 C9 C11", "D1 D3 D5 D7 D11 D13"},
                         "", "D2+ D4+", "", "", true});
        thinker.think(0, context.position(), *fuzzy, ThinkingLimits::FULL);
        frames(5);
        EXPECT_TRUE(job().isDone());
        EXPECT_EQ(job().context().position().hand(0).size(), c.hand);
        EXPECT_EQ(engine.turns.size(), 1U);
        engine.turns.clear();
    }
}

TEST_F(ThinkingTest, ATurnStartsWhileTheLiveGameIsBetweenTurns)
{
    // The server starts the next turn from inside the end of the last one, when the
    // live game has no seat in turn; with bound table jokers the turn must still
    // start on the handed-in position.
    Rules rules;
    rules.jokers = {"yes", "repl"};
    play(rules, deal("A1 A2 A3 D9", "B4 J0 B6", "D1+ D2+"));
    context.setTurn(-1);
    think();
    frames(5);
    EXPECT_TRUE(job().isDone());
    EXPECT_EQ(job().context().position().hand(0).size(), 1U);
    EXPECT_EQ(engine.turns.size(), 1U);
}

} // namespace
} // namespace vuzadureza::tavrin::thinker
