/*
 * Checks the search limits derived from a thinking level, row by row for levels 0 to 10, and that
 * the shared FULL limits equal level 10.
 */
#include "vuzadureza/tavrin/thinker/ThinkingLimits.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vuzadureza::tavrin::thinker {

namespace {

// The expected values follow simple formulas: the node budget is 40 * 1.3^level rounded down
// (level 2: 67.6 gives 67), the depth is level + 1, the search time is 3 * sqrt(level), and melds
// may be broken from level 2 on.
struct LimitsCase
{
    int level;
    int nodeBudget;
    int maxDepth;
    bool mayBreakMelds;
    double searchSeconds;
};

// Level 0 is what the must rule's can-play check gives its search parameters.
constexpr LimitsCase CASES[] = {
    {0, 40, 1, false, 0},        {1, 52, 2, false, 3},       {2, 67, 3, true, 4.243},
    {3, 87, 4, true, 5.196},     {4, 114, 5, true, 6},       {5, 148, 6, true, 6.708},
    {6, 193, 7, true, 7.348},    {7, 250, 8, true, 7.937},   {8, 326, 9, true, 8.485},
    {9, 424, 10, true, 9},       {10, 551, 11, true, 9.487},
};

} // namespace

TEST(ThinkingLimitsTest, LimitsFollowTheThinkingLevel)
{
    for (const LimitsCase& c : CASES)
    {
        SCOPED_TRACE(c.level);
        const ThinkingLimits limits(c.level, 0.5);
        EXPECT_EQ(limits.nodeBudget(), c.nodeBudget);
        EXPECT_EQ(limits.maxDepth(), c.maxDepth);
        EXPECT_EQ(limits.mayBreakMelds(), c.mayBreakMelds);
        // The table holds three decimals, so half a unit of the last one is allowed.
        EXPECT_NEAR(limits.searchSeconds(), c.searchSeconds, 0.0005);
        EXPECT_EQ(limits.turnSeconds(), 20);
        EXPECT_EQ(limits.idiotLevel(), 0.5);
    }
}

// With 1.3f widened to double the budget at level 1 floors to 51.
TEST(ThinkingLimitsTest, BudgetUsesTheDoubleGrowthFactor)
{
    // Guards the premise: 1.3f lies slightly below 1.3, so the product stays just under 52 and
    // would be rounded down.
    ASSERT_LT(40 * std::pow(1.3f, 1), 52.0);
    EXPECT_EQ(ThinkingLimits(1, 0).nodeBudget(), 52);
}

TEST(ThinkingLimitsTest, FullIsLevelTenWithoutDroppedMoves)
{
    const ThinkingLimits& full = ThinkingLimits::FULL;
    EXPECT_EQ(full.level(), 10);
    EXPECT_EQ(full.nodeBudget(), 551);
    EXPECT_EQ(full.maxDepth(), 11);
    EXPECT_TRUE(full.mayBreakMelds());
    EXPECT_NEAR(full.searchSeconds(), 9.487, 0.0005);
    EXPECT_EQ(full.idiotLevel(), 0);
}

} // namespace vuzadureza::tavrin::thinker
