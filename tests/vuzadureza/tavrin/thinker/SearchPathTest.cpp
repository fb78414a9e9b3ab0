#include "vuzadureza/tavrin/thinker/SearchPath.h"

#include "ThinkerFixture.h"
#include "vuzadureza/tavrin/thinker/Anchor.h"

#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/position/TableMeld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::thinker {
namespace {

using namespace thinker::testing;

class SearchPathTest : public ThinkerFixture
{
protected:
    static PlanStep hand(const std::string& aCards) { return handStep(aCards); }
};

TEST_F(SearchPathTest, AStepWhoseTargetRefusesItsCardsIsRejected)
{
    turn(Rules{}, deal("A5 A6 A7 D2", "B1 B2 B3", ""));
    auto start = root();
    PlanStep step = hand("A5");
    ASSERT_TRUE(step.toMeld({parseCard("B1"), 3, 1}));
    // The run of suit B takes no A5: the card would stay in the move's held meld and
    // leave the game.
    EXPECT_EQ(SearchPath::child(*start, step), nullptr);
    EXPECT_EQ(context.position().hand(0).size(), 4U);

    auto laid = SearchPath::child(*start, hand("A5 A6 A7"));
    ASSERT_NE(laid, nullptr);
    EXPECT_TRUE(laid->isFinished());
    EXPECT_EQ(laid->hand().size(), 1U);
    EXPECT_EQ(laid->depth(), 1);
}

TEST_F(SearchPathTest, CardsLeftInAnInvalidMeldAreLooseAndTheChildIsUnfinished)
{
    turn(Rules{}, deal("C7 C8 D1", "C4 C5 C6", ""));
    auto start = root();
    PlanStep step;
    step.add(CardSource::tableBreak(parseCard("C6"), parseCard("C4")));
    step.add(CardSource::hand(parseCard("C7"), 0));
    step.add(CardSource::hand(parseCard("C8"), 0));
    auto child = SearchPath::child(*start, step);
    ASSERT_NE(child, nullptr);
    EXPECT_FALSE(child->isFinished());
    ASSERT_EQ(child->loose().size(), 2U);
    EXPECT_EQ(*child->loose().get(parseCard("C4")), 1);
    EXPECT_EQ(child->rating(), 0);
    EXPECT_LT(SearchPath::compare(*start, *child), 0);
    EXPECT_EQ(SearchPath::compare(*child, *child), 0);
}

TEST_F(SearchPathTest, AMovedFaceLyingLooseRejectsThePlan)
{
    turn(Rules{}, deal("C3 D1", "C4 C5 C6", ""));
    auto start = root();
    PlanStep step;
    step.add(CardSource::hand(parseCard("C3"), 0));
    step.add(CardSource::tableBreak(parseCard("C4"), parseCard("C4")));
    EXPECT_EQ(SearchPath::child(*start, step), nullptr);
}

TEST_F(SearchPathTest, AHandNotYetOpenedIsNeverFinished)
{
    Rules rules;
    rules.fmin = 30;
    turn(rules, deal("A1 A2 A3 D9", "", ""));
    auto child = SearchPath::child(*root(), hand("A1 A2 A3"));
    ASSERT_NE(child, nullptr);
    EXPECT_FALSE(child->isFinished());
}

TEST_F(SearchPathTest, EquallyRatedPlansGoByTheHandTheyLeaveWhenTheStrategyPrefersLaying)
{
    // Every strategy plays these plans at rating 1. Those that never hold cards back
    // (the default, 0 and 2) put first the plan that leaves fewer cards, then fewer
    // points; the others leave equal plans in the order found.
    struct Case
    {
        int strategy;
        bool byHand;
    };
    const Case cases[] = {{Strategy::DEFAULT_INDEX, true}, {0, true}, {1, false}, {2, true},
                          {3, false},                      {4, false}, {5, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.strategy);
        turn(Rules{}, deal("A1 A2 A3 B5 B6 B7 B8 C11 C12 C13 D9"));
        job.custom = c.strategy < 0 ? std::make_unique<Strategy>() : Strategy::create(c.strategy);
        auto start = root();
        auto three = SearchPath::child(*start, hand("A1 A2 A3"));
        auto four = SearchPath::child(*start, hand("B5 B6 B7 B8"));
        auto court = SearchPath::child(*start, hand("C11 C12 C13"));
        ASSERT_TRUE(three && four && court);
        ASSERT_TRUE(three->isFinished() && four->isFinished() && court->isFinished());
        ASSERT_EQ(three->rating(), four->rating());
        ASSERT_EQ(three->rating(), court->rating());
        EXPECT_EQ(SearchPath::compare(*four, *three) < 0, c.byHand);
        EXPECT_EQ(SearchPath::compare(*court, *three) < 0, c.byHand);
        if (!c.byHand)
        {
            EXPECT_EQ(SearchPath::compare(*four, *three), 0);
        }
        EXPECT_GT(SearchPath::compare(*three, *four), c.byHand ? 0 : -1);
    }
}

TEST_F(SearchPathTest, TheStateKeyTellsPositionsApartButNotTheOrderOfSteps)
{
    turn(Rules{}, deal("B1 B2 B3 C9 C10 C11 C7 C8 D1", "B5 C5 D5 A5 | A6 A7 A8 | C4 C5+ C6", ""));
    auto start = root();
    PlanStep breaking;
    breaking.add(CardSource::tableBreak(parseCard("C6"), parseCard("C4")));
    breaking.add(CardSource::hand(parseCard("C7"), 0));
    breaking.add(CardSource::hand(parseCard("C8"), 0));
    const auto then = [](const std::unique_ptr<SearchPath>& aPath, const PlanStep& aStep) {
        EXPECT_NE(aPath, nullptr);
        return aPath ? SearchPath::child(*aPath, aStep) : nullptr;
    };
    const auto table = [](const std::unique_ptr<SearchPath>& aPath) {
        std::vector<std::string> melds = aPath->context().position().tabletop().serialize();
        std::sort(melds.begin(), melds.end());
        return melds;
    };

    // Two melds laid in either order: one position.
    auto low = SearchPath::child(*start, hand("B1 B2 B3"));
    auto lowHigh = then(low, hand("C9 C10 C11"));
    auto highLow = then(SearchPath::child(*start, hand("C9 C10 C11")), hand("B1 B2 B3"));
    ASSERT_TRUE(lowHigh && highLow);
    EXPECT_EQ(lowHigh->stateKey(), highLow->stateKey());

    // The same position with the run's cards loose since another depth.
    auto brokenFirst = then(SearchPath::child(*start, breaking), hand("B1 B2 B3"));
    auto brokenLater = then(low, breaking);
    ASSERT_TRUE(brokenFirst && brokenLater);
    ASSERT_EQ(brokenFirst->loose().size(), 2U);
    ASSERT_EQ(table(brokenFirst), table(brokenLater));
    ASSERT_EQ(brokenFirst->hand().serialize(), brokenLater->hand().serialize());
    EXPECT_NE(brokenFirst->stateKey(), brokenLater->stateKey());

    // The same position after the set of fives lent its A5 to the run and took it
    // back: the plan has moved A5.
    PlanStep lend;
    lend.add(CardSource::tableSpare(parseCard("A5"), parseCard("B5")));
    ASSERT_TRUE(lend.toMeld({parseCard("A6"), 0, 1}));
    auto lent = then(low, lend);
    ASSERT_NE(lent, nullptr);
    position::TableMeld* fives = lent->context().position().tabletop().meldOf(parseCard("B5"));
    ASSERT_NE(fives, nullptr);
    PlanStep giveBack;
    giveBack.add(CardSource::tableSpare(parseCard("A5"), parseCard("A5")));
    ASSERT_TRUE(giveBack.toMeld({parseCard("B5"), fives->positionsFor(parseCard("A5")).front(), 1}));
    auto back = then(lent, giveBack);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(table(back), table(low));
    EXPECT_NE(back->stateKey(), low->stateKey());
}

TEST_F(SearchPathTest, AStepThatFailsIsRethrownInAReleaseBuild)
{
    // A damaged game type whose aces rule names no run kind: the run cannot be laid.
    turn(Rules{}, deal("A1 A2 A3 D9"));
    auto damaged = std::make_shared<rummi::GameType>(context.gameType());
    damaged->setAces("sideways");
    context.setGameType(damaged);
    auto start = root();
#ifdef NDEBUG
    // The job catches it and gives the turn up; the search never goes on from a
    // step that half happened.
    EXPECT_THROW(SearchPath::child(*start, hand("A1 A2 A3")), std::exception);
#else
    // A debug build logs it and goes on, so that the search shows what follows.
    EXPECT_NO_THROW(SearchPath::child(*start, hand("A1 A2 A3")));
#endif
}

} // namespace
} // namespace vuzadureza::tavrin::thinker
