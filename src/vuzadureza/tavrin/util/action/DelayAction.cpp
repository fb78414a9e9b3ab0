#include "vuzadureza/tavrin/util/action/DelayAction.h"

#include <cmath>

namespace vuzadureza::tavrin::util::action {

// A time that is not a number counts as 0, so it cannot hold its queue up for ever.
DelayAction::DelayAction(double aTime) : mRemaining(std::isnan(aTime) ? 0.0 : aTime) {}

void DelayAction::update(double aElapsed)
{
    mRemaining -= aElapsed;
    if (mRemaining <= 0.0)
    {
        finish();
    }
}

} // namespace vuzadureza::tavrin::util::action
