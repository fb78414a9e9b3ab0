#pragma once

#include "vuzadureza/tavrin/util/action/Action.h"

#include <memory>

namespace vuzadureza::tavrin::server {

// What the turn engine needs of the scene on screen: its sequential action
// queue. Actions run one after another on the frame loop, each from the frame
// after the previous one finished.
class GameScenePort
{
public:
    virtual ~GameScenePort() = default;

    virtual void queueAction(std::shared_ptr<util::action::Action> aAction) = 0;
};

} // namespace vuzadureza::tavrin::server
