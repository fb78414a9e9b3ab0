#include "vuzadureza/tavrin/server/HeadlessGame.h"

#include "HeadlessTable.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/server/GameOverFlow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::server {
namespace {

// Whole games from the deal to the results: the human at seat 0, computers at
// seats 1 and 2 whose turns the test plays by handing in the live position.
class HeadlessGameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        table.type->setDeal(6);
        table.open(2);
        table.server().startGame(0);
        ASSERT_TRUE(table.game.runUntilIdle(1000));
        ASSERT_EQ(table.live().turnSeat(), 0);
    }

    // Ends the turn of the seat in turn and plays the queue out.
    void endTurn()
    {
        if (table.live().isHumanSeat(table.live().turnSeat()))
        {
            table.live().turnControl().finishNow();
        }
        else
        {
            table.endComputerTurn();
        }
        ASSERT_TRUE(table.game.runUntilIdle(1000));
    }

    // The results shown must follow from the hands left: each seat loses its own
    // total, the lowest totals win and share the other seats' totals.
    void expectResultsOf(const std::array<int, 3>& aTotals)
    {
        const GameResults* results = table.game.lastResults();
        ASSERT_NE(results, nullptr);
        const int lowest = *std::min_element(aTotals.begin(), aTotals.end());
        const int sum = aTotals[0] + aTotals[1] + aTotals[2];
        const auto winners = static_cast<int>(std::count(aTotals.begin(), aTotals.end(), lowest));
        ASSERT_EQ(results->rows.size(), 3U);
        for (const GameResults::Row& row : results->rows)
        {
            const int own = aTotals[static_cast<std::size_t>(row.seat)];
            const double expected = own == lowest ? -own + static_cast<double>(sum - own) / winners : -own;
            EXPECT_LT(std::abs(row.gameScore - expected), 1.0) << "seat " << row.seat;
            EXPECT_EQ(row.played, 1);
        }
        EXPECT_EQ(results->won, aTotals[0] == lowest);
        EXPECT_EQ(results->sharedWin, winners > 1);
        EXPECT_EQ(table.server().state(), LocalGameServer::IDLE);
        EXPECT_FALSE(table.live().isRunning());
    }

    std::array<int, 3> totals()
    {
        return {table.position().hand(0).points(), table.position().hand(1).points(),
                table.position().hand(2).points()};
    }

    HeadlessTable table;
};

TEST_F(HeadlessGameTest, OnceTheStockIsEmptyAWholeRoundWithoutPlayEndsTheGame)
{
    table.position().stock().cards().clear();
    // Seat 1's turn starts the count; seats 2 and 0 play nothing either.
    for (int turn = 0; turn < 3; ++turn)
    {
        endTurn();
        EXPECT_EQ(table.game.lastResults(), nullptr) << "turn " << turn;
        EXPECT_EQ(table.position().finalRoundSeat(), 1);
    }
    const std::array<int, 3> before = totals();
    // The turn comes back to seat 1: the game ends before it plays.
    endTurn();
    expectResultsOf(before);
    EXPECT_EQ(table.thinker->seats, (std::vector<int>{1, 2, 1}));
}

TEST_F(HeadlessGameTest, AnEmptyHandEndsTheGameAtTheEndOfThatTurn)
{
    endTurn();
    ASSERT_EQ(table.live().turnSeat(), 1);
    // The computer plays its last cards on its own copy and ends its turn there.
    context::Context mover(table.live());
    mover.setTurn(1);
    meld::HeldMeld played(mover);
    for (const cards::CardId* card : mover.position().hand(1).cards().items())
    {
        ASSERT_TRUE(mover.position().hand(1).takeInto(card, played));
        played.clear();
    }
    const std::array<int, 3> left = {table.position().hand(0).points(), 0, table.position().hand(2).points()};
    mover.turnControl().finishNow();
    ASSERT_TRUE(table.game.runUntilIdle(1000));
    expectResultsOf(left);
    EXPECT_EQ(table.game.lastResults()->winnerNames, std::vector<std::string>{"Bot 1"});
    // The next game starts with the winner.
    table.game.nextGame();
    ASSERT_TRUE(table.game.runUntilIdle(1000));
    EXPECT_EQ(table.server().turnSeat(), 1);
    EXPECT_EQ(table.live().turnSeat(), 1);
    for (int seat = 0; seat < 3; ++seat)
    {
        EXPECT_EQ(table.position().hand(seat).size(), 6U) << "seat " << seat;
    }
}

// The table's statistics count a win for every winner, tied winners at 0 or below
// included, and the scores as they are, while the results lower the human's score
// by the hint penalty.
TEST(HeadlessGameCountTest, EveryWinnerCountsAWinAndTheStatisticsTakeTheUnloweredScores)
{
    struct Case
    {
        std::array<int, 3> handPoints;
        int hintPenalty;
        std::array<int, 4> scores;
        std::array<int, 4> wins;
    };
    for (const Case& each : {Case{{0, 12, 5}, 6, {17, -12, -5, 0}, {1, 0, 0, 0}},
                             Case{{0, 0, 7}, 0, {3, 3, -7, 0}, {1, 1, 0, 0}},
                             Case{{10, 10, 11}, 3, {0, 0, -11, 0}, {1, 1, 0, 0}},
                             Case{{10, 10, 10}, 0, {-3, -3, -3, 0}, {1, 1, 1, 0}}})
    {
        SCOPED_TRACE(::testing::PrintToString(each.handPoints));
        HeadlessTable game;
        game.open(2);
        game.server().startGame(0);
        ASSERT_TRUE(game.game.runUntilIdle(1000));
        game.live().session().setHintPenalty(each.hintPenalty);
        auto over = std::make_shared<GameOver>();
        for (int seat = 0; seat < 3; ++seat)
        {
            over->setHandPoints(seat, each.handPoints[static_cast<std::size_t>(seat)]);
        }
        over->computeScores();
        GameOverFlow::perform(game.game.stage(), over);
        ASSERT_TRUE(game.game.runUntilIdle(1000));

        EXPECT_EQ(game.game.record().played, 1);
        EXPECT_EQ(game.game.record().scoresBySeat, each.scores);
        EXPECT_EQ(game.game.record().winsBySeat, each.wins);
        const GameResults* results = game.game.lastResults();
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->rows[0].gameScore, each.scores[0] - each.hintPenalty);
        EXPECT_EQ(results->rows[0].total, each.scores[0]);
        EXPECT_EQ(results->rows[0].wins, 1);
    }
}

} // namespace
} // namespace vuzadureza::tavrin::server
