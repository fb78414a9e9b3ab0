#include "vuzadureza/tavrin/thinker/Strategy.h"

#include "vuzadureza/tavrin/util/Random.h"

#include <gtest/gtest.h>

#include <memory>

namespace vuzadureza::tavrin::thinker {
namespace {

std::unique_ptr<Strategy> make(int aIndex)
{
    return aIndex < 0 ? std::make_unique<Strategy>() : Strategy::create(aIndex);
}

TEST(StrategyTest, EveryStrategyPlaysAGoingOutPlanAtRating1000)
{
    PlanValues out;
    out.handBefore = 3;
    out.handAfter = 0;
    out.moved = 3;
    // Values that would make every strategy reject or hold otherwise.
    out.minOpponent = 10;
    out.maxOpponent = 30;
    out.freeJokersAfter = 1;
    for (int index = -1; index < Strategy::COUNT; ++index)
    {
        SCOPED_TRACE(index);
        auto strategy = make(index);
        strategy->judgePlan(out);
        EXPECT_EQ(strategy->action(), Strategy::PLAY);
        EXPECT_EQ(strategy->rating(), 1000);
    }
}

// Strategy 1 judged into a given action: PLAY, REJECT or HOLD straight from its
// tests, FALLBACK and HOLD_FALLBACK through one must-play adjustment.
std::unique_ptr<Strategy> judgedInto(int aAction)
{
    auto strategy = Strategy::create(1);
    PlanValues values;
    values.handBefore = 10;
    values.handAfter = 8;
    values.minOpponent = 5;
    values.maxOpponent = 12;
    values.notLaid = true;
    if (aAction == Strategy::REJECT || aAction == Strategy::FALLBACK)
    {
        values.maxOpponent = 25;
    }
    if (aAction == Strategy::HOLD || aAction == Strategy::HOLD_FALLBACK)
    {
        values.freeJokersAfter = 1;
    }
    strategy->judgePlan(values);
    if (aAction == Strategy::FALLBACK || aAction == Strategy::HOLD_FALLBACK)
    {
        strategy->applyMustPlay();
    }
    return strategy;
}

TEST(StrategyTest, MustPlayTurnsDropsIntoFallbacks)
{
    struct Case
    {
        int before;
        int after;
    };
    const Case cases[] = {
        {Strategy::PLAY, Strategy::PLAY},
        {Strategy::REJECT, Strategy::FALLBACK},
        {Strategy::FALLBACK, Strategy::FALLBACK},
        {Strategy::HOLD, Strategy::HOLD_FALLBACK},
        {Strategy::HOLD_FALLBACK, Strategy::HOLD_FALLBACK},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.before);
        auto strategy = judgedInto(c.before);
        ASSERT_EQ(strategy->action(), c.before);
        strategy->applyMustPlay();
        EXPECT_EQ(strategy->action(), c.after);
    }
}

TEST(StrategyTest, SmallestHandRulesOfStrategiesZeroAndFour)
{
    PlanValues values;
    values.handBefore = 10;
    values.handAfter = 9;
    values.naturals = 1;
    struct Case
    {
        int index;
        int minOpponent;
        int action;
    };
    const Case cases[] = {
        {0, 23, Strategy::REJECT}, {0, 22, Strategy::PLAY}, {0, 9, Strategy::PLAY},
        {4, 21, Strategy::REJECT}, {4, 22, Strategy::PLAY}, {4, 9, Strategy::PLAY},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.index << " " << c.minOpponent);
        auto strategy = Strategy::create(c.index);
        values.minOpponent = c.minOpponent;
        values.notLaid = true;
        strategy->judgePlan(values);
        EXPECT_EQ(strategy->action(), c.action);
    }
}

TEST(StrategyTest, JokerFacesAreKeptExceptByStrategyTwo)
{
    CardValues joker;
    joker.joker = true;
    CardValues swap;
    swap.replacesJoker = true;
    for (int index = 0; index < Strategy::COUNT; ++index)
    {
        SCOPED_TRACE(index);
        auto strategy = Strategy::create(index);
        if (index == 2)
        {
            EXPECT_EQ(strategy->rateCard(joker), 1);
            EXPECT_EQ(strategy->rateCard(swap), 3);
        }
        else
        {
            EXPECT_LT(strategy->rateCard(joker), 0);
            EXPECT_LT(strategy->rateCard(swap), 0);
        }
    }
    CardValues partner;
    partner.hasPartner = true;
    const double rating = Strategy::create(4)->rateCard(partner);
    EXPECT_GE(rating, -10);
    EXPECT_LE(rating, -7);
}

TEST(StrategyTest, FuzzAddsAnAbsoluteNoise)
{
    util::Random random(5);
    util::ScopedRandom scoped(random);
    for (int i = 0; i < 200; ++i)
    {
        const double value = Strategy::fuzz(8, 0.5);
        EXPECT_GE(value, 4);
        EXPECT_LT(value, 5);
    }
}

} // namespace
} // namespace vuzadureza::tavrin::thinker
