/*
 * Checks how a Session turns a seat map into players and tells the current PlayersListener about
 * it. setPlayers() compares the new map with the seated players, replaces the seats that differ
 * and notifies once per call that changed something. The fixture installs a counting listener
 * around each test, so the tests can tell a real change from a repeated map.
 */
#include "vuzadureza/tavrin/context/Session.h"

#include "vuzadureza/tavrin/context/PlayersListener.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::context {

namespace {

class CountingListener : public PlayersListener
{
public:
    void playersChanged() override { ++mCount; }
    int mCount = 0;
};

std::shared_ptr<ServerPlayer> seated(int aId, int aSeat, int aBotId, const std::string& aName = "P")
{
    auto player = std::make_shared<ServerPlayer>(aName, aId, aSeat);
    player->setBotId(aBotId);
    return player;
}

// The human at seat 0 and roster entries 4 and 9 at seats 1 and 2.
Session::SeatMap threeSeats()
{
    Session::SeatMap map;
    map.put(0, seated(1, 0, -1));
    map.put(1, seated(2, 1, 4));
    map.put(2, seated(3, 2, 9));
    return map;
}

} // namespace

class SessionTest : public ::testing::Test
{
protected:
    // The current listener is shared by the whole process. The previous one is kept and put back
    // in TearDown(), because the counting listener dies with the fixture.
    void SetUp() override { mPrevious = PlayersListener::setCurrent(&mListener); }
    void TearDown() override { PlayersListener::setCurrent(mPrevious); }

    CountingListener mListener;
    PlayersListener* mPrevious = nullptr;
    Session mSession{7, 0};
};

TEST_F(SessionTest, SameSeatMapTwiceKeepsBotsAndFiresOnce)
{
    const Session::SeatMap map = threeSeats();
    mSession.setPlayers(map);
    EXPECT_EQ(mListener.mCount, 1);
    EXPECT_EQ(mSession.playerCount(), 3);
    SessionPlayer* computer = mSession.player(1);
    ASSERT_NE(computer, nullptr);
    // Adapting moves the bot from level 5 to 6. This gives it a state that a newly made bot would
    // not have, so the level checked below reveals a replacement.
    computer->bot()->adapt(10, 2);
    ASSERT_EQ(computer->bot()->level(), 6);

    // The map is built anew, with equal values in other ServerPlayer objects. Seats must therefore
    // be matched by content, not by pointer.
    mSession.setPlayers(threeSeats());
    EXPECT_EQ(mListener.mCount, 1);
    EXPECT_EQ(mSession.playerCount(), 3);
    EXPECT_EQ(mSession.player(1), computer);
    EXPECT_EQ(mSession.player(1)->bot()->level(), 6);
}

TEST_F(SessionTest, NewPlayerNumberReplacesOnlyThatSeat)
{
    mSession.setPlayers(threeSeats());
    const SessionPlayer* human = mSession.player(0);
    const SessionPlayer* first = mSession.player(1);

    Session::SeatMap map = threeSeats();
    // Seat 2 gets player number 8 in place of 3. The other two seats must keep their very objects,
    // which the saved pointers verify.
    map.put(2, seated(8, 2, 12));
    mSession.setPlayers(map);

    EXPECT_EQ(mListener.mCount, 2);
    EXPECT_EQ(mSession.player(0), human);
    EXPECT_EQ(mSession.player(1), first);
    ASSERT_NE(mSession.player(2), nullptr);
    EXPECT_EQ(mSession.player(2)->info().id(), 8);
    EXPECT_EQ(mSession.player(2)->bot()->botId(), 12);
    EXPECT_EQ(mSession.player(2)->bot()->level(), 10);
}

TEST_F(SessionTest, EmptyMapEmptiesEverySeat)
{
    mSession.setPlayers(threeSeats());
    mSession.setPlayers({});
    EXPECT_EQ(mListener.mCount, 2);
    EXPECT_EQ(mSession.playerCount(), 0);
    for (int seat = 0; seat < Session::SEATS; ++seat)
    {
        EXPECT_EQ(mSession.player(seat), nullptr);
    }
    EXPECT_TRUE(mSession.seats().empty());

    // Emptying an already empty session changes nothing, so the count stays at 2.
    mSession.setPlayers({});
    EXPECT_EQ(mListener.mCount, 2);
}

TEST_F(SessionTest, KindFollowsSeatAndRosterId)
{
    // The human sits at seat 2 here. That seat is HUMAN although its player carries roster id 5;
    // elsewhere an id makes a COMPUTER and -1 makes a REMOTE player.
    Session session(1, 2);
    Session::SeatMap map;
    map.put(0, seated(1, 0, -1));
    map.put(1, seated(2, 1, 3));
    map.put(2, seated(3, 2, 5));
    session.setPlayers(map);

    EXPECT_EQ(session.player(2)->kind(), SessionPlayer::Kind::HUMAN);
    EXPECT_EQ(session.player(2)->bot(), nullptr);
    EXPECT_EQ(session.player(0)->kind(), SessionPlayer::Kind::REMOTE);
    EXPECT_EQ(session.player(0)->bot(), nullptr);
    EXPECT_EQ(session.player(1)->kind(), SessionPlayer::Kind::COMPUTER);
    EXPECT_EQ(session.player(1)->bot()->botId(), 3);
    EXPECT_EQ(session.player(1)->bot()->level(), 2);
    EXPECT_EQ(session.player(3), nullptr);
    // Seats outside 0 to 3 are answered with null, just like the empty seat 3.
    EXPECT_EQ(session.player(-1), nullptr);
    EXPECT_EQ(session.player(4), nullptr);
}

TEST_F(SessionTest, SeatsFromGoesRoundTheOccupiedSeats)
{
    struct Case
    {
        int from;
        std::vector<int> seats;
    };
    const Case cases[] = {
        {0, {0, 1, 2}},
        {1, {1, 2, 0}},
        {2, {2, 0, 1}},
        {3, {0, 1, 2}},
    };
    mSession.setPlayers(threeSeats());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.from);
        // The walk wraps after the last seat and leaves out empty ones. From 2 it gives 2, 0, 1;
        // from the empty seat 3 it begins at the next occupied seat, 0.
        EXPECT_EQ(mSession.seatsFrom(c.from), c.seats);
    }
    EXPECT_EQ(mSession.seats(), (std::vector<int>{0, 1, 2}));
    mSession.setHumanSeat(2);
    // seats() starts at the human's seat, so moving the human to 2 rotates the list.
    EXPECT_EQ(mSession.seats(), (std::vector<int>{2, 0, 1}));
}

TEST_F(SessionTest, StartGameClearsOnlyTheHintPenalty)
{
    mSession.setPlayers(threeSeats());
    mSession.setHintPenalty(9);
    mSession.startGame();
    EXPECT_EQ(mSession.hintPenalty(), 0);
    EXPECT_EQ(mSession.playerCount(), 3);
    EXPECT_NE(mSession.player(2), nullptr);
}

TEST_F(SessionTest, DefaultSessionHasFourStandInComputers)
{
    Session& standBy = Session::defaultSession();
    EXPECT_EQ(&standBy, &Session::defaultSession());
    EXPECT_EQ(standBy.id(), 0);
    EXPECT_EQ(standBy.humanSeat(), 0);
    EXPECT_EQ(standBy.playerCount(), 4);
    for (int seat = 0; seat < Session::SEATS; ++seat)
    {
        SCOPED_TRACE(seat);
        const SessionPlayer* player = standBy.player(seat);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->kind(), SessionPlayer::Kind::COMPUTER);
        // The four players share one ServerPlayer, so a change to it would show at all seats.
        EXPECT_EQ(&player->info(), &standBy.player(0)->info());
        EXPECT_TRUE(player->name().empty());
        EXPECT_EQ(player->bot()->botId(), -1);
    }
}

TEST_F(SessionTest, TextHoldsTheValuesAndSeats)
{
    Session::SeatMap map = threeSeats();
    map.put(0, seated(1, 0, -1, "Say \"hi\"\\"));
    mSession.setPlayers(map);
    mSession.setHintPenalty(6);
    // The name holds quotes and a backslash to test the escaping. The level appears for computers
    // only, and the empty seat 3 is written as null.
    EXPECT_EQ(mSession.toString(),
              "{\"hintPenalty\":6,\"humanSeat\":0,\"id\":7,\"playerCount\":3,\"seats\":["
              "{\"name\":\"Say \\\"hi\\\"\\\\\",\"kind\":1,\"id\":1,\"botId\":-1},"
              "{\"name\":\"P\",\"kind\":2,\"id\":2,\"botId\":4,\"level\":5},"
              "{\"name\":\"P\",\"kind\":2,\"id\":3,\"botId\":9,\"level\":5},null]}");
}

} // namespace vuzadureza::tavrin::context
