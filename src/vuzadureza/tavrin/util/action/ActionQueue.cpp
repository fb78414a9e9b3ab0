/*
 * Keeps the actions in a deque whose front is the only one begun. update() advances that front,
 * and run() begins successors until one stays unfinished or the queue is paused. Every call into
 * an action may change the deque, so the head is held by its own pointer and compared again before
 * it is dropped.
 */
#include "vuzadureza/tavrin/util/action/ActionQueue.h"

#include <utility>

namespace vuzadureza::tavrin::util::action {

void ActionQueue::setActive(bool aActive)
{
    const bool resumed = aActive && !mActive;
    mActive = aActive;
    if (resumed && !mActions.empty() && !mActions.front()->isActive())
    {
        run();
    }
}

void ActionQueue::add(std::shared_ptr<Action> aAction)
{
    if (aAction)
    {
        mActions.push_back(std::move(aAction));
    }
}

void ActionQueue::clear()
{
    // Emptied before cancel() is called, so an action added from within that call stays queued.
    const std::deque<std::shared_ptr<Action>> dropped = std::exchange(mActions, {});
    if (!dropped.empty() && dropped.front()->isActive())
    {
        dropped.front()->cancel();
    }
}

void ActionQueue::update(double aElapsed)
{
    if (mActions.empty())
    {
        return;
    }
    // Held here so that an action that clears the queue from its own update stays alive until it returns.
    const std::shared_ptr<Action> head = mActions.front();
    if (!head->isActive())
    {
        run();
        return;
    }
    head->update(aElapsed);
    // A head that finishes while the queue is paused stays in front; on resumption run() finds it
    // finished, does not restart it and drops it.
    if (head->isFinished() && mActive)
    {
        dropHead(head);
        run();
    }
}

void ActionQueue::run()
{
    while (mActive && !mActions.empty())
    {
        const std::shared_ptr<Action> head = mActions.front();
        head->begin();
        if (!head->isFinished())
        {
            return;
        }
        dropHead(head);
    }
}

void ActionQueue::dropHead(const std::shared_ptr<Action>& aAction)
{
    if (!mActions.empty() && mActions.front() == aAction)
    {
        mActions.pop_front();
    }
}

} // namespace vuzadureza::tavrin::util::action
