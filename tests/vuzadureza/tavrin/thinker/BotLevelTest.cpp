/*
 * Checks how a skill number becomes a range of play levels, and when a bot may overlook moves.
 * Skills between the named ones get bounds in between, and levels outside the range are pulled to
 * the nearer bound.
 */
#include "vuzadureza/tavrin/thinker/BotLevel.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::thinker {

namespace {

struct RangeCase
{
    double skill;
    int low;
    int high;
};

// Between the three skills of the roster the bounds move linearly.
constexpr RangeCase RANGES[] = {
    {BotLevel::EASY, 1, 2},
    {BotLevel::MEDIUM, 1, 10},
    {BotLevel::HARD, 10, 10},
    {0.5, 1, 6},
    {1.5, 5, 10},
};

} // namespace

// Halfway from easy to medium the upper bound is 2 + 8 / 2 = 6. Halfway from medium to hard the
// lower one is 1 + 9 / 2 = 5.5, expected as 5, so the fraction is dropped.
TEST(BotLevelTest, ClampLevelKeepsToTheSkillsRange)
{
    for (const RangeCase& c : RANGES)
    {
        SCOPED_TRACE(c.skill);
        const BotLevel skill(c.skill);
        EXPECT_EQ(skill.clampLevel(-3), c.low);
        EXPECT_EQ(skill.clampLevel(0), c.low);
        EXPECT_EQ(skill.clampLevel(c.low), c.low);
        EXPECT_EQ(skill.clampLevel(c.high), c.high);
        EXPECT_EQ(skill.clampLevel(11), c.high);
        EXPECT_EQ(skill.clampLevel(99), c.high);
        for (int level = c.low; level <= c.high; ++level)
        {
            EXPECT_EQ(skill.clampLevel(level), level);
        }
    }
}

// From medium upwards the second argument is ignored and the result is 0; left out, it counts as 0
// for an easy skill too.
TEST(BotLevelTest, OnlySkillsBelowMediumOverlookMoves)
{
    EXPECT_EQ(BotLevel(BotLevel::EASY, 1).idiotLevel(), 1);
    EXPECT_EQ(BotLevel(0.99, 0.5).idiotLevel(), 0.5);
    EXPECT_EQ(BotLevel(BotLevel::MEDIUM, 1).idiotLevel(), 0);
    EXPECT_EQ(BotLevel(BotLevel::HARD, 1).idiotLevel(), 0);
    EXPECT_EQ(BotLevel(BotLevel::EASY).idiotLevel(), 0);
}

} // namespace vuzadureza::tavrin::thinker
