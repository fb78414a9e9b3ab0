#include "vuzadureza/tavrin/server/CardFlight.h"

#include "vuzadureza/tavrin/rummi/Timing.h"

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

} // namespace vuzadureza::tavrin::server
