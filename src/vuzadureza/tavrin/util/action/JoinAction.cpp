/*
 * Tests the watched actions when it begins and again at each update, and finishes when none is
 * left.
 */
#include "vuzadureza/tavrin/util/action/JoinAction.h"

#include <algorithm>
#include <utility>

namespace vuzadureza::tavrin::util::action {

void JoinAction::watch(std::shared_ptr<Action> aAction)
{
    if (aAction && std::find(mWatched.begin(), mWatched.end(), aAction) == mWatched.end())
    {
        mWatched.push_back(std::move(aAction));
    }
}

void JoinAction::start()
{
    check();
}

void JoinAction::update(double)
{
    check();
}

void JoinAction::check()
{
    // Finished entries are released here, so later checks look only at the actions still awaited.
    std::erase_if(mWatched, [](const std::shared_ptr<Action>& aAction) { return aAction->isFinished(); });
    if (mWatched.empty())
    {
        finish();
    }
}

} // namespace vuzadureza::tavrin::util::action
