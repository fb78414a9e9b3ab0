#pragma once

#include "vuzadureza/tavrin/util/action/Action.h"

#include <deque>
#include <memory>

namespace vuzadureza::tavrin::util::action {

// Runs actions one after another. Each frame's update updates the head; when it finishes, the queue begins
// the next one in the same frame, and that one's first update comes at the next frame. Actions that finish
// while they start (calls, spawns, empty sequences) all run within one update. The same action may stand
// twice; it runs once.
class ActionQueue
{
public:
    ActionQueue() = default;
    ActionQueue(const ActionQueue&) = delete;
    ActionQueue& operator=(const ActionQueue&) = delete;

    // Paused, the queue begins no action; resumed, it begins its head unless that is running already.
    // The owner does not update a paused queue.
    void setActive(bool aActive);
    bool isActive() const { return mActive; }
    // True only when no action is held; the running head counts.
    bool isEmpty() const { return mActions.empty(); }

    // Appends at the tail; nothing is begun before the next update or resumption.
    void add(std::shared_ptr<Action> aAction);
    // Cancels the running head and drops every action; actions never begun get no notice.
    void clear();
    void update(double aElapsed);

private:
    // Begins the head while the queue is active, dropping the actions that finish during their start.
    void run();
    // Drops the head if it is still aAction (an action may have cleared or refilled the queue).
    void dropHead(const std::shared_ptr<Action>& aAction);

    bool mActive = true;
    std::deque<std::shared_ptr<Action>> mActions;
};

} // namespace vuzadureza::tavrin::util::action
