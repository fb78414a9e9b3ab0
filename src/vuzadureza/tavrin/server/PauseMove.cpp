/*
 * Performing the move queues a delay, which holds back the actions queued after it.
 */
#include "vuzadureza/tavrin/server/PauseMove.h"

#include "vuzadureza/tavrin/util/action/DelayAction.h"

namespace vuzadureza::tavrin::server {

void PauseMove::perform(Stage& aStage)
{
    queue(aStage, std::make_shared<util::action::DelayAction>(mSeconds));
}

} // namespace vuzadureza::tavrin::server
