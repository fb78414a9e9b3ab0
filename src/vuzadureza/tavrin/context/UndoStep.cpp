/*
 * Copies position, referee and scene layouts into a step, and compares a step with the live game.
 */
#include "vuzadureza/tavrin/context/UndoStep.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/position/Position.h"

namespace vuzadureza::tavrin::context {

UndoStep::UndoStep(Context& aLive, const LiveScene& aScene, const position::Position* aPosition,
                   const TurnControl* aTurnControl)
    : mPosition(std::make_unique<position::Position>(aLive, aPosition ? *aPosition : aLive.position())),
      mTurnControl((aTurnControl ? *aTurnControl : aLive.turnControl()).copyFor(aLive)),
      mTableLayout(aScene.tableArrangement()),
      mHandLayout(aScene.handOrder())
{
}

// Defined here, where Position and TurnControl are complete types, as their unique_ptr members
// need for deletion.
UndoStep::~UndoStep() = default;

bool UndoStep::matchesLive(const Context& aLive, const LiveScene& aScene) const
{
    // The referee isn't compared: a change in its account alone doesn't count as a difference.
    return mPosition->sameAs(aLive.position()) && mTableLayout == aScene.tableArrangement() &&
           mHandLayout == aScene.handOrder();
}

} // namespace vuzadureza::tavrin::context
