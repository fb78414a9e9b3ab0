#pragma once

#include "vuzadureza/tavrin/util/action/Action.h"

#include <memory>
#include <vector>

namespace vuzadureza::tavrin::util::action {

// Waits until every watched action has finished; with nothing watched it finishes during its start. A deal
// watches its spawned card flights, so the sequence ends when the deal is complete on the screen.
class JoinAction : public Action
{
public:
    // Adds an action to wait for; watching one twice keeps one entry.
    void watch(std::shared_ptr<Action> aAction);

    void update(double aElapsed) override;

protected:
    void start() override;

private:
    // Drops the finished watched actions and finishes when none is left.
    void check();

    std::vector<std::shared_ptr<Action>> mWatched;
};

} // namespace vuzadureza::tavrin::util::action
