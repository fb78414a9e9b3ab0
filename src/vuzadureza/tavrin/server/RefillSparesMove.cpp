/*
 * Fills the empty spare slots in two ways that must agree: apply changes the position of the given
 * context directly, while perform queues a dealing of face-up card flights for the live one. Both
 * take slot 0 before slot 1, pass over a filled slot and stop as soon as the stock has no card to
 * give.
 */
#include "vuzadureza/tavrin/server/RefillSparesMove.h"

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

void RefillSparesMove::apply(context::Context& aContext)
{
    aContext.setTurn(-1);
    meld::HeldMeld held(aContext);
    for (int slot = 0; slot < 2; ++slot)
    {
        position::SpareSlot& spare = aContext.position().spare(slot);
        // The order of the test matters: dealTop is reached only for an empty slot, so a filled
        // one costs no card and does not end the loop.
        if (spare.isEmpty() &&
            !DealFlights::dealTop(aContext, held, [&](meld::HeldMeld& aHeld) { spare.putBack(aHeld); }))
        {
            break;
        }
    }
}

void RefillSparesMove::perform(Stage& aStage)
{
    queue(aStage, DealFlights::dealing(
                      aStage,
                      [&aStage](SequenceAction& aSequence, JoinAction& aJoin)
                      {
                          context::Context& live = aStage.live;
                          // Counts the cards already given to a flight, so that no two flights
                          // take the same one. With both slots empty they get top(0) and top(1);
                          // with slot 0 filled, slot 1 gets top(0).
                          std::size_t next = 0;
                          for (int slot = 0; slot < 2; ++slot)
                          {
                              if (!live.position().spare(slot).isEmpty())
                              {
                                  continue;
                              }
                              const cards::CardId* card = live.position().stock().top(next);
                              if (card == nullptr)
                              {
                                  break;
                              }
                              ++next;
                              auto flight = aStage.flights.make(CardFlight::FACE_UP);
                              flight->setSpeedFactor(Timing::DEAL_SPEED).fromStock(card).toSpare(slot);
                              DealFlights::spawn(aStage, aSequence, aJoin, std::move(flight));
                          }
                      }));
}

} // namespace vuzadureza::tavrin::server
