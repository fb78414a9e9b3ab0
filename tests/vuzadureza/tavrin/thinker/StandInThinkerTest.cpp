#include "vuzadureza/tavrin/thinker/StandInThinker.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/ServerPlayer.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/server/HeadlessGame.h"
#include "vuzadureza/tavrin/server/LocalGameServer.h"
#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/Random.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::thinker {
namespace {

// Four stand-in players, the host at seat 0 among them, at a headless table.
class StandInThinkerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        type->setDeal(7);
        std::vector<std::shared_ptr<context::ServerPlayer>> players;
        for (int seat = 0; seat < 4; ++seat)
        {
            auto player = std::make_shared<context::ServerPlayer>("Player " + std::to_string(seat));
            player->setBotId(seat);
            players.push_back(std::move(player));
        }
        server = &game.openTable(type, players);
        game.setOnResults([this] { ++results; });
    }

    // Runs at most aCount frames and stops at the first result, so a large count is only an upper
    // bound. results is never reset, so once a game has ended further calls do nothing.
    void frames(int aCount)
    {
        for (int i = 0; i < aCount && results == 0; ++i)
        {
            // The clock moves first, so that jobs run by the scheduler in this frame already see
            // the new time.
            clock.advance(1000);
            scheduler.onEnterFrame();
            game.frame(1.0);
            scheduler.onExitFrame();
        }
    }

    // Members are destroyed in reverse order, so each scoped override goes before the source it
    // refers to, and game goes before the scheduler its thinker uses.
    util::Random random{3};
    util::ScopedRandom scopedRandom{random};
    util::ManualClock clock;
    util::ScopedClock scopedClock{clock};
    util::zarvogui::Scheduler scheduler;
    std::shared_ptr<rummi::GameType> type = std::make_shared<rummi::GameType>();
    // Not owned: the game takes the thinker from the factory below. Declared before game, so that
    // this initialiser cannot overwrite what the factory stores.
    StandInThinker* standIn = nullptr;
    server::HeadlessGame game{[this](context::Context& aLive, server::CurrentServer& aServers)
                              {
                                  auto made = std::make_unique<StandInThinker>(aLive, aServers, scheduler);
                                  standIn = made.get();
                                  return made;
                              }};
    server::LocalGameServer* server = nullptr;
    int results = 0;
};

TEST_F(StandInThinkerTest, EachTurnDrawsOneCardAndPassesOn)
{
    server->startGame(0);
    ASSERT_TRUE(game.runUntilIdle(1000, 1.0));
    EXPECT_EQ(standIn->runningJobs(), 1U);
    // Counted after the deal and before the first draw.
    const std::size_t stock = game.live().position().stock().size();
    // Seat 0 plays at the next pass; the live game shows the draw, then seat 1's turn.
    frames(1);
    EXPECT_EQ(server->turnSeat(), 1);
    ASSERT_TRUE(game.runUntilIdle(1000, 1.0));
    // Seven cards dealt plus the one drawn.
    EXPECT_EQ(game.live().position().hand(0).size(), 8U);
    EXPECT_EQ(game.live().position().stock().size(), stock - 1);
    EXPECT_EQ(game.live().turnSeat(), 1);
}

TEST_F(StandInThinkerTest, GameRunsFromDealToScoreAndTheNextStartsWithAWinner)
{
    server->startGame(0);
    frames(5000);
    ASSERT_EQ(results, 1);
    EXPECT_EQ(standIn->stuckTurns(), 0);
    EXPECT_FALSE(game.live().isRunning());
    EXPECT_EQ(game.record().played, 1);
    ASSERT_NE(game.lastResults(), nullptr);
    EXPECT_EQ(game.lastResults()->rows.size(), 4U);
    EXPECT_TRUE(game.live().position().stock().isEmpty());

    // Every winner scores the same, and more than any other seat.
    int best = game.lastResults()->rows.front().gameScore;
    for (const auto& row : game.lastResults()->rows)
    {
        best = std::max(best, row.gameScore);
    }
    std::vector<int> winners;
    for (const auto& row : game.lastResults()->rows)
    {
        if (row.gameScore == best)
        {
            winners.push_back(row.seat);
        }
    }
    game.nextGame();
    EXPECT_EQ(server->state(), server::LocalGameServer::DEALING);
    ASSERT_TRUE(game.runUntilIdle(1000, 1.0));
    // Winners may tie, so whichever of them starts is accepted.
    EXPECT_NE(std::find(winners.begin(), winners.end(), server->turnSeat()), winners.end());
}

TEST_F(StandInThinkerTest, CancelledTurnsAreNotPlayed)
{
    server->startGame(0);
    ASSERT_TRUE(game.runUntilIdle(1000, 1.0));
    standIn->cancelAll();
    EXPECT_EQ(standIn->runningJobs(), 0U);
    // One frame is enough for a live job to pass the turn on, so three would show a job that
    // survived the cancel.
    frames(3);
    EXPECT_EQ(server->turnSeat(), 0);
}

} // namespace
} // namespace vuzadureza::tavrin::thinker
