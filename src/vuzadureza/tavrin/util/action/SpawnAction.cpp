/*
 * Replaces the function call of CallAction with a hand-over to the executor, moving the action out
 * so that no reference stays here.
 */
#include "vuzadureza/tavrin/util/action/SpawnAction.h"

#include <utility>

namespace vuzadureza::tavrin::util::action {

SpawnAction::SpawnAction(ActionExecutor& aExecutor, std::shared_ptr<Action> aAction)
    : mExecutor(aExecutor), mAction(std::move(aAction))
{
}

void SpawnAction::perform()
{
    if (mAction)
    {
        mExecutor.executeAction(std::move(mAction));
    }
}

} // namespace vuzadureza::tavrin::util::action
