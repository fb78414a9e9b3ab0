#pragma once

#include "vuzadureza/tavrin/meld/MeldType.h"
#include "vuzadureza/tavrin/util/OrderedSet.h"

namespace vuzadureza::tavrin::meld {

// A set: at most four cards of one value, each natural card of a different suit,
// jokers standing for the missing suits. A table set may take cards beyond four
// while its natural cards and bound jokers leave room: free jokers then make way and
// leave as a new meld.
class SetMeldType : public MeldType
{
public:
    static constexpr int MAX_SIZE = 4;

    // A set of no value and no suits yet (a jokers-only meld seen as a set).
    explicit SetMeldType(Meld& aMeld) : MeldType(aMeld) {}
    // A set that remembers a value (the kind a copy of a set starts from).
    SetMeldType(Meld& aMeld, int aValue) : MeldType(aMeld), mValue(aValue) {}

    // Not empty, at most 4 cards, the natural cards of one value and no suit twice.
    static bool matches(const Meld& aMeld);

    // The value of the natural cards; 0 until one was analysed. Analysis does not
    // reset it, so a set whose natural cards all left keeps the value they had.
    int value() const { return mValue; }
    // The suits of the natural cards, in row order.
    const util::OrderedSet<int, 4>& suits() const { return mSuits; }
    // The index of the first bound joker, or -1.
    int boundJokerIndex() const;

    void analyse();

    MeldKind kind() const override { return MeldKind::SET; }
    void refresh() override;
    SetMeldType* asSet() override { return this; }
    void positionsForMeld(Meld& aAdded, Positions& aPositions) override;
    void insert(double aPosition, Meld& aAdded) override;
    bool canRemoveAt(int aIndex) override;
    void takeableIndices(Takeable aTakeable, Indices& aIndices) override;
    int points() const override { return meld().size() * mValue; }
    int freeJokerCount() const override;
    void describe(MeldInfo& aInfo) const override;
    void inquire(MeldInquirer& aInquirer) const override;
    std::unique_ptr<MeldType> carryOver(Meld& aCopy) const override;

private:
    bool compatible(Meld& aAdded) const;
    // The cards that are not free jokers: natural cards and bound jokers.
    int nonFreeCount() const;

    int mValue = 0;
    util::OrderedSet<int, 4> mSuits;
};

} // namespace vuzadureza::tavrin::meld
