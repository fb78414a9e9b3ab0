/*
 * Begins and updates actions from a copy of the list, because an action may add others or clear
 * the set while it runs. Finished actions are erased after the pass, and mClears tells the pass
 * that the list it copied has been dropped.
 */
#include "vuzadureza/tavrin/util/action/ActionSet.h"

#include <algorithm>
#include <utility>

namespace vuzadureza::tavrin::util::action {

bool ActionSet::contains(const std::shared_ptr<Action>& aAction) const
{
    return std::find(mActions.begin(), mActions.end(), aAction) != mActions.end();
}

void ActionSet::setActive(bool aActive)
{
    const bool resumed = aActive && !mActive;
    mActive = aActive;
    if (!resumed)
    {
        return;
    }
    // Actions added during this pass are begun by add() itself, since mActive is already true.
    const std::vector<std::shared_ptr<Action>> snapshot = mActions;
    const std::uint64_t clears = mClears;
    for (const auto& action : snapshot)
    {
        if (mClears != clears)
        {
            break;
        }
        if (!action->isActive())
        {
            action->begin();
        }
    }
    dropFinished();
}

void ActionSet::add(std::shared_ptr<Action> aAction)
{
    if (!aAction || contains(aAction))
    {
        return;
    }
    // Stored before it begins, so an action that adds itself again during its start is found and
    // ignored.
    mActions.push_back(aAction);
    if (mActive)
    {
        begin(aAction);
    }
}

void ActionSet::begin(const std::shared_ptr<Action>& aAction)
{
    aAction->begin();
    if (aAction->isFinished())
    {
        // Erased by identity, not by position: the start may have added or removed other entries.
        std::erase(mActions, aAction);
    }
}

void ActionSet::clear()
{
    // Raised before the cancel calls, so a running pass sees the clear even if the set is refilled
    // at once.
    ++mClears;
    const std::vector<std::shared_ptr<Action>> dropped = std::exchange(mActions, {});
    for (const auto& action : dropped)
    {
        if (action->isActive())
        {
            action->cancel();
        }
    }
}

void ActionSet::update(double aElapsed)
{
    // An action added during the pass is not in the copy and gets its first update in the next
    // call.
    const std::vector<std::shared_ptr<Action>> snapshot = mActions;
    const std::uint64_t clears = mClears;
    for (const auto& action : snapshot)
    {
        // Actions dropped by a clear during this pass were cancelled and get no further update.
        if (mClears != clears)
        {
            break;
        }
        if (action->isActive())
        {
            action->update(aElapsed);
        }
    }
    dropFinished();
}

void ActionSet::dropFinished()
{
    std::erase_if(mActions, [](const std::shared_ptr<Action>& aAction) { return aAction->isFinished(); });
}

} // namespace vuzadureza::tavrin::util::action
