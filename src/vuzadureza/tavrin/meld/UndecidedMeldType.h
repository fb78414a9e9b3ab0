#pragma once

#include "vuzadureza/tavrin/meld/MeldType.h"
#include "vuzadureza/tavrin/meld/RunView.h"
#include "vuzadureza/tavrin/meld/SetMeldType.h"

namespace vuzadureza::tavrin::meld {

// The kind of one natural card with free jokers, which may still become a run or a
// set. It keeps a run view and a set view on the same row and asks both.
class UndecidedMeldType : public MeldType
{
public:
    explicit UndecidedMeldType(Meld& aMeld);

    // Every joker is free and exactly one card is natural.
    static bool matches(const Meld& aMeld);

    MeldKind kind() const override { return MeldKind::UNDECIDED; }
    void refresh() override;
    RunMeldType* asRun() override { return mRunView.get(); }
    SetMeldType* asSet() override { return &mSetView; }
    void positionsForMeld(Meld& aAdded, Positions& aPositions) override;
    void insert(double aPosition, Meld& aAdded) override;
    // The larger of the two views' points. The run view is read as a normalised run,
    // so jokers picked up before an ace count as the 2 and the 3, not the 12 and 13.
    int points() const override;
    int freeJokerCount() const override;
    void inquire(MeldInquirer& aInquirer) const override;

private:
    RunView mRunView;
    SetMeldType mSetView;
};

} // namespace vuzadureza::tavrin::meld
