#include "vuzadureza/tavrin/position/Stock.h"

#include "vuzadureza/tavrin/position/CardCodes.h"

namespace vuzadureza::tavrin::position {

using cards::CardId;

const CardId* Stock::top(std::size_t aIndex) const
{
    return aIndex < mCards.size() ? mCards[mCards.size() - 1 - aIndex] : nullptr;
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
