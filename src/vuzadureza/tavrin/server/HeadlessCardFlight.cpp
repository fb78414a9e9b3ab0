/*
 * The start empties the sources into one held meld, in the order given, and queues two child
 * actions on the flight itself: a zero delay, then the call that lays the meld on the target.
 */
#include "vuzadureza/tavrin/server/HeadlessCardFlight.h"

#include "vuzadureza/tavrin/context/Context.h"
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
    // The lambda reads the held meld through this, so the flight must still exist when the call
    // runs.
    add(std::make_shared<CallAction>([this] { putDown(mLive.position(), mHeld); }));
}

std::shared_ptr<CardFlight> HeadlessCardFlights::make(int aFacing)
{
    return std::make_shared<HeadlessCardFlight>(mLive, aFacing);
}

} // namespace vuzadureza::tavrin::server
