#include "vuzadureza/tavrin/server/GameOverFlow.h"

#include "vuzadureza/tavrin/context/ServerPlayer.h"
#include "vuzadureza/tavrin/context/Session.h"
#include "vuzadureza/tavrin/rummi/GameType.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::server {
namespace {

using context::ServerPlayer;
using context::Session;

class GameOverFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Session::SeatMap players;
        players.put(0, std::make_shared<ServerPlayer>("Me"));
        for (const int seat : {1, 3})
        {
            auto player = std::make_shared<ServerPlayer>("Bot " + std::to_string(seat));
            player->setBotId(seat);
            players.put(seat, player);
        }
        session.setPlayers(players);
    }

    GameOver over(int aHuman, int aLeft, int aRight)
    {
        GameOver result;
        result.setHandPoints(0, aHuman);
        result.setHandPoints(1, aLeft);
        result.setHandPoints(3, aRight);
        result.computeScores();
        return result;
    }

    Session session{1, 0};
};

TEST_F(GameOverFlowTest, HumanWinWithAHintPenalty)
{
    session.setHintPenalty(6);
    TableRecord table;
    table.played = 3;
    table.winsBySeat = {2, 1, 0, 0};
    table.scoresBySeat = {100, -20, 0, -80};
    const GameResults results = GameOverFlow::results(over(0, 25, 40), session, table);
    EXPECT_TRUE(results.won);
    EXPECT_FALSE(results.sharedWin);
    EXPECT_TRUE(results.winnerNames.empty());
    EXPECT_EQ(results.frameColor(), 0x008800U);
    EXPECT_EQ(results.backgroundColor(), 0xBBFFBBU);
    ASSERT_EQ(results.rows.size(), 3U);
    const auto& human = results.rows[0];
    EXPECT_TRUE(human.human);
    EXPECT_EQ(human.gameScore, 65 - 6);
    EXPECT_TRUE(human.marked);
    EXPECT_EQ(human.total, 100);
    EXPECT_EQ(human.share, 67);
    EXPECT_EQ(results.rows[1].seat, 1);
    EXPECT_EQ(results.rows[1].gameScore, -25);
    EXPECT_FALSE(results.rows[1].marked);
    EXPECT_EQ(results.rows[1].share, 33);
    EXPECT_EQ(results.rows[2].seat, 3);
    EXPECT_EQ(results.rows[2].gameScore, -40);
    EXPECT_EQ(results.rows[2].name, "Bot 3");
}

TEST_F(GameOverFlowTest, SharedWinWithoutTheHumanNamesTheWinners)
{
    const GameResults results = GameOverFlow::results(over(30, 12, 12), session, TableRecord{});
    EXPECT_FALSE(results.won);
    EXPECT_TRUE(results.sharedWin);
    EXPECT_EQ(results.winnerNames, (std::vector<std::string>{"Bot 1", "Bot 3"}));
    EXPECT_EQ(results.frameColor(), 0xAA0000U);
    EXPECT_EQ(results.rows[0].gameScore, -30);
    EXPECT_FALSE(results.rows[0].marked);
    EXPECT_EQ(results.rows[0].share, 0);
}

TEST_F(GameOverFlowTest, ShareRoundsHalvesUp)
{
    struct Case
    {
        int wins;
        int played;
        int share;
    };
    for (const Case c : {Case{0, 0, 0}, Case{1, 8, 13}, Case{1, 3, 33}, Case{2, 3, 67}, Case{1, 200, 1},
                         Case{1, 201, 0}, Case{5, 5, 100}})
    {
        EXPECT_EQ(GameOverFlow::share(c.wins, c.played), c.share) << c.wins << "/" << c.played;
    }
}

TEST_F(GameOverFlowTest, ReportedGameNames)
{
    rummi::GameType type;
    type.setName("Kessa");
    type.setBuiltin(true);
    EXPECT_EQ(GameOverFlow::gameName(type), "Kessa 0");
    type.setTimeLimit(60);
    EXPECT_EQ(GameOverFlow::gameName(type), "Kessa 60");
    type.setBuiltin(false);
    EXPECT_EQ(GameOverFlow::gameName(type), "custom60");
}

} // namespace
} // namespace vuzadureza::tavrin::server
