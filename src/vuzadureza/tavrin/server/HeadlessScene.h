#pragma once

#include "vuzadureza/tavrin/server/GameScenePort.h"
#include "vuzadureza/tavrin/util/action/ActionExecutor.h"
#include "vuzadureza/tavrin/util/action/ActionQueue.h"
#include "vuzadureza/tavrin/util/action/ActionSet.h"

namespace vuzadureza::tavrin::server {

// The scene's sequential queue and the game view's side-by-side set without a
// display, for tests and headless tools: each frame updates the queue, then the
// set, as the game view does.
class HeadlessScene final : public GameScenePort, public util::action::ActionExecutor
{
public:
    void queueAction(std::shared_ptr<util::action::Action> aAction) override
    {
        mQueue.add(std::move(aAction));
    }
    void executeAction(std::shared_ptr<util::action::Action> aAction) override
    {
        mSet.add(std::move(aAction));
    }

    void frame(double aElapsed)
    {
        mQueue.update(aElapsed);
        mSet.update(aElapsed);
    }
    // Nothing queued and nothing running beside the queue.
    bool isIdle() const { return mQueue.isEmpty() && mSet.isEmpty(); }
    void clear()
    {
        mQueue.clear();
        mSet.clear();
    }

private:
    util::action::ActionQueue mQueue;
    util::action::ActionSet mSet;
};

} // namespace vuzadureza::tavrin::server
