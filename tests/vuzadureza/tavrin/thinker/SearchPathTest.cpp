#include "vuzadureza/tavrin/thinker/SearchPath.h"

#include "ThinkerFixture.h"
#include "vuzadureza/tavrin/thinker/Anchor.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::thinker {
namespace {

using namespace thinker::testing;

class SearchPathTest : public ThinkerFixture
{
protected:
    PlanStep hand(const std::string& aCards)
    {
        PlanStep step;
        for (const cards::CardId* card : parseCards(aCards))
        {
            step.add(CardSource::hand(card, 0));
        }
        return step;
    }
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

} // namespace
} // namespace vuzadureza::tavrin::thinker
