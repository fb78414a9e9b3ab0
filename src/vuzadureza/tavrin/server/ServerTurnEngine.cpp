/*
 * Passes the end of a turn or a game on to the server and a spare refill to the client. The server
 * is asked of mServers in each call and not kept, so the engine follows a change of server.
 */
#include "vuzadureza/tavrin/server/ServerTurnEngine.h"

#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/server/CurrentServer.h"
#include "vuzadureza/tavrin/server/GameClient.h"
#include "vuzadureza/tavrin/server/GameOver.h"

namespace vuzadureza::tavrin::server {

ServerTurnEngine::ServerTurnEngine(context::Context& aLive, CurrentServer& aServers, GameClient& aClient)
    : mLive(aLive), mServers(aServers), mClient(aClient)
{
}

void ServerTurnEngine::endTurn(const position::Position& aPosition)
{
    mServers.server().endTurn(std::make_shared<position::Position>(mLive, aPosition));
}

void ServerTurnEngine::endGame(const position::Position& aPosition, const HandPoints& aHandPoints)
{
    auto over = std::make_shared<GameOver>();
    for (std::size_t i = 0; i < aHandPoints.size(); ++i)
    {
        over->setHandPoints(aHandPoints.keyAt(i), aHandPoints.valueAt(i));
    }
    // The hand points of every entry must be in the GameOver before its scores are computed.
    over->computeScores();
    mServers.server().endGame(std::make_shared<position::Position>(mLive, aPosition), std::move(over));
}

void ServerTurnEngine::refillSpares(context::Context& aContext)
{
    mClient.refillSpares(aContext);
}

} // namespace vuzadureza::tavrin::server
