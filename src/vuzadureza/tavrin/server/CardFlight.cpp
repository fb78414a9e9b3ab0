/*
 * Holds a flight's settings and lands its cards, falling back on the same source list that the
 * pick-up used when the target refuses them.
 */
#include "vuzadureza/tavrin/server/CardFlight.h"

#include "vuzadureza/tavrin/meld/Meld.h"
#include "vuzadureza/tavrin/rummi/Timing.h"
#include "vuzadureza/tavrin/server/CardTransfer.h"
#include "vuzadureza/tavrin/util/Log.h"

namespace vuzadureza::tavrin::server {

CardFlight::CardFlight(int aFacing) : mFacing(aFacing) {}

CardFlight& CardFlight::setSpeedFactor(double aSpeedFactor)
{
    if (aSpeedFactor > 0)
    {
        mSpeedFactor = aSpeedFactor;
    }
    return *this;
}

CardFlight& CardFlight::useDrawSpeed()
{
    return setSpeedFactor(rummi::Timing::DRAW_SPEED);
}

CardFlight& CardFlight::noFinalPause()
{
    mFinalPause = false;
    return *this;
}

// An empty held meld is skipped, so it is not logged as a refusal. giveBack can still find the
// cards because a refused put leaves them in aHeld.
void CardFlight::putDown(position::Position& aPosition, meld::Meld& aHeld) const
{
    if (!aHeld.isEmpty() && !CardTransfer::put(aPosition, aHeld, target()))
    {
        util::Log::warning("a card flight's put-down was refused; its cards went back");
        CardTransfer::giveBack(aPosition, aHeld, sources());
    }
}

} // namespace vuzadureza::tavrin::server
