#include "vuzadureza/tavrin/thinker/Thinking.h"

#include "JobFixture.h"
#include "vuzadureza/tavrin/meld/SimpleMeld.h"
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

class ThinkingTest : public JobFixture
{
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

// The job started last, to be stepped phase by phase.
Thinking& lastJob(SearchThinker& aThinker)
{
    return *aThinker.jobs().back();
}

// Runs phases of a job, one per call of its slice (the clock stands still), until
// aPhase has run aTimes times or the job is done; answers whether it got there.
bool runUntilAfter(Thinking& aJob, int aPhase, int aTimes = 1)
{
    for (int guard = 0; guard < 10000 && !aJob.isDone(); ++guard)
    {
        const int before = aJob.phase();
        aJob.slice(util::Clock::current().millis());
        if (before == aPhase && --aTimes == 0)
        {
            return true;
        }
    }
    return false;
}

TEST_F(ThinkingTest, TheSearchTimeIsFourSecondsWhileTheTurnCanGoOnWithADraw)
{
    struct Case
    {
        const char* name;
        bool must;
        int more;
        int level;
        double seconds;
    };
    const Case cases[] = {
        {"draws left", false, 2, 4, Thinking::SHORT_SEARCH_SECONDS},
        {"the last draw ends the turn", false, 1, 4, 6},
        {"must rule", true, 2, 9, 9},
    };
    thinker.setTimeLimits(SearchThinker::TimeLimits::ON);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Rules rules;
        rules.must = c.must;
        rules.more = c.more;
        turn(rules, deal("A1 A2 A3 D9", "", "D1+ D2+"));
        thinker.think(0, context.position(), *strategy, ThinkingLimits(c.level, 0));
        ASSERT_TRUE(runUntilAfter(lastJob(thinker), Thinking::SEARCH));
        EXPECT_EQ(lastJob(thinker).phase(), Thinking::SELECT);
        EXPECT_DOUBLE_EQ(lastJob(thinker).searchSecondsLeft(), c.seconds);
    }
}

TEST_F(ThinkingTest, ASearchPastItsTimeStopsOnlyWhenTheTurnCanGoOn)
{
    // The hand can never reach the opening, so the search runs until its open list
    // dries up or its time runs out; half a second passes at every clock reading.
    struct Case
    {
        const char* name;
        bool must;
        bool stopped;
    };
    const Case cases[] = {{"a draw is allowed", false, true}, {"no draw and no fallback", true, false}};
    context::testing::ScriptedOracle oracle;
    oracle.answer = true;
    util::ScopedPort<context::MustPlayOracle> scopedOracle(&oracle);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Rules rules;
        rules.fmin = 30;
        rules.must = c.must;
        rules.more = 999;
        const Deal cards = deal("A1 A2 A3 B1 B2 B3 C1 C2 C3 D1 D2 D3", "", "D1+ D2+");
        int expansions[2] = {0, 0};
        for (const bool timed : {false, true})
        {
            TickingClock ticking(500);
            util::ScopedClock scopedTicking(ticking);
            thinker.setTimeLimits(timed ? SearchThinker::TimeLimits::ON : SearchThinker::TimeLimits::OFF);
            turn(rules, cards);
            thinker.think(0, context.position(), *strategy, ThinkingLimits(4, 0));
            runUntilAfter(lastJob(thinker), Thinking::PLAY_BEST);
            expansions[timed ? 1 : 0] = lastJob(thinker).counts().expansions;
        }
        EXPECT_GT(expansions[0], 40);
        if (c.stopped)
        {
            EXPECT_LT(expansions[1], 10);
        }
        else
        {
            EXPECT_EQ(expansions[1], expansions[0]);
        }
    }
}

TEST_F(ThinkingTest, AnEndOfTurnTheRefereeRefusesGivesTheTurnUp)
{
    // After the last draw the job ends the turn. Should the referee then refuse (here
    // a meld of one card lies on the table), the job gives the turn up instead of
    // leaving it open.
    turn(Rules{}, deal("A1 C5 D9"));
    ErrorLog logged;
    think();
    Thinking& running = lastJob(thinker);
    for (int guard = 0; guard < 100 && running.phase() != Thinking::END_TURN; ++guard)
    {
        running.slice(clock.millis());
    }
    ASSERT_EQ(running.phase(), Thinking::END_TURN);
    EXPECT_EQ(running.counts().draws, 1);
    const cards::CardId* lone[] = {parseCard("C5")};
    running.context().position().tabletop().lay(meld::SimpleMeld(running.context(), lone));
    running.slice(clock.millis());
    EXPECT_TRUE(running.isDone());
    EXPECT_EQ(engine.turns.size(), 1U);
    ASSERT_EQ(logged.errors.size(), 1U);
    EXPECT_NE(logged.errors.front().find("did not end the turn"), std::string::npos);
}

TEST_F(ThinkingTest, ASearchKeepsTheBestFallbacksAndCutsTheOpenListToTheBudget)
{
    // Seat 0 holds fewer cards than every other seat: strategy 4 rejects all its
    // plans, and before it has laid the must rule keeps each as a fallback.
    Rules must;
    must.must = true;
    must.more = 999;
    turn(must, Deal{{"A1 A2 A3 A4 A5 A6 A7 A8 A9", "B1 B2 B3 B4 B5 B6 B7 B8 B9 B10", "C1 C2 C3 C4 C5 C6 C7 C8 C9 C10",
                      "D1 D2 D3 D4 D5 D6 D7 D8 D9 D10"},
                     "", "D1+ D2+", "", "", true});
    thinker.think(0, context.position(), *fuzzy, ThinkingLimits::FULL);
    ASSERT_TRUE(runUntilAfter(lastJob(thinker), Thinking::MERGE));
    EXPECT_EQ(lastJob(thinker).fallbacks().size(), Thinking::MAX_FALLBACKS);

    // No one meld reaches the opening, so no plan of one step is finished: level 1
    // keeps 52 - 1 of the many children.
    Rules opening;
    opening.fmin = 30;
    turn(opening, deal("A1 A2 A3 A4 A5 A6 B1 B2 B3 B4 B5 B6 C1 C2 C3 C4 C5 C6 D1 D2 D3 D4 D5 D6"));
    thinker.think(0, context.position(), *strategy, ThinkingLimits(1, 0));
    ASSERT_TRUE(runUntilAfter(lastJob(thinker), Thinking::MERGE));
    EXPECT_GT(lastJob(thinker).counts().children, 51);
    EXPECT_EQ(lastJob(thinker).open().size(), 51U);
}

TEST_F(ThinkingTest, EqualFallbacksGoByPathOrder)
{
    turn(Rules{}, deal("A1 A2 A3 C7 C8 D1", "C4 C5 C6"));
    auto start = root();
    const PlanStep laid = handStep("A1 A2 A3");
    PlanStep broken;
    broken.add(CardSource::tableBreak(parseCard("C6"), parseCard("C4")));
    broken.add(CardSource::hand(parseCard("C7"), 0));
    broken.add(CardSource::hand(parseCard("C8"), 0));
    auto finished = SearchPath::childWithRating(*start, laid, 1);
    auto loose = SearchPath::childWithRating(*start, broken, 1);
    ASSERT_TRUE(finished && loose);
    ASSERT_TRUE(finished->isFinished());
    ASSERT_FALSE(loose->isFinished());
    EXPECT_TRUE(Thinking::fallbackFirst(*finished, *loose));
    EXPECT_FALSE(Thinking::fallbackFirst(*loose, *finished));
    auto better = SearchPath::childWithRating(*start, broken, 2);
    EXPECT_TRUE(Thinking::fallbackFirst(*better, *finished));
}

TEST_F(ThinkingTest, ATurnPlaysAtMostItsBoundOfPlans)
{
    EXPECT_EQ(Thinking::MAX_PLANS_PER_TURN, 64);
    // Strategy 3 plays each run as its own plan; one that prefers laying would lay
    // all three in one plan.
    turn(Rules{}, deal("A1 A2 A3 B5 B6 B7 C9 C10 C11 D2"));
    std::unique_ptr<Strategy> holding = Strategy::create(3);
    thinker.think(0, context.position(), *holding, ThinkingLimits::FULL);
    lastJob(thinker).setMaxPlans(2);
    frames(10);
    EXPECT_TRUE(job().isDone());
    EXPECT_EQ(job().counts().plans, 2);
    EXPECT_EQ(job().context().position().hand(0).size(), 4U);
    EXPECT_EQ(engine.turns.size(), 1U);
}

// Fails on one move, counted from 1, and takes the others.
class FailingOnceServer final : public server::NullGameServer
{
public:
    explicit FailingOnceServer(int aFailing) : mFailing(aFailing) {}
    int moves = 0;
    void move(std::shared_ptr<server::Move> /*aMove*/, server::Echo /*aEcho*/) override
    {
        if (++moves == mFailing)
        {
            throw std::runtime_error("the connection dropped");
        }
    }

private:
    int mFailing;
};

TEST_F(ThinkingTest, AMoveFailingHalfWayThroughAPlanLeavesNoLooseCard)
{
    // The only plan takes C6 out of the run for a set, leaving C4 C5 loose, then
    // makes them a run with the spare C3 of the set of threes.
    for (const int failing : {1, 2})
    {
        SCOPED_TRACE(failing);
        FailingOnceServer& server = servers.setServer(std::make_unique<FailingOnceServer>(failing));
        turn(Rules{}, deal("A6 B6 D1 D9", "C4 C5 C6 | A3 B3 C3 D3"));
        ErrorLog logged;
        think();
        frames(10);
        EXPECT_TRUE(job().isDone());
        EXPECT_EQ(server.moves, failing);
        EXPECT_EQ(engine.turns.size(), 1U);
        const position::Position& handedIn = job().context().position();
        EXPECT_TRUE(handedIn.tabletop().allComplete()) << handedIn.tabletop().serialize().front();
        EXPECT_EQ(handedIn.hand(0).size(), 2U);
        engine.turns.clear();
    }
}

TEST_F(ThinkingTest, AStrategyThatPrefersLayingPlaysThePlanThatLeavesTheSmallerHand)
{
    // One step lays a card and is found first: D12 onto the run, or C7 onto the run.
    // A better plan lays two: in one step the set B11 C11 D11 with the run's last
    // card; in two steps the set A6 B6 C6 out of the run and the run C3 C4 C5 with the
    // set's spare C3. A strategy that holds cards back plays the first plan found.
    struct Case
    {
        const char* hand;
        const char* table;
        int strategy;
        std::size_t left;
    };
    const Case cases[] = {
        {"B11 C11 D12", "D8 D9 D10 D11", 2, 1},
        {"B11 C11 D12", "D8 D9 D10 D11", 3, 2},
        {"A6 B6 C7 D1 D9", "C4 C5 C6 | A3 B3 C3 D3", 2, 3},
        {"A6 B6 C7 D1 D9", "C4 C5 C6 | A3 B3 C3 D3", 3, 4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.hand) + " / " + std::to_string(c.strategy));
        turn(Rules{}, deal(c.hand, c.table));
        std::unique_ptr<Strategy> chosen = Strategy::create(c.strategy);
        thinker.think(0, context.position(), *chosen, ThinkingLimits::FULL);
        frames(10);
        EXPECT_TRUE(job().isDone());
        EXPECT_EQ(job().context().position().hand(0).size(), c.left);
    }
}

TEST_F(ThinkingTest, AStrategyThatPrefersLayingGrowsItsFinishedPlansIntoOne)
{
    // Three runs: a strategy that prefers laying grows its finished plans once nothing
    // unfinished is left and lays all three in one plan; strategy 3 plays the first
    // finished plan of each search. A finished plan that grows into nothing is still
    // played.
    struct Case
    {
        const char* hand;
        int strategy;
        int plans;
    };
    const char* const three = "A1 A2 A3 B5 B6 B7 C9 C10 C11 D2";
    const Case cases[] = {{three, 2, 1}, {three, Strategy::DEFAULT_INDEX, 1}, {three, 3, 3}, {"A1 A2 A3 D2", 2, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.hand) + " / " + std::to_string(c.strategy));
        turn(Rules{}, deal(c.hand, "C4 C5 C6"));
        std::unique_ptr<Strategy> chosen =
            c.strategy < 0 ? std::make_unique<Strategy>() : Strategy::create(c.strategy);
        thinker.think(0, context.position(), *chosen, ThinkingLimits::FULL);
        frames(10);
        EXPECT_TRUE(job().isDone());
        EXPECT_EQ(job().counts().plans, c.plans);
        EXPECT_EQ(job().counts().draws, 0);
        EXPECT_EQ(job().context().position().hand(0).size(), 1U);
    }
}

TEST_F(ThinkingTest, ASearchExpandsEachPositionOnce)
{
    // Short of the opening's points every plan stays open. The three runs can be laid
    // in any order, yet there are only eight positions: the root, each run, each pair
    // and all three.
    Rules opening;
    opening.fmin = 60;
    turn(opening, deal("A1 A2 A3 B5 B6 B7 C9 C10 C11 D2"));
    think();
    ASSERT_TRUE(runUntilAfter(lastJob(thinker), Thinking::PLAY_BEST));
    EXPECT_EQ(lastJob(thinker).searchExpansions(), 8);
    EXPECT_EQ(lastJob(thinker).counts().plans, 0);
}

} // namespace
} // namespace vuzadureza::tavrin::thinker
