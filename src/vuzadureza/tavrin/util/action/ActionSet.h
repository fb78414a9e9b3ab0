#pragma once

#include "vuzadureza/tavrin/util/action/Action.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vuzadureza::tavrin::util::action {

// Runs actions side by side: an insertion-ordered set compared by identity. While active an added action
// begins at once and stays only if it did not finish during its start; while paused it waits unbegun.
// Pausing only holds back new actions: update keeps running those already begun.
class ActionSet
{
public:
    ActionSet() = default;
    ActionSet(const ActionSet&) = delete;
    ActionSet& operator=(const ActionSet&) = delete;

    // Resuming a paused set begins every action that is not running and drops those that finish at once.
    void setActive(bool aActive);
    bool isActive() const { return mActive; }
    bool isEmpty() const { return mActions.empty(); }
    bool contains(const std::shared_ptr<Action>& aAction) const;

    // Adding an action that is already held changes nothing.
    void add(std::shared_ptr<Action> aAction);
    // Cancels every running action and drops all.
    void clear();
    // Updates every running action, then drops the finished ones.
    void update(double aElapsed);

private:
    void begin(const std::shared_ptr<Action>& aAction);
    void dropFinished();

    bool mActive = true;
    std::vector<std::shared_ptr<Action>> mActions;
    // Counts clears, so a pass over a snapshot stops when an action clears the set.
    std::uint64_t mClears = 0;
};

} // namespace vuzadureza::tavrin::util::action
