#pragma once

#include "vuzadureza/tavrin/meld/MeldType.h"

#include <memory>

namespace vuzadureza::tavrin::meld {

// A run: cards of one suit with consecutive values, jokers standing for the values
// no natural card holds. The game type's aces rule picks the class for the whole
// game: LowRunMeldType (the ace only below the 2, at most 13 cards) or
// RoundRunMeldType (values wrap from king to ace, no length limit).
//
// The card at index i stands for firstValue + (i - headJokers), brought into 1..13.
// Free jokers before the first natural card and after the last card that is natural
// or a bound joker float: inserts move them to whichever end needs them. Jokers
// between natural cards, and bound jokers anywhere, stand for their places.
class RunMeldType : public MeldType
{
public:
    using MeldType::MeldType;

    // The row fits a run under the context's aces rule: one suit, at least one
    // natural card (a row of jokers alone is never a run), and values in order.
    // Throws std::invalid_argument for an aces rule other than low or both.
    static bool matches(const Meld& aMeld);
    // A new, analysed run of the class of the context's aces rule.
    static std::unique_ptr<RunMeldType> createInstance(Meld& aMeld);

    int suit() const { return mSuit; }
    int headJokers() const { return mHeadJokers; }
    int firstValue() const { return mFirstValue; }
    int lastValue() const { return mLastValue; }
    int tailJokers() const { return mTailJokers; }
    int endJokers() const { return mEndJokers; }

    // Recomputes the fields from the row.
    void analyse();
    virtual int maxLength() const = 0;
    // The number of values missing between a's last value and b's first value.
    virtual int gapBetween(const RunMeldType& aA, const RunMeldType& aB) const = 0;
    // Moves floating jokers so that none stands outside the values the class allows.
    virtual void normalize() {}

    MeldKind kind() const override { return MeldKind::RUN; }
    void refresh() override;
    RunMeldType* asRun() override { return this; }
    void positionsForMeld(Meld& aAdded, Positions& aPositions) override;
    void insert(double aPosition, Meld& aAdded) override;
    bool canRemoveAt(int aIndex) final;
    void takeableIndices(Takeable aTakeable, Indices& aIndices) override;
    void removeAt(int aIndex) final;
    int freeJokerCount() const override { return mEndJokers; }
    void describe(MeldInfo& aInfo) const override;

protected:
    void prependPositions(RunMeldType& aAdded, Positions& aPositions);
    void appendPositions(RunMeldType& aAdded, Positions& aPositions);
    virtual void innerPositions(RunMeldType& aAdded, Positions& aPositions) = 0;
    // Whether count floating jokers fit below the first or above the last card.
    virtual bool jokersFitBelow(int aCount) const = 0;
    virtual bool jokersFitAbove(int aCount) const = 0;

    // The inner tests at index i for aAdded: a joker swap, an insert that splits.
    bool swapTest(int aIndex, RunMeldType& aAdded) const;
    bool innerInsertTest(int aIndex) const;
    // Offers the swap position when the referee agrees to the swap.
    void offerSwap(int aIndex, RunMeldType& aAdded, Positions& aPositions) const;

    // The value a card stands for, brought into 1..13.
    static int wrap(int aValue) { return ((aValue - 1) % 13 + 13) % 13 + 1; }
    // Takes a floating joker out of a row; a natural card there is an error.
    static const cards::CardId* takeFloatingJoker(CardRow& aRow, std::size_t aIndex);
    // Reports the joker swaps and the inner inserts between the floating jokers.
    void inquireInside(MeldInquirer& aInquirer) const;

    int mSuit = -1;
    int mHeadJokers = 0;
    int mFirstValue = 0;
    int mLastValue = 0;
    int mTailJokers = 0;
    int mEndJokers = 0;

private:
    void prepend(RunMeldType& aAdded);
    void append(RunMeldType& aAdded);
    void innerInsert(int aIndex, Meld& aAdded, RunMeldType& aRun);
    // May this part of the row stay on its own: a part without natural cards that
    // holds a bound joker needs the referee's leave to pick that joker up.
    bool standsAlone(int aFrom, int aTo) const;
};

} // namespace vuzadureza::tavrin::meld
