/*
 * Moves an action one way from idle to active to finished; the hooks do nothing unless a subclass
 * overrides them.
 */
#include "vuzadureza/tavrin/util/action/Action.h"

namespace vuzadureza::tavrin::util::action {

void Action::update(double) {}

void Action::cancel() {}

void Action::finish()
{
    mState = FINISHED;
}

void Action::start() {}

void Action::begin()
{
    if (mState != IDLE)
    {
        return;
    }
    // Set before start(), so that a start() which finishes at once keeps FINISHED.
    mState = ACTIVE;
    start();
}

} // namespace vuzadureza::tavrin::util::action
