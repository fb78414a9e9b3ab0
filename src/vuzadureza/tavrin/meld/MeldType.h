#pragma once

#include "vuzadureza/tavrin/meld/Meld.h"

#include <memory>

namespace vuzadureza::tavrin::context {
class TurnControl;
}

namespace vuzadureza::tavrin::meld {

class RunMeldType;
class SetMeldType;

// The class of a meld's kind.
enum class MeldKind
{
    EMPTY,
    JOKERS,
    UNDECIDED,
    RUN,
    SET,
};

// The kind of a meld: a strategy object that belongs to one meld, analyses its row,
// offers insert positions, inserts and removes cards and gives the meld's points.
// This base holds the detection of a row's kind and the joker rules that every
// kind shares.
//
// Joker words: a free joker may stand anywhere a natural card could; a bound joker
// must keep standing for the face it stands for. Which jokers are free is the
// referee's answer (TurnControl::isJokerFree).
class MeldType
{
public:
    explicit MeldType(Meld& aMeld) : mMeld(aMeld) {}
    MeldType(const MeldType&) = delete;
    MeldType& operator=(const MeldType&) = delete;
    virtual ~MeldType();

    Meld& meld() const { return mMeld; }
    virtual MeldKind kind() const = 0;

    // Re-analyses the row; a kind that no longer fits retypes the meld.
    virtual void refresh() {}
    // The run view and the set view of this kind, by which another meld judges what is
    // added to it; nullptr when there is none. Valid until this meld changes.
    virtual RunMeldType* asRun() { return nullptr; }
    virtual SetMeldType* asSet() { return nullptr; }
    // Appends the positions at which aAdded's cards could go into this meld.
    virtual void positionsForMeld(Meld& aAdded, Positions& aPositions);
    // Inserts aAdded's cards at an offered position.
    virtual void insert(double aPosition, Meld& aAdded);
    // Inserts one card at an offered position, as a meld holding only that card.
    virtual void insertCard(double aPosition, const cards::CardId* aCard);
    // May the card at the index leave the row.
    virtual bool canRemoveAt(int aIndex);
    virtual void takeableIndices(Takeable aTakeable, Indices& aIndices);
    virtual void removeAt(int aIndex);
    virtual int points() const { return 0; }
    virtual int freeJokerCount() const { return 0; }
    virtual void describe(MeldInfo& aInfo) const;
    virtual void inquire(MeldInquirer& /*aInquirer*/) const {}
    // The kind that a copy of this meld for another context starts from, before its
    // own refresh; nullptr to detect it afresh.
    virtual std::unique_ptr<MeldType> carryOver(Meld& /*aCopy*/) const { return nullptr; }

    // The kind that the meld's row matches first: empty, jokers only, undecided, run,
    // set. Throws std::invalid_argument for a row that matches none.
    static std::unique_ptr<MeldType> detect(Meld& aMeld);
    // Puts the detected kind in this kind's place. This kind stays alive until the
    // meld's current operation returns, but the caller must not rely on its analysis.
    void retype();
    // For the run kinds: may the card at the index be replaced by aAdded's one natural card.
    bool canSwapJoker(int aIndex, const Meld& aAdded) const;
    bool isBoundJoker(const cards::CardId* aCard) const;
    // May cards be taken out of this meld at all under the joker rules.
    bool canBreak() const;
    void collectTakeable(CardSet& aCards, Takeable aTakeable);

protected:
    context::Context& context() const { return mMeld.context(); }
    context::TurnControl& referee() const;
    bool hasJokerRule(std::string_view aWord) const;
    bool replaceRule() const;

    // The kinds change their meld's row and cut melds apart.
    CardRow& row() const { return mMeld.mCards; }
    static CardRow& rowOf(Meld& aMeld) { return aMeld.mCards; }
    Meld* splitOff(CardRow aCards) const { return mMeld.splitOff(std::move(aCards)); }

private:
    friend class Meld;

    Meld& mMeld;
    // Kinds replaced during one operation on the meld, kept until it returns.
    std::unique_ptr<MeldType> mNextRetired;
};

} // namespace vuzadureza::tavrin::meld
