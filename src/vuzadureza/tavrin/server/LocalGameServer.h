#pragma once

#include "vuzadureza/tavrin/context/Session.h"
#include "vuzadureza/tavrin/server/GameServer.h"

#include <array>
#include <cstdint>
#include <memory>

namespace vuzadureza::tavrin::server {

class GameClient;

// The server of a table played on this machine. It seats up to four players,
// deals through the client, passes the turn from occupied seat to occupied seat
// and ends the game once. Calls that do not fit its state are ignored quietly.
class LocalGameServer final : public GameServer
{
public:
    // No game; a game was started and the first turn not yet given; a game is played.
    static constexpr std::int32_t IDLE = 0;
    static constexpr std::int32_t DEALING = 1;
    static constexpr std::int32_t PLAYING = 2;

    using Players = std::array<std::shared_ptr<context::ServerPlayer>, context::Session::SEATS>;

    explicit LocalGameServer(GameClient& aClient);

    std::int32_t state() const { return mState; }
    int turnSeat() const { return mTurnSeat; }
    const Players& seats() const { return mSeats; }

    void openTable(std::shared_ptr<const rummi::GameType> aRules,
                   std::shared_ptr<context::ServerPlayer> aPlayer) override;
    void addPlayer(std::shared_ptr<context::ServerPlayer> aPlayer) override;
    // Refuses (with a log line) a seat outside 0..3 and an empty seat.
    void startGame(int aFirstTurnSeat) override;
    void setPosition(std::shared_ptr<const position::Position> aPosition) override;
    void move(std::shared_ptr<Move> aMove, Echo aEcho) override;
    void endTurn(std::shared_ptr<const position::Position> aPosition) override;
    void endGame(std::shared_ptr<const position::Position> aPosition,
                 std::shared_ptr<GameOver> aGameOver) override;

    // Resumes a saved table: seats aPlayers, opens the table for the human seat
    // (the last seat not played by a computer) and, with a turn seat of 0 or more,
    // restarts the game so that the next endTurn gives the turn to that very seat.
    // aTurnSeat -1 means no game was in progress. A turn seat outside -1..3 or
    // naming an empty seat is refused with a log line and changes nothing;
    // answers whether the table was restored.
    bool restore(const Players& aPlayers, std::shared_ptr<const rummi::GameType> aRules,
                 std::shared_ptr<const position::Position> aPosition, int aTurnSeat);

    // The next occupied seat after aSeat, going round; aSeat itself when it is the
    // only one, -1 when no seat is occupied. At most four steps.
    int nextOccupiedSeat(int aSeat) const;
    bool isOccupied(int aSeat) const;

private:
    void publishSeats();

    GameClient& mClient;
    std::int32_t mState = IDLE;
    Players mSeats;
    int mTurnSeat = 0;
    std::int32_t mLastSessionId = 0;
    std::int32_t mLastPlayerId = 0;
};

} // namespace vuzadureza::tavrin::server
