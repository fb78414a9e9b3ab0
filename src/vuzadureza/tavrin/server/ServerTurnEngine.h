#pragma once

#include "vuzadureza/tavrin/context/TurnEngine.h"

namespace vuzadureza::tavrin::server {

class CurrentServer;
class GameClient;

// Hands what the rules decide beyond one turn to the current game server: every
// finished turn, every finished game (scored here into a GameOver) and the spare
// refill of the game client. Positions are copied at once, bound to the live
// context, since the mover's context may be gone before the client uses them.
class ServerTurnEngine final : public context::TurnEngine
{
public:
    ServerTurnEngine(context::Context& aLive, CurrentServer& aServers, GameClient& aClient);

    void endTurn(const position::Position& aPosition) override;
    void endGame(const position::Position& aPosition, const HandPoints& aHandPoints) override;
    void refillSpares(context::Context& aContext) override;

private:
    context::Context& mLive;
    CurrentServer& mServers;
    GameClient& mClient;
};

} // namespace vuzadureza::tavrin::server
