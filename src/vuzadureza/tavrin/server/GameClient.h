#pragma once

#include "vuzadureza/tavrin/context/Session.h"

#include <memory>

namespace vuzadureza::tavrin::context {
class Context;
}
namespace vuzadureza::tavrin::position {
class Position;
}
namespace vuzadureza::tavrin::rummi {
class GameType;
}
namespace vuzadureza::tavrin::thinker {
class Thinker;
}

namespace vuzadureza::tavrin::server {

class GameOver;
class Move;
struct Stage;

// Turns what the game server says into changes of the live context, of its scene
// and of the computer opponent. Apart from the session, the players and the
// running flag, everything it does to the live context is queued on the scene's
// action queue, behind the animations of the moves performed before, so the live
// game changes in the order the player sees it. One client serves the whole run.
//
// The operations are virtual so that a test of the server can record them.
class GameClient
{
public:
    GameClient(Stage& aStage, thinker::Thinker& aThinker);
    GameClient(const GameClient&) = delete;
    GameClient& operator=(const GameClient&) = delete;
    virtual ~GameClient() = default;

    // A new session with that number and human seat, then the rules.
    virtual void tableOpened(int aId, std::shared_ptr<const rummi::GameType> aRules, int aSeat);
    // The session fills its seats from the server's seat map.
    virtual void setPlayers(const context::Session::SeatMap& aPlayers);
    // The live context starts running.
    virtual void gameStarted();
    // Queues the deal: a new shuffled position, dealt on a copy from seat 0 round,
    // then the server's end of turn with the dealt position.
    virtual void deal();
    // When a spare slot of aContext's position is empty, refills it there and
    // sends the refill to the server to be shown.
    virtual void refillSpares(context::Context& aContext);
    // Queues the replacement of the live position by a copy of aPosition.
    virtual void setPosition(std::shared_ptr<const position::Position> aPosition);
    // Queues the turn change; before a computer's turn a pause follows.
    virtual void turnTo(int aSeat);
    // Shows a relayed move.
    virtual void move(std::shared_ptr<Move> aMove);
    // The computer opponent starts the turn of that seat on that position.
    virtual void think(int aSeat, std::shared_ptr<const position::Position> aPosition);
    // Queues the end-of-game flow.
    virtual void endGame(std::shared_ptr<GameOver> aGameOver);
    // The player leaves the table: the session is cleared and every thinking job cancelled.
    virtual void closeTable();

    Stage& stage() const { return *mStage; }

protected:
    // For test doubles that record the server's calls and reach no live game.
    GameClient() = default;

private:
    Stage* mStage = nullptr;
    thinker::Thinker* mThinker = nullptr;
};

} // namespace vuzadureza::tavrin::server
