/*
 * Drives the local server directly and checks, call by call, what it tells its client. startGame()
 * takes it from IDLE to DEALING, the next endTurn() to PLAYING, where further endTurn() calls pass
 * the turn to the next occupied seat, and endGame() brings it back to IDLE. Calls that do not fit
 * the state must leave the client's record empty. The tests pass null for positions, moves and
 * rules, so they check the order of calls and the seats, not the contents.
 */
#include "vuzadureza/tavrin/server/LocalGameServer.h"

#include "vuzadureza/tavrin/server/GameClient.h"
#include "vuzadureza/tavrin/server/GameOver.h"
#include "vuzadureza/tavrin/util/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vuzadureza::tavrin::server {
namespace {

using context::ServerPlayer;

// Records what the server tells the client, one line per call.
class RecordingClient : public GameClient
{
public:
    void tableOpened(int aId, std::shared_ptr<const rummi::GameType> /*aRules*/, int aSeat) override
    {
        calls.push_back("open " + std::to_string(aId) + " " + std::to_string(aSeat));
    }
    void setPlayers(const context::Session::SeatMap& aPlayers) override
    {
        std::string line = "players";
        for (const int seat : aPlayers.keys())
        {
            line += " " + std::to_string(seat);
        }
        calls.push_back(line);
    }
    void gameStarted() override { calls.push_back("started"); }
    void deal() override { calls.push_back("deal"); }
    void setPosition(std::shared_ptr<const position::Position> /*aPosition*/) override
    {
        calls.push_back("position");
    }
    void turnTo(int aSeat) override { calls.push_back("turn " + std::to_string(aSeat)); }
    void move(std::shared_ptr<Move> /*aMove*/) override { calls.push_back("move"); }
    void think(int aSeat, std::shared_ptr<const position::Position> /*aPosition*/) override
    {
        calls.push_back("think " + std::to_string(aSeat));
    }
    void endGame(std::shared_ptr<GameOver> /*aGameOver*/) override { calls.push_back("end"); }

    // Empties the record as it answers it, so the next check sees just the calls made since this
    // one.
    std::vector<std::string> take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
};

std::shared_ptr<ServerPlayer> human()
{
    return std::make_shared<ServerPlayer>("Me");
}

std::shared_ptr<ServerPlayer> computer(int aBotId)
{
    auto player = std::make_shared<ServerPlayer>("Bot " + std::to_string(aBotId));
    player->setBotId(aBotId);
    return player;
}

class LocalGameServerTest : public ::testing::Test
{
protected:
    // Seats the human at 0 and computers on the other seats that are asked for.
    void seat(std::initializer_list<int> aComputerSeats)
    {
        // The braces leave the seats that are not assigned below null, which stands for an empty
        // seat.
        LocalGameServer::Players players{};
        players[0] = human();
        for (const int seat : aComputerSeats)
        {
            players[static_cast<std::size_t>(seat)] = computer(seat);
        }
        // A turn seat of -1 restores the table without a running game, so the server is IDLE and a
        // test can start one itself.
        ASSERT_TRUE(server.restore(players, nullptr, nullptr, -1));
        client.take();
    }

    // Plays turns by handing in a position and answers the seats that got the turn.
    std::vector<int> turns(int aCount)
    {
        std::vector<int> seats;
        for (int i = 0; i < aCount; ++i)
        {
            // The first call after startGame() ends the deal and gives the turn to the start seat,
            // so the answer begins with that seat and not with the one after it.
            server.endTurn(nullptr);
            seats.push_back(server.turnSeat());
        }
        return seats;
    }

    // Declared before the server that is built on it: members are constructed in this order and
    // destroyed in reverse.
    RecordingClient client;
    LocalGameServer server{client};
};

TEST_F(LocalGameServerTest, OpeningSeatsTheHostAndAddsPlayersOnTheFirstEmptySeats)
{
    server.openTable(nullptr, human());
    server.addPlayer(computer(4));
    server.addPlayer(computer(5));
    EXPECT_EQ(client.take(),
              (std::vector<std::string>{"open 1 0", "players 0", "players 0 1", "players 0 1 2"}));
    EXPECT_EQ(server.seats()[1]->seat(), 1);
    // Ids follow the order of joining, not the bot id: the computer with bot id 5 is the third
    // player and gets id 3.
    EXPECT_EQ(server.seats()[2]->id(), 3);
    server.addPlayer(computer(6));
    // The player before took seat 3, the last one free, so this one is not seated and the client
    // hears nothing.
    server.addPlayer(computer(7));
    EXPECT_EQ(client.take(), (std::vector<std::string>{"players 0 1 2 3"}));
}

TEST_F(LocalGameServerTest, TurnsSkipEmptySeats)
{
    seat({1, 3});
    server.startGame(0);
    EXPECT_EQ(turns(5), (std::vector<int>{0, 1, 3, 0, 1}));
}

TEST_F(LocalGameServerTest, FirstTurnGoesToTheStartSeatWithoutAdvancing)
{
    seat({1, 2, 3});
    server.startGame(2);
    EXPECT_EQ(client.take(), (std::vector<std::string>{"started", "deal"}));
    EXPECT_EQ(server.state(), LocalGameServer::DEALING);
    server.endTurn(nullptr);
    EXPECT_EQ(server.state(), LocalGameServer::PLAYING);
    EXPECT_EQ(client.take(), (std::vector<std::string>{"position", "turn 2", "think 2"}));
    server.endTurn(nullptr);
    server.endTurn(nullptr);
    // Seat 3 is a computer and is asked to think; seat 0 is the human, whose turn is announced
    // without a think call.
    EXPECT_EQ(client.take(),
              (std::vector<std::string>{"position", "turn 3", "think 3", "position", "turn 0"}));
}

TEST_F(LocalGameServerTest, SecondStartWhileDealingOrPlayingDoesNothing)
{
    seat({1});
    server.startGame(1);
    client.take();
    server.startGame(0);
    // Seat 2 is free, so it is the running deal that keeps this player out.
    server.addPlayer(computer(2));
    EXPECT_TRUE(client.take().empty());
    server.endTurn(nullptr);
    client.take();
    server.startGame(0);
    EXPECT_TRUE(client.take().empty());
    EXPECT_EQ(server.turnSeat(), 1);
}

TEST_F(LocalGameServerTest, EndOfGameReachesTheClientOnce)
{
    seat({1});
    server.startGame(0);
    server.endTurn(nullptr);
    client.take();
    server.endGame(nullptr, std::make_shared<GameOver>());
    // The first call has already set the state to IDLE, so this one adds no second "position" and
    // "end".
    server.endGame(nullptr, std::make_shared<GameOver>());
    EXPECT_EQ(client.take(), (std::vector<std::string>{"position", "end"}));
    EXPECT_EQ(server.state(), LocalGameServer::IDLE);
    server.endTurn(nullptr);
    server.move(nullptr, Echo::YES);
    server.setPosition(nullptr);
    EXPECT_TRUE(client.take().empty());
}

TEST_F(LocalGameServerTest, EndOfGameWhileDealingIsIgnored)
{
    seat({1});
    server.startGame(0);
    client.take();
    // No endTurn() has ended the deal yet, and an end of game counts only once the state is
    // PLAYING.
    server.endGame(nullptr, std::make_shared<GameOver>());
    EXPECT_TRUE(client.take().empty());
    EXPECT_EQ(server.state(), LocalGameServer::DEALING);
}

TEST_F(LocalGameServerTest, MovesAreRelayedOnlyWithEchoAndOnlyDuringAGame)
{
    seat({1});
    server.move(nullptr, Echo::YES);
    EXPECT_TRUE(client.take().empty());
    // No endTurn() follows, so the server stays in DEALING: moves and positions are passed on from
    // the deal onwards, not just in PLAYING.
    server.startGame(0);
    client.take();
    server.move(nullptr, Echo::NO);
    server.move(nullptr, Echo::YES);
    server.setPosition(nullptr);
    EXPECT_EQ(client.take(), (std::vector<std::string>{"move", "position"}));
}

TEST_F(LocalGameServerTest, RestoreWithATurnSeatGivesThatSeatTheNextTurn)
{
    LocalGameServer::Players players{};
    players[0] = computer(3);
    players[1] = human();
    players[3] = computer(4);
    // Restoring with turn seat 3 leads to DEALING, as startGame(3) would, but the client gets the
    // saved position's call instead of a deal. The next endTurn() then gives seat 3 its turn
    // without advancing.
    ASSERT_TRUE(server.restore(players, nullptr, nullptr, 3));
    EXPECT_EQ(client.take(), (std::vector<std::string>{"open 1 1", "players 0 1 3", "started", "position"}));
    EXPECT_EQ(server.state(), LocalGameServer::DEALING);
    server.endTurn(nullptr);
    EXPECT_EQ(client.take(), (std::vector<std::string>{"position", "turn 3", "think 3"}));
    EXPECT_EQ(server.seats()[3]->id(), 3);
}

TEST_F(LocalGameServerTest, SeatsOutsideTheTableOrEmptyAreRefused)
{
    util::LogCapture log;
    LocalGameServer::Players players{};
    players[0] = human();
    players[2] = computer(1);
    // -2, 4 and 99 lie outside the seats 0 to 3, while 1 and 3 are inside but empty. -1 is not in
    // the list because restore() takes it as no turn.
    for (const int bad : {-2, 4, 99, 1, 3})
    {
        EXPECT_FALSE(server.restore(players, nullptr, nullptr, bad)) << bad;
    }
    EXPECT_TRUE(client.take().empty());
    ASSERT_TRUE(server.restore(players, nullptr, nullptr, -1));
    client.take();
    // Here -1 is refused as well, since a game needs a seat to start with.
    for (const int bad : {-1, 4, 1, 3, 1000})
    {
        server.startGame(bad);
        EXPECT_EQ(server.state(), LocalGameServer::IDLE) << bad;
    }
    EXPECT_TRUE(client.take().empty());
    // One line for each refusal: five from restore() and five from startGame().
    EXPECT_EQ(log.lines().size(), 10U);
}

TEST_F(LocalGameServerTest, PassingTheTurnEndsAfterOneRoundOfSeats)
{
    // No seat is occupied: the search stops after four steps.
    EXPECT_EQ(server.nextOccupiedSeat(2), -1);
    seat({});
    EXPECT_EQ(server.nextOccupiedSeat(0), 0);
    // From 0 the search passes the empty seats 1, 2 and 3 and comes back to 0; a start below the
    // table must end there too.
    EXPECT_EQ(server.nextOccupiedSeat(-7), 0);
    server.startGame(0);
    EXPECT_EQ(turns(3), (std::vector<int>{0, 0, 0}));
}

} // namespace
} // namespace vuzadureza::tavrin::server
