/*
 * Runs the stored function inside start() and marks the action finished only after it returns;
 * subclasses can replace perform().
 */
#include "vuzadureza/tavrin/util/action/CallAction.h"

#include <utility>

namespace vuzadureza::tavrin::util::action {

CallAction::CallAction(std::function<void()> aPerform) : mPerform(std::move(aPerform)) {}

void CallAction::start()
{
    perform();
    finish();
}

void CallAction::perform()
{
    if (mPerform)
    {
        mPerform();
    }
}

} // namespace vuzadureza::tavrin::util::action
