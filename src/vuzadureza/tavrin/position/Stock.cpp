/*
 * Keeps the draw pile's order while looking below its top, drawing a card into an empty meld and
 * turning the pile into text and back.
 */
#include "vuzadureza/tavrin/position/Stock.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/meld/Meld.h"
#include "vuzadureza/tavrin/position/CardCodes.h"

#include <algorithm>

namespace vuzadureza::tavrin::position {

using cards::CardId;
using context::MoveMessageId;

const CardId* Stock::top(std::size_t aIndex) const
{
    // With five cards, index 0 gives element 4, index 4 gives element 0 and index 5 gives nullptr;
    // the size test also keeps the subtraction from wrapping.
    return aIndex < mCards.size() ? mCards[mCards.size() - 1 - aIndex] : nullptr;
}

bool Stock::canTakeInto(const CardId* /*aCard*/, meld::Meld& aMeld)
{
    return mContext.turnControl().mayDraw() && (aMeld.isEmpty() || mContext.explain(MoveMessageId::NO_FIT));
}

bool Stock::takeInto(const CardId* aCard, meld::Meld& aMeld)
{
    const auto it = std::find(mCards.begin(), mCards.end(), aCard);
    // A card missing from the pile is refused before the turn control is asked.
    if (it == mCards.end() || !canTakeInto(aCard, aMeld))
    {
        return false;
    }
    mCards.erase(it);
    aMeld.addCard(aCard);
    mContext.turnControl().fromStock(aCard);
    return true;
}

std::string Stock::serialize() const
{
    return CardId::serializeAll(mCards);
}

void Stock::deserialize(std::string_view aText)
{
    for (const CardId* card : CardCodes::decode(aText, "stock"))
    {
        mCards.push_back(card);
    }
}

} // namespace vuzadureza::tavrin::position
