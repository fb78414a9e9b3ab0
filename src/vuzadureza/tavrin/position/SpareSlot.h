#pragma once

#include "vuzadureza/tavrin/cards/CardId.h"

#include <string>
#include <string_view>

namespace vuzadureza::tavrin::context {
class Context;
}

namespace vuzadureza::tavrin::position {

// A place that holds one parked card, for game types with spare slots.
class SpareSlot
{
public:
    explicit SpareSlot(context::Context* aContext) : mContext(aContext) {}
    // A copy of the other slot bound to the given context.
    SpareSlot(context::Context* aContext, const SpareSlot& aOther) : mContext(aContext), mCard(aOther.mCard) {}

    SpareSlot(const SpareSlot&) = delete;
    SpareSlot& operator=(const SpareSlot&) = delete;

    context::Context* context() const { return mContext; }

    // The parked card, or nullptr.
    const cards::CardId* card() const { return mCard; }
    void setCard(const cards::CardId* aCard) { mCard = aCard; }
    bool isEmpty() const { return mCard == nullptr; }

    // Both hold the same card, or both are empty.
    bool sameAs(const SpareSlot& aOther) const { return mCard == aOther.mCard; }

    // The empty text when empty, else the card's code.
    std::string serialize() const;
    // Parks the card of a non-empty code; the empty text leaves the slot empty.
    // Throws ReadError for a code that names no card.
    void deserialize(std::string_view aText);

private:
    context::Context* mContext;
    const cards::CardId* mCard = nullptr;
};

} // namespace vuzadureza::tavrin::position
