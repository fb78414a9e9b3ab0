#include "vuzadureza/tavrin/context/TurnControl.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/rummi/GameType.h"

namespace vuzadureza::tavrin::context {

std::unique_ptr<TurnControl> TurnControl::copyFor(Context& aContext) const
{
    return std::make_unique<TurnControl>(aContext);
}

bool TurnControl::isJokerFree(const cards::CardId* /*aJoker*/)
{
    return !mContext.gameType().hasJokerRule(rummi::GameType::REPLACE);
}

} // namespace vuzadureza::tavrin::context
