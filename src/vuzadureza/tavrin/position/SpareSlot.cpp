/*
 * Moves a single card between a spare slot and the meld being moved, and saves or restores it as a
 * card code; both moves ask first, change the cards next and tell the turn control last.
 */
#include "vuzadureza/tavrin/position/SpareSlot.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/meld/Meld.h"
#include "vuzadureza/tavrin/position/CardCodes.h"

namespace vuzadureza::tavrin::position {

using context::MoveMessageId;

bool SpareSlot::canTakeInto(meld::Meld& aMeld)
{
    // The null test must come first, as the later ones rely on a parked card.
    return mCard != nullptr && mContext.turnControl().mayPickFromSpare() && aMeld.canAddCard(mCard);
}

bool SpareSlot::takeInto(meld::Meld& aMeld)
{
    if (!canTakeInto(aMeld))
    {
        return false;
    }
    aMeld.addCard(mCard);
    mCard = nullptr;
    mContext.turnControl().fromSpare();
    return true;
}

bool SpareSlot::canPutBack(meld::Meld& aMeld)
{
    // The tests stop at the first refusal, so at most one of the two messages is explained.
    return mContext.turnControl().mayDropOnSpare(aMeld.span()) &&
           (mCard == nullptr || mContext.explain(MoveMessageId::SPARE_TAKEN)) &&
           (aMeld.size() <= 1 || mContext.explain(MoveMessageId::SPARE_ONE_CARD));
}

bool SpareSlot::putBack(meld::Meld& aMeld)
{
    if (!canPutBack(aMeld))
    {
        return false;
    }
    if (!aMeld.isEmpty())
    {
        // The card must be read before the meld is cleared.
        mCard = aMeld.cardAt(0);
        aMeld.clear();
        mContext.turnControl().toSpare();
    }
    return true;
}

std::string SpareSlot::serialize() const
{
    return mCard == nullptr ? std::string() : mCard->serialize();
}

void SpareSlot::deserialize(std::string_view aText)
{
    if (!aText.empty())
    {
        mCard = CardCodes::decodeOne(aText, "spare slot");
    }
}

} // namespace vuzadureza::tavrin::position
