#pragma once

#include "vuzadureza/tavrin/server/GameServer.h"

namespace vuzadureza::tavrin::server {

// The server while no table is open: every call does nothing, so the current
// server is never missing.
class NullGameServer : public GameServer
{
public:
    void openTable(std::shared_ptr<const rummi::GameType> /*aRules*/,
                   std::shared_ptr<context::ServerPlayer> /*aPlayer*/) override
    {
    }
    void addPlayer(std::shared_ptr<context::ServerPlayer> /*aPlayer*/) override {}
    void startGame(int /*aFirstTurnSeat*/) override {}
    void setPosition(std::shared_ptr<const position::Position> /*aPosition*/) override {}
    void move(std::shared_ptr<Move> /*aMove*/, Echo /*aEcho*/) override {}
    void endTurn(std::shared_ptr<const position::Position> /*aPosition*/) override {}
    void endGame(std::shared_ptr<const position::Position> /*aPosition*/,
                 std::shared_ptr<GameOver> /*aGameOver*/) override
    {
    }
};

} // namespace vuzadureza::tavrin::server
