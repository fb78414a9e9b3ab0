#pragma once

#include "vuzadureza/tavrin/cards/CardId.h"

#include <string>
#include <string_view>

namespace vuzadureza::tavrin::context {
class Context;
}

namespace vuzadureza::tavrin::meld {
class Meld;
}

namespace vuzadureza::tavrin::position {

// A place that holds one parked card, for game types with spare slots.
class SpareSlot
{
public:
    explicit SpareSlot(context::Context& aContext) : mContext(aContext) {}
    // A copy of the other slot bound to the given context.
    SpareSlot(context::Context& aContext, const SpareSlot& aOther) : mContext(aContext), mCard(aOther.mCard) {}

    SpareSlot(const SpareSlot&) = delete;
    SpareSlot& operator=(const SpareSlot&) = delete;

    context::Context& context() const { return mContext; }

    // The parked card, or nullptr.
    const cards::CardId* card() const { return mCard; }
    void setCard(const cards::CardId* aCard) { mCard = aCard; }
    bool isEmpty() const { return mCard == nullptr; }

    // A card is parked, the turn control lets it be picked and the meld takes it.
    bool canTakeInto(meld::Meld& aMeld);
    // Moves the parked card into the meld and tells the turn control.
    bool takeInto(meld::Meld& aMeld);
    // In this order: the turn control must allow the drop, the slot must be empty
    // (SPARE_TAKEN), the meld must hold at most one card (SPARE_ONE_CARD).
    bool canPutBack(meld::Meld& aMeld);
    // Parks the meld's card, clears the meld and tells the turn control. An allowed
    // empty meld changes nothing and still answers true.
    bool putBack(meld::Meld& aMeld);

    // Both hold the same card, or both are empty.
    bool sameAs(const SpareSlot& aOther) const { return mCard == aOther.mCard; }

    // The empty text when empty, else the card's code.
    std::string serialize() const;
    // Parks the card of a non-empty code; the empty text leaves the slot empty.
    // Throws ReadError for a code that names no card.
    void deserialize(std::string_view aText);

private:
    context::Context& mContext;
    const cards::CardId* mCard = nullptr;
};

} // namespace vuzadureza::tavrin::position
