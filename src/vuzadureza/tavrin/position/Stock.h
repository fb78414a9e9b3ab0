#pragma once

#include "vuzadureza/tavrin/cards/CardId.h"
#include "vuzadureza/tavrin/util/SmallVector.h"

#include <string>
#include <string_view>

namespace vuzadureza::tavrin::context {
class Context;
}

namespace vuzadureza::tavrin::meld {
class Meld;
}

namespace vuzadureza::tavrin::position {

// The face-down draw pile, bottom first: the last card is the top. The whole pile
// lives inside the object, so copying a position for a trial of the computer
// opponent copies the pile without touching the heap.
class Stock
{
public:
    using Cards = util::SmallVector<const cards::CardId*, cards::CardId::COUNT>;

    explicit Stock(context::Context& aContext) : mContext(aContext) {}
    // A copy of the other pile bound to the given context.
    Stock(context::Context& aContext, const Stock& aOther) : mContext(aContext), mCards(aOther.mCards) {}

    Stock(const Stock&) = delete;
    Stock& operator=(const Stock&) = delete;

    context::Context& context() const { return mContext; }

    // The live pile, bottom first; the deal fills it directly.
    Cards& cards() { return mCards; }
    const Cards& cards() const { return mCards; }

    bool isEmpty() const { return mCards.empty(); }
    std::size_t size() const { return mCards.size(); }

    // The card aIndex places below the top (0 is the top); nullptr when the pile
    // holds aIndex cards or fewer.
    const cards::CardId* top(std::size_t aIndex = 0) const;

    // A draw: the turn control must allow it, and the cards being moved must be
    // empty (else NO_FIT is recorded).
    bool canTakeInto(const cards::CardId* aCard, meld::Meld& aMeld);
    // Draws the card, wherever it lies in the pile, into the meld and tells the
    // turn control; false when refused or when the card is not in the pile.
    bool takeInto(const cards::CardId* aCard, meld::Meld& aMeld);

    // The card codes of the pile, bottom first.
    std::string serialize() const;
    // Appends the cards of a code text. Throws ReadError for a code that names no
    // card; nothing is appended then.
    void deserialize(std::string_view aText);

private:
    context::Context& mContext;
    Cards mCards;
};

} // namespace vuzadureza::tavrin::position
