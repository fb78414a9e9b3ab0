#include "vuzadureza/tavrin/context/HumanMoves.h"

#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/context/TurnTimer.h"
#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/position/TableMeld.h"
#include "vuzadureza/tavrin/server/CardFlight.h"
#include "vuzadureza/tavrin/server/Stage.h"
#include "vuzadureza/tavrin/util/action/CallAction.h"

namespace vuzadureza::tavrin::context {

using util::action::CallAction;

namespace {

// A source of the card flight: the stock, or the hand a trade took the card from.
constexpr int FROM_STOCK = -1;

} // namespace

void HumanMoves::endTurn()
{
    mLive.turnControl().endTurn();
}

void HumanMoves::dropOnHand(meld::HeldMeld& aHeld)
{
    mLive.position().hand(mLive.session().humanSeat()).putBack(aHeld);
    if (mLive.isHumansTurn())
    {
        mLive.recordUndoStep();
        if (mLive.turnControl().drawsExhausted())
        {
            mLive.turnControl().endTurn();
        }
    }
}

int HumanMoves::toTable(meld::HeldMeld& aHeld)
{
    const int id = mLive.position().tabletop().lay(aHeld);
    aHeld.clear();
    return id;
}

void HumanMoves::toMeld(position::TableMeld& aMeld, double aInsertAt, meld::HeldMeld& aHeld)
{
    aMeld.addMeld(aHeld, aInsertAt);
    aHeld.clear();
}

void HumanMoves::toSpare(int aSlot, meld::HeldMeld& aHeld)
{
    mLive.position().spare(aSlot).putBack(aHeld);
    mLive.recordUndoStep();
}

bool HumanMoves::fromStock(const cards::CardId* aCard, meld::HeldMeld& aHeld, Animation aAnimation)
{
    position::Stock& stock = mLive.position().stock();
    if (aAnimation == Animation::NONE)
    {
        if (!stock.takeInto(aCard, aHeld))
        {
            return false;
        }
    }
    else if (!stock.canTakeInto(aCard, aHeld))
    {
        return false;
    }
    // With a flight the draw is counted only when it takes the card, so this
    // still sees the draws before it.
    if (mLive.turnControl().drawsExhausted())
    {
        mLive.timer().stop();
    }
    else
    {
        mLive.timer().addBonus();
    }
    if (aAnimation == Animation::ANIMATED)
    {
        queueIntoHand(aCard, FROM_STOCK);
    }
    return true;
}

void HumanMoves::autoDraw()
{
    // No rule is asked here: the flight's take tests the draw when it starts.
    queueIntoHand(mLive.position().stock().top(), FROM_STOCK);
}

bool HumanMoves::trade(int aSeat, meld::HeldMeld& aHeld)
{
    if (aSeat < 0 || aSeat >= position::Position::SEATS)
    {
        return false;
    }
    // The card given up lies in no container until the flight puts it into the hand.
    const cards::CardId* card = mLive.position().hand(aSeat).trade(aHeld, position::Hand::Jokers::EXCLUDED);
    if (card == nullptr)
    {
        return false;
    }
    queueIntoHand(card, aSeat);
    return true;
}

void HumanMoves::queueIntoHand(const cards::CardId* aCard, int aFromSeat)
{
    mLive.setBlocked(true);
    GameContext& live = mLive;
    if (aCard != nullptr)
    {
        auto flight = live.stage().flights.make(server::CardFlight::FACE_UP);
        if (aFromSeat == FROM_STOCK)
        {
            flight->fromStock(aCard).useDrawSpeed();
        }
        else
        {
            flight->fromTrade(aCard, aFromSeat).noFinalPause();
        }
        flight->toHand(live.turnSeat());
        live.scene().queueAction(std::move(flight));
    }
    live.scene().queueAction(std::make_shared<CallAction>([&live] { live.refreshUndo(); }));
    live.scene().queueAction(std::make_shared<CallAction>(
        [&live]
        {
            if (live.turnControl().drawsExhausted())
            {
                live.scene().setPlayersTurn(false);
                live.turnControl().endTurn();
                return;
            }
            live.setBlocked(false);
        }));
}

} // namespace vuzadureza::tavrin::context
