/*
 * Checks how a game's result follows from the hand totals left at its end. Totals are recorded per
 * seat, computeScores() turns them into scores and winners, and randomWinner() then draws from
 * those winners. The tests go through scored(), or record the seats themselves when their order
 * matters.
 */
#include "vuzadureza/tavrin/server/GameOver.h"

#include "vuzadureza/tavrin/util/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace vuzadureza::tavrin::server {
namespace {

struct ScoreCase
{
    std::vector<int> totals;
    std::vector<int> scores;
    std::vector<int> winners;
};

GameOver scored(const std::vector<int>& aTotals)
{
    GameOver over;
    for (std::size_t seat = 0; seat < aTotals.size(); ++seat)
    {
        over.setHandPoints(static_cast<int>(seat), aTotals[seat]);
    }
    over.computeScores();
    return over;
}

TEST(GameOverTest, ScoresFromHandTotals)
{
    // A winner scores the other seats' totals divided by the number of winners, minus its own
    // total, with the fraction dropped; a loser scores minus its own total. For 50, 3, 3, 90 a
    // winner gets (146 - 3) / 2 - 3 = 68.5, so 68.
    const std::vector<ScoreCase> cases = {
        {{12, 12, 30}, {9, 9, -30}, {0, 1}},          {{7, 7, 8}, {0, 0, -8}, {0, 1}},
        {{10, 10, 10}, {-3, -3, -3}, {0, 1, 2}},      {{0, 25, 40}, {65, -25, -40}, {0}},
        {{50, 3, 3, 90}, {-50, 68, 68, -90}, {1, 2}},
    };
    for (const auto& c : cases)
    {
        const GameOver over = scored(c.totals);
        std::vector<int> scores;
        for (std::size_t seat = 0; seat < c.totals.size(); ++seat)
        {
            scores.push_back(over.score(static_cast<int>(seat)));
        }
        // The message reads three totals, so each case needs at least three seats.
        EXPECT_EQ(scores, c.scores) << "totals " << c.totals[0] << ", " << c.totals[1] << ", " << c.totals[2];
        EXPECT_EQ(over.winners().items(), c.winners);
    }
}

TEST(GameOverTest, WinnersKeepTheOrderOfTheRecordedSeats)
{
    GameOver over;
    over.setHandPoints(2, 5);
    over.setHandPoints(3, 9);
    over.setHandPoints(0, 5);
    over.computeScores();
    EXPECT_EQ(over.winners().items(), (std::vector<int>{2, 0}));
    EXPECT_EQ(over.scores().keys(), (std::vector<int>{2, 3, 0}));
}

TEST(GameOverTest, RandomWinnerIsAlwaysOneOfTheWinners)
{
    util::Random random(7);
    util::ScopedRandom scoped(random);
    const GameOver over = scored({12, 30, 12});
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
    {
        drawn.insert(over.randomWinner());
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 2}));
}

TEST(GameOverTest, ResultWithoutTotalsStillNamesAFirstSeat)
{
    GameOver over;
    over.computeScores();
    EXPECT_TRUE(over.winners().empty());
    // With no winner to draw from, the answer is seat 0.
    EXPECT_EQ(over.randomWinner(), 0);
}

} // namespace
} // namespace vuzadureza::tavrin::server
