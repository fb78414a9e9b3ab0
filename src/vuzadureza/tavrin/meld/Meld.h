#pragma once

#include "vuzadureza/tavrin/cards/CardId.h"
#include "vuzadureza/tavrin/util/OrderedSet.h"
#include "vuzadureza/tavrin/util/SmallVector.h"

#include <memory>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::context {
class Context;
}

namespace vuzadureza::tavrin::meld {

class MeldType;
class MeldInfo;
class MeldInquirer;

// A meld's row of cards. Most rows are short, so they live inside the meld.
using CardRow = util::SmallVector<const cards::CardId*, 16>;
// Insert positions: n puts added cards before the card at index n (the size
// appends); n + 0.5 lets one natural card take the place of the joker at index n.
using Positions = util::SmallVector<double, 8>;
// Indices into a row.
using Indices = util::SmallVector<int, 16>;
// Cards collected by identity.
using CardSet = util::OrderedSet<const cards::CardId*>;

// Whether a meld may be split: table melds may (an inner insert or removal cuts
// them in two, a joker swap or a full set puts jokers out as new melds); the cards
// being moved and probes may not.
enum class Splitting
{
    WHOLE,
    SPLITS,
};

// Whether cards taken from a meld must leave it complete.
enum class Takeable
{
    KEEP_COMPLETE,
    ALLOW_INCOMPLETE,
};

// An ordered row of cards lying together: a run, a set, or a row still being built.
// The meld holds the cards and leaves every judgement to its kind, a MeldType that
// belongs to this meld alone and that is replaced whenever the cards change so much
// that another kind fits them. After every public operation the kind has analysed
// the row afresh and fits it.
//
// Questions that involve the rules go to the referee of the meld's context, so a
// meld in a private copy of the game is judged by that copy's referee.
class Meld
{
public:
    // An empty meld.
    Meld(context::Context& aContext, Splitting aSplitting);
    // A meld of these cards, in this order; its kind is detected from them. A row
    // that no kind accepts (damaged saved data) throws std::invalid_argument.
    Meld(context::Context& aContext, Splitting aSplitting, CardRow aCards);
    // A meld of aOther's cards judged in aContext (a copy of the table for another
    // context, a laid meld). Its kind is detected afresh by aContext's referee, except
    // that a set stays a set of the value it had while its cards still fit one: a set
    // whose natural cards left keeps its value only in the kind, so the copy must not
    // take the cards that the original refuses.
    Meld(context::Context& aContext, Splitting aSplitting, const Meld& aOther);
    Meld(const Meld&) = delete;
    Meld& operator=(const Meld&) = delete;
    virtual ~Meld();

    context::Context& context() const { return mContext; }
    bool canSplit() const { return mSplitting == Splitting::SPLITS; }
    // Set when a whole table meld was taken into this one: it then takes no further
    // cards and cannot be added to another meld.
    bool movedWhole() const { return mMovedWhole; }
    void setMovedWhole(bool aMovedWhole) { mMovedWhole = aMovedWhole; }

    const MeldType& type() const { return *mType; }
    MeldType& type() { return *mType; }
    // Installs a kind and lets it analyse the row (it may retype at once).
    void setType(std::unique_ptr<MeldType> aType);

    // The first card, by which moves name a table meld; nullptr when empty.
    const cards::CardId* first() const { return mCards.empty() ? nullptr : mCards.front(); }
    bool contains(const cards::CardId* aCard) const;
    bool isEmpty() const { return mCards.empty(); }
    int size() const { return static_cast<int>(mCards.size()); }
    // At least 3 cards: what every table meld must have when a turn ends.
    bool isValid() const { return mCards.size() >= 3; }
    const cards::CardId* cardAt(int aIndex) const { return mCards[static_cast<std::size_t>(aIndex)]; }
    // A copy of the row.
    std::vector<const cards::CardId*> cards() const { return {mCards.begin(), mCards.end()}; }
    // The row itself, valid until the meld changes.
    const CardRow& row() const { return mCards; }
    cards::CardSpan span() const { return {mCards.data(), mCards.size()}; }
    // The same cards in any order.
    bool sameAs(const Meld& aOther) const;

    int points() const;
    // How many jokers could leave without breaking the meld.
    int freeJokerCount() const;
    // May cards be taken out of this meld at all under the joker rules.
    bool canBreak() const;

    // The insert positions for one card, and for the cards of a meld, in the kind's order.
    Positions positionsFor(const cards::CardId* aCard);
    Positions positionsForMeld(Meld& aMeld);
    bool canAddCard(const cards::CardId* aCard);
    bool canAddMeld(Meld& aMeld);
    virtual bool canRemoveAt(int aIndex);

    void describe(MeldInfo& aInfo) const;
    void inquire(MeldInquirer& aInquirer) const;
    // Adds the cards that may be taken from this meld to aCards.
    void collectTakeable(CardSet& aCards, Takeable aTakeable) const;

    // The kind re-analyses the row and gives way to the detected kind if it no longer fits.
    void refresh();
    // Empties the row, clears movedWhole; the kind becomes empty.
    void clear();
    // Inserts the card at the last position offered for it; false when none is.
    bool addCard(const cards::CardId* aCard);
    // Inserts aMeld's cards at aPosition, which must be one of the offered positions
    // (a negative position takes the last offered one); false and no change otherwise.
    // The kinds may rearrange aMeld's row on the way: its owner clears or drops it after.
    bool addMeld(Meld& aMeld, double aPosition = -1);
    // Removes the card at the index when the kind allows it; a run may first cut off
    // the cards after it as a new meld.
    virtual bool removeAt(int aIndex);
    // The cards from the index on leave this meld and become a new meld (splitOff),
    // which is returned; this meld keeps the cards before the index.
    Meld* splitAt(int aIndex);

    // "A5' B5' J0'": the cards' text forms, for diagnostics.
    std::string toString() const;

protected:
    // May cards be added at all: not moved whole, and the referee lets them combine.
    virtual bool mayAccept(const Meld& aCards);
    // After cards were inserted.
    virtual void onAdded() {}
    // Makes a new meld of cut-off cards; only a table meld can. The base throws
    // std::logic_error.
    virtual Meld* splitOff(CardRow aCards);

private:
    friend class MeldType;

    // Kinds replace themselves while their own code runs (a refresh that retypes),
    // so a replaced kind is kept until the outermost operation on this meld returns.
    class Operation;
    void retire(std::unique_ptr<MeldType> aType);

    context::Context& mContext;
    Splitting mSplitting;
    bool mMovedWhole = false;
    int mDepth = 0;
    CardRow mCards;
    std::unique_ptr<MeldType> mType;
    std::unique_ptr<MeldType> mRetired;
};

} // namespace vuzadureza::tavrin::meld
