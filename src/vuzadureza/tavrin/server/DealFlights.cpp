/*
 * Moves the top stock card in the model at once, and separately builds the actions that show cards
 * leaving the stock. dealTop changes the given context right away, while dealing and spawn set up
 * work that runs later from an action sequence. The fill callback receives that sequence and a
 * join, and hands both to spawn for each flight.
 */
#include "vuzadureza/tavrin/server/DealFlights.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/rummi/Timing.h"
#include "vuzadureza/tavrin/server/CardFlight.h"
#include "vuzadureza/tavrin/server/Stage.h"
#include "vuzadureza/tavrin/util/action/DelayAction.h"
#include "vuzadureza/tavrin/util/action/SpawnAction.h"

namespace vuzadureza::tavrin::server {

using util::action::JoinAction;
using util::action::SequenceAction;

bool DealFlights::dealTop(context::Context& aContext, meld::HeldMeld& aHeld,
                          const std::function<void(meld::HeldMeld&)>& aPut)
{
    position::Stock& stock = aContext.position().stock();
    const cards::CardId* card = stock.top();
    if (card == nullptr)
    {
        return false;
    }
    stock.takeInto(card, aHeld);
    aPut(aHeld);
    // The caller passes the same held meld for card after card, so it must be empty again before
    // the next takeInto.
    aHeld.clear();
    return true;
}

std::shared_ptr<SequenceAction> DealFlights::dealing(Stage& aStage,
                                                     std::function<void(SequenceAction&, JoinAction&)> aFill)
{
    // The callback keeps a plain pointer, so the stage must outlive the sequence.
    Stage* stage = &aStage;
    return std::make_shared<SequenceAction>(
        [stage, fill = std::move(aFill)](SequenceAction& aSequence)
        {
            stage->live.setTurn(-1);
            auto join = std::make_shared<JoinAction>();
            fill(aSequence, *join);
            // Added after the fill, so the join waits behind every delay and spawn.
            aSequence.add(join);
        });
}

void DealFlights::spawn(Stage& aStage, SequenceAction& aSequence, JoinAction& aJoin,
                        std::shared_ptr<CardFlight> aFlight)
{
    aSequence.add(std::make_shared<util::action::DelayAction>(rummi::Timing::DEAL_INTERVAL));
    aSequence.add(std::make_shared<util::action::SpawnAction>(aStage.executor, aFlight));
    aJoin.watch(std::move(aFlight));
}

} // namespace vuzadureza::tavrin::server
