/*
 * Translates the server's calls into work on the live context, the scene and the thinker. Changes
 * to the position and the turn go through queueCall, so they wait behind actions queued earlier,
 * while session, player and running changes happen at once. The deal closes a loop: it is worked
 * out on a copied context, its moves go to the current server, and the dealt position is handed
 * over with endTurn.
 */
#include "vuzadureza/tavrin/server/GameClient.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/position/Tabletop.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/rummi/Timing.h"
#include "vuzadureza/tavrin/server/CurrentServer.h"
#include "vuzadureza/tavrin/server/DealMove.h"
#include "vuzadureza/tavrin/server/GameOverFlow.h"
#include "vuzadureza/tavrin/server/GameScenePort.h"
#include "vuzadureza/tavrin/server/Move.h"
#include "vuzadureza/tavrin/server/RefillSparesMove.h"
#include "vuzadureza/tavrin/server/Stage.h"
#include "vuzadureza/tavrin/thinker/Bot.h"
#include "vuzadureza/tavrin/thinker/Thinker.h"
#include "vuzadureza/tavrin/util/action/CallAction.h"
#include "vuzadureza/tavrin/util/action/DelayAction.h"

namespace vuzadureza::tavrin::server {

using util::action::CallAction;
using util::action::DelayAction;

namespace {

void queueCall(Stage& aStage, std::function<void()> aCall)
{
    aStage.scene.queueAction(std::make_shared<CallAction>(std::move(aCall)));
}

// The live context takes a position, its referee recounts the loose cards and
// every table meld re-derives its kind.
void takePosition(context::Context& aLive, std::unique_ptr<position::Position> aPosition)
{
    // The position comes first, because the recount and the re-derived kinds must come from the
    // new cards, not the old ones.
    aLive.setPosition(std::move(aPosition));
    aLive.turnControl().resetLoose();
    aLive.position().tabletop().refreshTypes();
}

} // namespace

GameClient::GameClient(Stage& aStage, thinker::Thinker& aThinker) : mStage(&aStage), mThinker(&aThinker) {}

void GameClient::tableOpened(int aId, std::shared_ptr<const rummi::GameType> aRules, int aSeat)
{
    mStage->live.setSession(std::make_shared<context::Session>(aId, aSeat));
    mStage->live.setGameType(std::move(aRules));
}

void GameClient::setPlayers(const context::Session::SeatMap& aPlayers)
{
    if (mStage->live.hasSession())
    {
        // Without a session there is nothing to seat, so the call is dropped.
        mStage->live.session().setPlayers(aPlayers);
    }
}

void GameClient::gameStarted()
{
    mStage->live.setRunning(true);
}

void GameClient::deal()
{
    Stage* stage = mStage;
    queueCall(*mStage,
              [this, stage]
              {
                  context::Context& live = stage->live;
                  takePosition(live, position::Position::initial(live));
                  // The model deal runs on this copy, so the live stock keeps its cards for the
                  // flights, which look them up there when their sequence starts.
                  context::Context copy(live);
                  auto deal = std::make_shared<DealMove>(live.session().seatsFrom(0));
                  deal->apply(copy);
                  // Sent before the refill, so the hands are dealt before the spare cards; the
                  // refill works on the copy that apply has already changed.
                  stage->servers.server().move(deal, Echo::YES);
                  if (live.gameType().spare())
                  {
                      refillSpares(copy);
                  }
                  // The copied context ends with this call, so the position handed over is a new
                  // one bound to the live context.
                  stage->servers.server().endTurn(
                      std::make_shared<position::Position>(live, copy.position()));
              });
}

void GameClient::refillSpares(context::Context& aContext)
{
    const position::Position& position = aContext.position();
    // One empty slot of the two is enough to create the refill; with both filled, no move is sent.
    if (position.spare(0).isEmpty() || position.spare(1).isEmpty())
    {
        auto refill = std::make_shared<RefillSparesMove>();
        refill->apply(aContext);
        mStage->servers.server().move(refill, Echo::YES);
    }
}

void GameClient::setPosition(std::shared_ptr<const position::Position> aPosition)
{
    if (aPosition == nullptr)
    {
        return;
    }
    // Copied now, bound to the live context: the mover's context may be gone
    // when the queue reaches the replacement.
    Stage* stage = mStage;
    // A std::function needs a copyable callable and a unique_ptr is not copyable, so a shared_ptr
    // wraps it. The call moves the position out, so it can serve for one run only.
    auto position = std::make_shared<std::unique_ptr<position::Position>>(
        std::make_unique<position::Position>(stage->live, *aPosition));
    queueCall(*mStage, [stage, position] { takePosition(stage->live, std::move(*position)); });
}

void GameClient::turnTo(int aSeat)
{
    Stage* stage = mStage;
    queueCall(*mStage, [stage, aSeat] { stage->live.setTurn(aSeat); });
    // The seat is checked now, while the turn change itself waits in the queue. The pause is
    // queued after it, so it passes with the computer's turn already set.
    if (!mStage->live.isHumanSeat(aSeat))
    {
        mStage->scene.queueAction(std::make_shared<DelayAction>(rummi::Timing::COMPUTER_TURN_PAUSE));
    }
}

void GameClient::move(std::shared_ptr<Move> aMove)
{
    if (aMove != nullptr)
    {
        aMove->perform(*mStage);
    }
}

void GameClient::think(int aSeat, std::shared_ptr<const position::Position> aPosition)
{
    if (aPosition == nullptr)
    {
        return;
    }
    context::SessionPlayer* player = mStage->live.session().player(aSeat);
    thinker::Bot* bot = player != nullptr ? player->bot() : nullptr;
    if (bot != nullptr)
    {
        mThinker->think(aSeat, *aPosition, *bot);
        return;
    }
    // A seat without a bot of its own (the human seat played for the player) thinks as a plain bot
    // outside the roster, not as the roster's weakest entry.
    thinker::Bot standIn(thinker::Bot::NO_ROSTER_ID);
    mThinker->think(aSeat, *aPosition, standIn);
}

void GameClient::endGame(std::shared_ptr<GameOver> aGameOver)
{
    if (aGameOver != nullptr)
    {
        GameOverFlow::perform(*mStage, std::move(aGameOver));
    }
}

void GameClient::closeTable()
{
    if (mStage->live.hasSession())
    {
        // Clearing the session and cancelling the jobs take effect at once, not through the queue.
        mStage->live.setSession(nullptr);
    }
    mThinker->cancelAll();
}

} // namespace vuzadureza::tavrin::server
