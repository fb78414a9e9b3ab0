#pragma once

#include "vuzadureza/tavrin/cards/CardId.h"
#include "vuzadureza/tavrin/util/OrderedSet.h"

#include <span>
#include <string>
#include <string_view>

namespace vuzadureza::tavrin::context {
class Context;
}

namespace vuzadureza::tavrin::meld {
class Meld;
}

namespace vuzadureza::tavrin::position {

// The cards of one seat, with the seat's opened flag and pending skips. For the
// rules a hand is a bag; its insertion order shows only in the saved form, in the
// equality of positions and in which card of a pair counts as the duplicate.
class Hand
{
public:
    // Hands seldom hold more than this many cards; beyond it the list moves to the heap.
    static constexpr std::size_t INLINE_CARDS = 32;
    using Cards = util::OrderedSet<const cards::CardId*, INLINE_CARDS>;
    using Duplicates = util::OrderedSet<const cards::CardId*, 16>;

    // Whether the duplicate search takes jokers into account. Trades never do.
    enum class Jokers
    {
        EXCLUDED,
        INCLUDED
    };

    // A penalty point count for a joker left in a hand.
    static constexpr int JOKER_POINTS = 30;

    // An empty hand of the seat. It starts opened when the context's game type has
    // no opening minimum; a hand without a context (read only to count its points)
    // starts not opened.
    Hand(context::Context* aContext, int aSeat);
    // A copy of the other hand (seat, cards, opened flag, skips) bound to the given
    // context; the duplicate search's scratch set is not copied.
    Hand(context::Context* aContext, const Hand& aOther);

    Hand(const Hand&) = delete;
    Hand& operator=(const Hand&) = delete;

    context::Context* context() const { return mContext; }
    int seat() const { return mSeat; }

    const Cards& cards() const { return mCards; }
    bool isEmpty() const { return mCards.empty(); }
    std::size_t size() const { return mCards.size(); }
    bool contains(const cards::CardId* aCard) const { return mCards.contains(aCard); }
    bool hasFace(const cards::FaceId* aFace) const;

    // Adds the cards without asking the turn control (undo copies, trial draws).
    void addCards(cards::CardSpan aCards);

    // The moves below need the hand's context.

    // The turn control lets the card be picked and the meld takes it.
    bool canTakeInto(const cards::CardId* aCard, meld::Meld& aMeld);
    // Moves the card into the meld and tells the turn control; false when refused
    // or when the card is not in this hand.
    bool takeInto(const cards::CardId* aCard, meld::Meld& aMeld);
    // The turn control lets the meld's cards into this hand.
    bool canPutBack(meld::Meld& aMeld);
    // Takes all the meld's cards, clears the meld and tells the turn control.
    bool putBack(meld::Meld& aMeld);

    bool isOpened() const { return mOpened; }
    void markOpened() { mOpened = true; }

    int skips() const { return mSkips; }
    void addSkips(int aCount) { mSkips += aCount; }
    // Uses up one pending skip; false when none is pending.
    bool consumeSkip();

    // The cards whose face came into the hand earlier through another card: of a
    // pair, the later one. The result is the hand's scratch set, valid until the
    // next query.
    const Duplicates& duplicates(Jokers aJokers) const;
    bool hasDuplicates(Jokers aJokers) const { return !duplicates(aJokers).empty(); }

    // May the one card of the meld be traded against a duplicate of this (an
    // opponent's) hand: the game type trades (else NO_TRADING), the meld holds one
    // card (else NOT_TRADABLE), this hand has a duplicate (else NO_DUPLICATES), and
    // the turn control allows it.
    bool mayTrade(meld::Meld& aMeld, Jokers aJokers);
    // When allowed: takes the meld's card, clears the meld, and gives up one of its
    // duplicates chosen at random, which the caller moves into the mover's hand. No
    // turn-control hook is called. nullptr when refused.
    const cards::CardId* trade(meld::Meld& aMeld, Jokers aJokers);

    // Removes our card and takes theirs; the other hand the reverse. No test, no
    // report to the turn control (the computer opponent's trades).
    void swapCards(const cards::CardId* aOurs, Hand& aOther, const cards::CardId* aTheirs);

    // Penalty points: JOKER_POINTS for a joker, the face value for any other card.
    int points() const;

    // "1/" when opened else "0/", then the skips and "/" when there are any, then
    // the card codes in insertion order: "0/3/0102".
    std::string serialize() const;
    // Reads a hand string into this (empty) hand. Throws ReadError for a string
    // without "/", a skip count that is not a number, a code that names no card
    // and a card given twice.
    void deserialize(std::string_view aText);

private:
    context::Context* mContext;
    int mSeat;
    bool mOpened = false;
    int mSkips = 0;
    Cards mCards;
    mutable Duplicates mDuplicates;
};

} // namespace vuzadureza::tavrin::position
