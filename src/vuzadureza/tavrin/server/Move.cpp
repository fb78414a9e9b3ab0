/*
 * Hands the action to the scene's sequential queue, so moves performed in a row show one after
 * another.
 */
#include "vuzadureza/tavrin/server/Move.h"

#include "vuzadureza/tavrin/server/GameScenePort.h"
#include "vuzadureza/tavrin/server/Stage.h"

namespace vuzadureza::tavrin::server {

void Move::queue(Stage& aStage, std::shared_ptr<util::action::Action> aAction)
{
    aStage.scene.queueAction(std::move(aAction));
}

} // namespace vuzadureza::tavrin::server
