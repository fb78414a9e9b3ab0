/*
 * Ends a turn in a fixed order, working through the context because the referee running this code
 * is replaced on the way.
 */
#include "vuzadureza/tavrin/context/TurnControl.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/TurnEngine.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/rummi/GameType.h"

namespace vuzadureza::tavrin::context {

std::unique_ptr<TurnControl> TurnControl::copyFor(Context& aContext) const
{
    // The base referee keeps no account of a turn, so a new one bound to aContext is a complete
    // copy.
    return std::make_unique<TurnControl>(aContext);
}

bool TurnControl::isJokerFree(const cards::CardId* /*aJoker*/)
{
    return !mContext.gameType().hasJokerRule(rummi::GameType::REPLACE);
}

void TurnControl::finishTurn()
{
    // Everything goes through the context from here on: handing the turn in replaces this referee.
    Context& context = mContext;
    context.prepareTurnEnd();
    context.position().tabletop().refreshTypes();
    if (context.checkWin())
    {
        return;
    }
    if (!context.gameType().spare())
    {
        context.submitTurn(context);
        return;
    }
    // The spare slots are refilled in a copy; with no engine installed it is handed in unrefilled.
    Context refilled(context);
    if (TurnEngine* engine = TurnEngine::current())
    {
        engine->refillSpares(refilled);
    }
    context.submitTurn(refilled);
}

} // namespace vuzadureza::tavrin::context
