/*
 * Winds the live context back and then passes the outcome to the server, followed by the penalty
 * for the same seat. stepBack is a loop spread over the action sequence: a pass that finds an undo
 * step takes it, then adds a pause and a call to itself, and the pass that finds none finishes.
 */
#include "vuzadureza/tavrin/server/RevokeTurnMove.h"

#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/rummi/Timing.h"
#include "vuzadureza/tavrin/server/CurrentServer.h"
#include "vuzadureza/tavrin/server/PenaltyMove.h"
#include "vuzadureza/tavrin/server/Stage.h"
#include "vuzadureza/tavrin/util/action/CallAction.h"
#include "vuzadureza/tavrin/util/action/DelayAction.h"

namespace vuzadureza::tavrin::server {

using util::action::CallAction;
using util::action::DelayAction;
using util::action::SequenceAction;

void RevokeTurnMove::perform(Stage& aStage)
{
    if (!aStage.live.isHumanSeat(mSeat))
    {
        return;
    }
    auto self = std::static_pointer_cast<RevokeTurnMove>(shared_from_this());
    Stage* stage = &aStage;
    queue(aStage, std::make_shared<SequenceAction>(
                      [self, stage](SequenceAction& aSequence)
                      {
                          // A live context of another type is not blocked; the same cast fails in
                          // stepBack, which then goes on to the penalty without undoing anything.
                          if (auto* live = dynamic_cast<context::GameContext*>(&stage->live))
                          {
                              live->setBlocked(true);
                          }
                          self->stepBack(*stage, aSequence);
                      }));
}

void RevokeTurnMove::stepBack(Stage& aStage, SequenceAction& aSequence)
{
    auto* live = dynamic_cast<context::GameContext*>(&aStage.live);
    if (live != nullptr && live->undoKinds().contains(context::UndoHistory::UNDO))
    {
        live->undo(context::UndoHistory::UNDO);
        auto self = std::static_pointer_cast<RevokeTurnMove>(shared_from_this());
        Stage* stage = &aStage;
        // The pause follows the undo, so three undo steps make three pauses, the last one before
        // the penalty.
        aSequence.add(std::make_shared<DelayAction>(rummi::Timing::DROP_PAUSE));
        aSequence.add(std::make_shared<CallAction>([self, stage, &aSequence] { self->stepBack(*stage, aSequence); }));
        return;
    }
    GameServer& server = aStage.servers.server();
    // Copied after the last undo and set before the penalty is sent, so the server has the
    // wound-back position when the move reaches it.
    server.setPosition(std::make_shared<position::Position>(aStage.live, aStage.live.position()));
    server.move(std::make_shared<PenaltyMove>(mSeat), Echo::YES);
}

} // namespace vuzadureza::tavrin::server
