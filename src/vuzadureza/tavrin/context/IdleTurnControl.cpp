#include "vuzadureza/tavrin/context/IdleTurnControl.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/rummi/GameType.h"

namespace vuzadureza::tavrin::context {

std::unique_ptr<TurnControl> IdleTurnControl::copyFor(Context& aContext) const
{
    // A context copy makes its referee before its position, and the position's melds ask the
    // referee about their jokers while they are copied. So the copy takes the table jokers from
    // this context's complete position now, and never reads its own half-built one.
    auto copy = std::make_unique<IdleTurnControl>(aContext);
    copy->mTableJokers = mCollected ? mTableJokers : collectTableJokers();
    copy->mCollected = true;
    return copy;
}

IdleTurnControl::TableJokers IdleTurnControl::collectTableJokers() const
{
    TableJokers jokers;
    if (context().gameType().hasJokerRule(rummi::GameType::REPLACE))
    {
        for (const cards::CardId* card : context().position().tabletop().allCards())
        {
            if (card->isJoker())
            {
                jokers.add(card);
            }
        }
    }
    return jokers;
}

bool IdleTurnControl::isJokerFree(const cards::CardId* aJoker)
{
    if (!mCollected)
    {
        mCollected = true;
        mTableJokers = collectTableJokers();
    }
    return !mTableJokers.contains(aJoker);
}

} // namespace vuzadureza::tavrin::context
