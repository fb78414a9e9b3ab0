#pragma once

#include <cstdint>
#include <memory>

namespace vuzadureza::tavrin::context {
class ServerPlayer;
}
namespace vuzadureza::tavrin::position {
class Position;
}
namespace vuzadureza::tavrin::rummi {
class GameType;
}

namespace vuzadureza::tavrin::server {

class GameOver;
class Move;

// Whether a relayed move is to be shown: the client performs only echoed moves.
enum class Echo : std::uint8_t
{
    NO,
    YES
};

// The authority over a game, as if it ran on a server though everything runs in
// one process: it seats the players, starts games, relays moves, counts whose
// turn it is and closes games. Everyone who changes the game talks to it; only
// the game client talks to the live context on its behalf.
//
// Positions handed in are bound to the mover's context; the server and the
// client never change them and copy what they keep.
class GameServer
{
public:
    virtual ~GameServer() = default;

    // Opens a table with these rules and seats the host.
    virtual void openTable(std::shared_ptr<const rummi::GameType> aRules,
                           std::shared_ptr<context::ServerPlayer> aPlayer) = 0;
    // Seats another player.
    virtual void addPlayer(std::shared_ptr<context::ServerPlayer> aPlayer) = 0;
    // Deals a new game; the first turn goes to that seat.
    virtual void startGame(int aFirstTurnSeat) = 0;
    // Replaces the client's live position.
    virtual void setPosition(std::shared_ptr<const position::Position> aPosition) = 0;
    // Relays a move that the mover already applied on its own context.
    virtual void move(std::shared_ptr<Move> aMove, Echo aEcho) = 0;
    // The turn is over and this is the position it left.
    virtual void endTurn(std::shared_ptr<const position::Position> aPosition) = 0;
    // The game is over.
    virtual void endGame(std::shared_ptr<const position::Position> aPosition,
                         std::shared_ptr<GameOver> aGameOver) = 0;
};

} // namespace vuzadureza::tavrin::server
