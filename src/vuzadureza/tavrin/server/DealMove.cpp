/*
 * Deals twice from the same seat order: apply moves the cards in a context's model, and perform
 * queues flights that show the same deal on the live stage. Both walk round by round and seat by
 * seat, so the nth card goes to the same seat in each; a change to one loop must be made in the
 * other.
 */
#include "vuzadureza/tavrin/server/DealMove.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/rummi/Timing.h"
#include "vuzadureza/tavrin/server/CardFlight.h"
#include "vuzadureza/tavrin/server/DealFlights.h"
#include "vuzadureza/tavrin/server/Stage.h"

namespace vuzadureza::tavrin::server {

using rummi::Timing;
using util::action::JoinAction;
using util::action::SequenceAction;

void DealMove::apply(context::Context& aContext)
{
    // No seat has the turn while cards are dealt.
    aContext.setTurn(-1);
    meld::HeldMeld held(aContext);
    const int rounds = aContext.gameType().deal();
    for (int round = 0; round < rounds; ++round)
    {
        for (const int seat : mSeats)
        {
            if (!DealFlights::dealTop(aContext, held,
                                      [&](meld::HeldMeld& aHeld)
                                      { aContext.position().hand(seat).putBack(aHeld); }))
            {
                // Leaves the inner loop alone. The remaining rounds still start, find the stock
                // empty at their first seat and end the same way.
                break;
            }
        }
    }
}

void DealMove::perform(Stage& aStage)
{
    // The callback runs when the sequence starts, perhaps after this move is gone, so it owns a
    // copy of the seats.
    const std::vector<int> seats = mSeats;
    queue(aStage,
          DealFlights::dealing(aStage,
                               [&aStage, seats](SequenceAction& aSequence, JoinAction& aJoin)
                               {
                                   context::Context& live = aStage.live;
                                   const int rounds = live.gameType().deal();
                                   // Building flights takes nothing from the stock, so this counts
                                   // the cards already given out and looks that far below the top.
                                   // With two seats, the second seat's card in the second round is
                                   // at offset 3.
                                   std::size_t next = 0;
                                   for (int round = 0; round < rounds; ++round)
                                   {
                                       for (const int seat : seats)
                                       {
                                           const cards::CardId* card = live.position().stock().top(next);
                                           if (card == nullptr)
                                           {
                                               break;
                                           }
                                           ++next;
                                           auto flight = aStage.flights.make(live.isHumanSeat(seat)
                                                                                 ? CardFlight::FACE_UP
                                                                                 : CardFlight::FACE_DOWN);
                                           flight->setSpeedFactor(Timing::DEAL_SPEED)
                                               .noFinalPause()
                                               .fromStock(card)
                                               .toHand(seat);
                                           DealFlights::spawn(aStage, aSequence, aJoin, std::move(flight));
                                       }
                                   }
                               }));
}

} // namespace vuzadureza::tavrin::server
