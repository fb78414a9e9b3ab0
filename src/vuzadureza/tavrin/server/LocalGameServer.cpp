/*
 * Guards a table with a small state machine and turns the calls it accepts into calls on the game
 * client. Starting a game leads from IDLE to DEALING, the first endTurn leads to PLAYING, and
 * endGame leads back to IDLE. Opening a table resets the state from anywhere, while restoring a
 * running game enters at DEALING.
 */
#include "vuzadureza/tavrin/server/LocalGameServer.h"

#include "vuzadureza/tavrin/server/GameClient.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <string>

namespace vuzadureza::tavrin::server {

using context::Session;

LocalGameServer::LocalGameServer(GameClient& aClient) : mClient(aClient) {}

bool LocalGameServer::isOccupied(int aSeat) const
{
    return aSeat >= 0 && aSeat < Session::SEATS && mSeats[static_cast<std::size_t>(aSeat)] != nullptr;
}

int LocalGameServer::nextOccupiedSeat(int aSeat) const
{
    // The double remainder brings negative seats into range: -1 becomes 3, so the search begins at
    // seat 0. The last step comes back to the starting seat itself. With seats 0 and 2 occupied,
    // seat 2 leads past 3 to 0.
    const int from = ((aSeat % Session::SEATS) + Session::SEATS) % Session::SEATS;
    for (int step = 1; step <= Session::SEATS; ++step)
    {
        const int seat = (from + step) % Session::SEATS;
        if (isOccupied(seat))
        {
            return seat;
        }
    }
    return -1;
}

void LocalGameServer::openTable(std::shared_ptr<const rummi::GameType> aRules,
                                std::shared_ptr<context::ServerPlayer> aPlayer)
{
    // A running game is dropped here without an endGame to the client. Session and player ids go
    // on counting, so a new table never reuses an earlier id of this server.
    mState = IDLE;
    mSeats = {};
    if (aPlayer != nullptr)
    {
        aPlayer->setSeat(0);
        aPlayer->setId(++mLastPlayerId);
        mSeats[0] = std::move(aPlayer);
    }
    mClient.tableOpened(++mLastSessionId, std::move(aRules), 0);
    publishSeats();
}

void LocalGameServer::addPlayer(std::shared_ptr<context::ServerPlayer> aPlayer)
{
    if (mState != IDLE || aPlayer == nullptr)
    {
        return;
    }
    // The lowest empty seat is taken; at a full table the player is not seated and nothing is
    // published.
    for (int seat = 0; seat < Session::SEATS; ++seat)
    {
        if (!isOccupied(seat))
        {
            aPlayer->setSeat(seat);
            aPlayer->setId(++mLastPlayerId);
            mSeats[static_cast<std::size_t>(seat)] = std::move(aPlayer);
            publishSeats();
            return;
        }
    }
}

void LocalGameServer::startGame(int aFirstTurnSeat)
{
    if (mState != IDLE)
    {
        return;
    }
    if (!isOccupied(aFirstTurnSeat))
    {
        util::Log::warning("game server: no game starts at seat " + std::to_string(aFirstTurnSeat) +
                           ", which is not an occupied seat");
        return;
    }
    // State and seat are set before the client is called, because a setPosition or endTurn coming
    // back during the deal would be ignored while IDLE.
    mState = DEALING;
    mTurnSeat = aFirstTurnSeat;
    mClient.gameStarted();
    mClient.deal();
}

void LocalGameServer::setPosition(std::shared_ptr<const position::Position> aPosition)
{
    if (mState != IDLE)
    {
        mClient.setPosition(std::move(aPosition));
    }
}

void LocalGameServer::move(std::shared_ptr<Move> aMove, Echo aEcho)
{
    // A move without echo stops here; its effect reaches the client with the position given to
    // endTurn.
    if (mState != IDLE && aEcho == Echo::YES)
    {
        mClient.move(std::move(aMove));
    }
}

void LocalGameServer::endTurn(std::shared_ptr<const position::Position> aPosition)
{
    if (mState == IDLE)
    {
        return;
    }
    // The first endTurn closes the deal and leaves the turn where startGame put it. After
    // startGame(2) with seats 0 and 2 occupied, the first call gives the turn to seat 2 and the
    // second to seat 0.
    if (mState == DEALING)
    {
        mState = PLAYING;
    }
    else
    {
        const int next = nextOccupiedSeat(mTurnSeat);
        if (next < 0)
        {
            return;
        }
        mTurnSeat = next;
    }
    // The client gets the position before the turn changes, and a computer player is asked to
    // think about that same position, which is why the pointer is moved only in the last call.
    mClient.setPosition(aPosition);
    mClient.turnTo(mTurnSeat);
    const auto& player = mSeats[static_cast<std::size_t>(mTurnSeat)];
    if (player != nullptr && player->isComputer())
    {
        mClient.think(mTurnSeat, std::move(aPosition));
    }
}

void LocalGameServer::endGame(std::shared_ptr<const position::Position> aPosition,
                              std::shared_ptr<GameOver> aGameOver)
{
    if (mState != PLAYING)
    {
        return;
    }
    // Going IDLE first makes a repeated endGame do nothing and lets a new game start from within
    // the client's endGame.
    mState = IDLE;
    mClient.setPosition(std::move(aPosition));
    mClient.endGame(std::move(aGameOver));
}

bool LocalGameServer::restore(const Players& aPlayers, std::shared_ptr<const rummi::GameType> aRules,
                              std::shared_ptr<const position::Position> aPosition, int aTurnSeat)
{
    // The check uses the seats passed in, before any member changes, so a refusal leaves the
    // current table as it was.
    const bool occupied = aTurnSeat >= 0 && aTurnSeat < Session::SEATS &&
                          aPlayers[static_cast<std::size_t>(aTurnSeat)] != nullptr;
    if (aTurnSeat != -1 && !occupied)
    {
        util::Log::warning("game server: a saved game cannot resume at seat " + std::to_string(aTurnSeat) +
                           ", which is not an occupied seat");
        return false;
    }
    mSeats = aPlayers;
    // Seat 0 stands in when no human is seated. With humans at seats 1 and 3, the result is 3.
    int humanSeat = 0;
    for (int seat = 0; seat < Session::SEATS; ++seat)
    {
        auto& player = mSeats[static_cast<std::size_t>(seat)];
        if (player == nullptr)
        {
            continue;
        }
        player->setSeat(seat);
        player->setId(++mLastPlayerId);
        if (!player->isComputer())
        {
            humanSeat = seat;
        }
    }
    mClient.tableOpened(++mLastSessionId, std::move(aRules), humanSeat);
    publishSeats();
    if (aTurnSeat >= 0)
    {
        // Nothing is dealt, as the cards come from the saved position. It goes straight to the
        // client because this server's own setPosition would drop it while the state is still
        // IDLE.
        mClient.gameStarted();
        mClient.setPosition(std::move(aPosition));
        mTurnSeat = aTurnSeat;
        mState = DEALING;
    }
    else
    {
        mState = IDLE;
    }
    return true;
}

void LocalGameServer::publishSeats()
{
    // The client gets the whole map each time, with empty seats left out.
    Session::SeatMap players;
    for (int seat = 0; seat < Session::SEATS; ++seat)
    {
        if (isOccupied(seat))
        {
            players.put(seat, mSeats[static_cast<std::size_t>(seat)]);
        }
    }
    mClient.setPlayers(players);
}

} // namespace vuzadureza::tavrin::server
