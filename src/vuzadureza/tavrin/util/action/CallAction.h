#pragma once

#include "vuzadureza/tavrin/util/action/Action.h"

#include <functional>

namespace vuzadureza::tavrin::util::action {

// Calls a function once when it is begun and finishes at once, so a queue runs it in the frame in which it
// comes up and goes straight on to the next action.
class CallAction : public Action
{
public:
    explicit CallAction(std::function<void()> aPerform = {});

protected:
    void start() override;
    // Calls the function given at construction, when there is one.
    virtual void perform();

private:
    std::function<void()> mPerform;
};

} // namespace vuzadureza::tavrin::util::action
