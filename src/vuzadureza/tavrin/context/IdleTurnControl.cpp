#include "vuzadureza/tavrin/context/IdleTurnControl.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/rummi/GameType.h"

namespace vuzadureza::tavrin::context {

std::unique_ptr<TurnControl> IdleTurnControl::copyFor(Context& aContext) const
{
    return std::make_unique<IdleTurnControl>(aContext);
}

bool IdleTurnControl::isJokerFree(const cards::CardId* aJoker)
{
    if (!mCollected)
    {
        mCollected = true;
        if (context().gameType().hasJokerRule(rummi::GameType::REPLACE))
        {
            for (const cards::CardId* card : context().position().tabletop().allCards())
            {
                if (card->isJoker())
                {
                    mTableJokers.add(card);
                }
            }
        }
    }
    return !mTableJokers.contains(aJoker);
}

} // namespace vuzadureza::tavrin::context
