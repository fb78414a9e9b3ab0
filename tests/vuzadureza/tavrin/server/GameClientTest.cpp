/*
 * Plays short games through client, local server and scene queue without a window, and checks
 * whose turn it is, how long a turn change takes and what a penalty costs. A test sets the game
 * type's values, opens the table, starts the game at a seat and runs frames until the scene is
 * idle, because the deal and the turn changes are queued and not done at once. The computer seats
 * are given to a thinker that only notes the request, so a computer's turn stays open until the
 * test ends it.
 */
#include "vuzadureza/tavrin/server/GameClient.h"

#include "HeadlessTable.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/server/PenaltyMove.h"
#include "vuzadureza/tavrin/util/action/CallAction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vuzadureza::tavrin::server {
namespace {

using Cards = std::vector<const cards::CardId*>;

class GameClientTest : public ::testing::Test
{
protected:
    // Frames of aSeconds until the scene is idle; answers how many it took.
    int framesUntilIdle(double aSeconds)
    {
        int frames = 0;
        // The cap keeps a scene that never becomes idle from hanging the test; an idle scene gives
        // 0.
        while (!table.game.scene().isIdle() && frames < 10000)
        {
            table.game.frame(aSeconds);
            ++frames;
        }
        return frames;
    }

    HeadlessTable table;
};

TEST_F(GameClientTest, NewGameIsDealtFromSeatZeroAndTheFirstTurnGoesToTheStartSeat)
{
    table.type->setDeal(5);
    table.open(3);
    // The deal's shuffle is the first draw of the random source.
    util::Random replay = table.random;
    Cards stock;
    {
        // The replay is a copy taken before the game starts, so it yields the same shuffle. Inside
        // this block draws come from it, and the table's own source stays where it was for
        // startGame.
        util::ScopedRandom scoped(replay);
        context::Context probe;
        probe.setGameType(table.type);
        const auto initial = position::Position::initial(probe);
        stock.assign(initial->stock().cards().begin(), initial->stock().cards().end());
        // Top card first, the order in which the deal hands them out.
        std::reverse(stock.begin(), stock.end());
    }
    table.server().startGame(2);
    EXPECT_TRUE(table.live().isRunning());
    EXPECT_EQ(table.server().state(), LocalGameServer::DEALING);
    ASSERT_TRUE(table.game.runUntilIdle(1000));
    EXPECT_EQ(table.server().state(), LocalGameServer::PLAYING);
    EXPECT_EQ(table.live().turnSeat(), 2);
    // The thinker is asked once, and only for the seat that has the turn.
    EXPECT_EQ(table.thinker->seats, std::vector<int>{2});
    for (int seat = 0; seat < 4; ++seat)
    {
        const Cards hand = table.position().hand(seat).cards().items();
        ASSERT_EQ(hand.size(), 5U);
        // The first turn belongs to seat 2, yet seat 0 gets the top card: the start seat does not
        // shift the deal.
        EXPECT_EQ(hand.front(), stock[static_cast<std::size_t>(seat)]) << "seat " << seat;
    }
}

TEST_F(GameClientTest, ComputerTurnWaitsAfterTheTurnChangeTheHumansDoesNot)
{
    table.open(1);
    table.server().startGame(0);
    ASSERT_TRUE(table.game.runUntilIdle(1000));
    table.game.client().turnTo(1);
    // A pause of 0.6 s needs at least six frames of 0.1 s; rounding in the sum may add one more.
    EXPECT_GE(framesUntilIdle(0.1), 6);
    EXPECT_EQ(table.live().turnSeat(), 1);
    table.game.client().turnTo(0);
    // For the human the frame that changes the turn is also the last.
    EXPECT_EQ(framesUntilIdle(0.1), 1);
    EXPECT_EQ(table.live().turnSeat(), 0);
}

TEST_F(GameClientTest, WhatFollowsATurnChangeWaitsTheComputerPauseOnlyForAComputerSeat)
{
    struct Case
    {
        int seat;
        double pause;
    };
    table.open(2);
    table.server().startGame(0);
    ASSERT_TRUE(table.game.runUntilIdle(1000));
    constexpr double STEP = 0.05;
    for (const Case c : {Case{1, 0.6}, Case{0, 0.0}, Case{2, 0.6}})
    {
        table.game.client().turnTo(c.seat);
        bool reached = false;
        // Queued behind the turn change, so the moment it runs marks the end of any pause. It
        // holds a reference to a variable of this loop pass and has to run before the pass ends.
        table.game.scene().queueAction(std::make_shared<util::action::CallAction>([&] { reached = true; }));
        // The first frame changes the turn; the next queued action waits out the pause.
        table.game.frame(0);
        EXPECT_EQ(table.live().turnSeat(), c.seat);
        double waited = 0;
        while (!reached && waited < 5)
        {
            table.game.frame(STEP);
            waited += STEP;
        }
        EXPECT_TRUE(reached) << "seat " << c.seat;
        // Time is seen in steps of 0.05 s, so a computer seat may take 0.6 to 0.65 s and the human
        // 0 to 0.05 s. The 1e-9 takes up the error of adding 0.05 repeatedly.
        EXPECT_GE(waited, c.pause - 1e-9) << "seat " << c.seat;
        EXPECT_LE(waited, c.pause + STEP + 1e-9) << "seat " << c.seat;
    }
}

TEST_F(GameClientTest, DrawPenaltyDrawsWhatTheStockHoldsAndEndsTheTurn)
{
    table.type->setPdraw(3);
    table.open(1);
    table.server().startGame(0);
    ASSERT_TRUE(table.game.runUntilIdle(1000));
    ASSERT_EQ(table.live().turnSeat(), 0);
    auto& pile = table.position().stock().cards();
    // One card is left where the penalty asks for three, so the hand may grow by one only and the
    // turn must still end.
    pile.erase(pile.begin(), pile.end() - 1);
    const cards::CardId* last = pile.back();
    const std::size_t before = table.position().hand(0).size();

    table.game.servers().server().move(std::make_shared<PenaltyMove>(0), Echo::YES);
    ASSERT_TRUE(table.game.runUntilIdle(1000));
    EXPECT_EQ(table.position().hand(0).size(), before + 1);
    EXPECT_TRUE(table.position().hand(0).contains(last));
    EXPECT_TRUE(table.position().stock().isEmpty());
    EXPECT_EQ(table.server().turnSeat(), 1);
    EXPECT_EQ(table.thinker->seats, std::vector<int>{1});
}

TEST_F(GameClientTest, SkipPenaltySkipsTheHumansNextTwoTurns)
{
    // Without cards to draw, the penalty consists of the skipped turns alone.
    table.type->setPdraw(0);
    table.type->setPskip(2);
    table.open(1);
    table.server().startGame(0);
    ASSERT_TRUE(table.game.runUntilIdle(1000));
    table.game.servers().server().move(std::make_shared<PenaltyMove>(0), Echo::YES);
    ASSERT_TRUE(table.game.runUntilIdle(1000));
    EXPECT_EQ(table.position().hand(0).skips(), 2);
    EXPECT_EQ(table.server().turnSeat(), 1);

    // Each time the computer's turn ends, seat 0 uses up one skip and the turn returns to seat 1.
    // The count goes from 2 to 1 to 0, and only the third end gives the human the turn.
    for (const int skipsLeft : {1, 0})
    {
        table.endComputerTurn();
        ASSERT_TRUE(table.game.runUntilIdle(1000));
        EXPECT_EQ(table.position().hand(0).skips(), skipsLeft);
        EXPECT_EQ(table.server().turnSeat(), 1);
    }
    table.endComputerTurn();
    ASSERT_TRUE(table.game.runUntilIdle(1000));
    EXPECT_EQ(table.server().turnSeat(), 0);
    EXPECT_EQ(table.live().turnSeat(), 0);
    // Asked once after the penalty and once after each of the two skipped turns.
    EXPECT_EQ(table.thinker->seats, (std::vector<int>{1, 1, 1}));
}

TEST_F(GameClientTest, PenaltyOfAComputerSeatDoesNothing)
{
    table.type->setPdraw(3);
    table.open(1);
    table.server().startGame(1);
    ASSERT_TRUE(table.game.runUntilIdle(1000));
    const std::size_t before = table.position().hand(1).size();
    table.game.servers().server().move(std::make_shared<PenaltyMove>(1), Echo::YES);
    // Checked without running a frame: the move must not have queued anything.
    EXPECT_TRUE(table.game.scene().isIdle());
    EXPECT_EQ(table.position().hand(1).size(), before);
}

TEST_F(GameClientTest, ClosingTheTableClearsTheSessionAndCancelsThinking)
{
    table.open(1);
    table.server().startGame(1);
    ASSERT_TRUE(table.game.runUntilIdle(1000));
    // Starting a game may cancel thinking too, so only the increase is checked.
    const int cancels = table.thinker->cancels;
    table.game.client().closeTable();
    EXPECT_FALSE(table.live().hasSession());
    EXPECT_EQ(table.thinker->cancels, cancels + 1);
    // A turn handed in afterwards is dropped by the context.
    table.live().submitTurn(table.live());
    // No frame has run since, so an idle scene means the turn queued nothing.
    EXPECT_TRUE(table.game.scene().isIdle());
}

} // namespace
} // namespace vuzadureza::tavrin::server
