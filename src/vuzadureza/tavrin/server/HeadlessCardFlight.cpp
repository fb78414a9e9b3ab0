#include "vuzadureza/tavrin/server/HeadlessCardFlight.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/util/Log.h"
#include "vuzadureza/tavrin/util/action/CallAction.h"
#include "vuzadureza/tavrin/util/action/DelayAction.h"

namespace vuzadureza::tavrin::server {

using util::action::CallAction;
using util::action::DelayAction;

HeadlessCardFlight::HeadlessCardFlight(context::Context& aLive, int aFacing)
    : CardFlight(aFacing), mLive(aLive), mHeld(aLive)
{
}

void HeadlessCardFlight::onStart()
{
    for (const CardSource& source : sources())
    {
        CardTransfer::take(mLive.position(), mHeld, source);
    }
    // The cards land at the next update, as a flight on screen lands later.
    add(std::make_shared<DelayAction>(0.0));
    add(std::make_shared<CallAction>(
        [this]
        {
            if (!mHeld.isEmpty() && !CardTransfer::put(mLive.position(), mHeld, target()))
            {
                // The target refused the row: the cards go back where they came from.
                util::Log::warning("a card flight's put-down was refused; its cards went back");
                CardTransfer::giveBack(mLive.position(), mHeld, sources());
            }
        }));
}

std::shared_ptr<CardFlight> HeadlessCardFlights::make(int aFacing)
{
    return std::make_shared<HeadlessCardFlight>(mLive, aFacing);
}

} // namespace vuzadureza::tavrin::server
