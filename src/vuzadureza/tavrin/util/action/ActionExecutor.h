#pragma once

#include "vuzadureza/tavrin/util/action/Action.h"

#include <memory>

namespace vuzadureza::tavrin::util::action {

// Where spawned actions run side by side with the scene's queue: the game view, through its action set.
// Tests hand a SpawnAction a plain set wrapped in this interface.
class ActionExecutor
{
public:
    virtual ~ActionExecutor() = default;

    // Starts the action side by side with the others.
    virtual void executeAction(std::shared_ptr<Action> aAction) = 0;
};

} // namespace vuzadureza::tavrin::util::action
