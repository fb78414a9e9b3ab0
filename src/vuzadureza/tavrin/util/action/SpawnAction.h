#pragma once

#include "vuzadureza/tavrin/util/action/ActionExecutor.h"
#include "vuzadureza/tavrin/util/action/CallAction.h"

#include <memory>

namespace vuzadureza::tavrin::util::action {

// Hands another action to the side-by-side actions when it is begun and finishes at once; the spawned
// action runs on by itself. A deal spawns one card flight per frame this way and joins them at the end.
// The executor must outlive the action (the game view lives for the whole run).
class SpawnAction : public CallAction
{
public:
    SpawnAction(ActionExecutor& aExecutor, std::shared_ptr<Action> aAction);

protected:
    void perform() override;

private:
    ActionExecutor& mExecutor;
    std::shared_ptr<Action> mAction;
};

} // namespace vuzadureza::tavrin::util::action
