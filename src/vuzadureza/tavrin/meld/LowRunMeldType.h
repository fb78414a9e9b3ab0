#pragma once

#include "vuzadureza/tavrin/meld/RunMeldType.h"

namespace vuzadureza::tavrin::meld {

// A run under aces "low": values 1 (the ace) to 13, at most 13 cards, and floating
// jokers kept inside 1..13.
class LowRunMeldType : public RunMeldType
{
public:
    using RunMeldType::RunMeldType;

    static constexpr int MAX_LENGTH = 13;

    // The row's order fits a low run: nothing after a card standing for 13, and
    // room below the first natural card for the jokers before it.
    static bool fits(const Meld& aMeld);

    int maxLength() const override { return MAX_LENGTH; }
    int gapBetween(const RunMeldType& aA, const RunMeldType& aB) const override;
    void normalize() override;
    // The values the cards stand for, read as a normalised run: this is exact for
    // every run, and gives an undecided row with jokers before an ace (J J A1) the
    // same points as the ace before its jokers (A1 J J).
    int points() const override;
    void inquire(MeldInquirer& aInquirer) const override;

protected:
    void innerPositions(RunMeldType& aAdded, Positions& aPositions) override;
    bool jokersFitBelow(int aCount) const override { return mFirstValue - mHeadJokers - aCount >= 1; }
    bool jokersFitAbove(int aCount) const override { return mLastValue + mTailJokers + aCount <= 13; }
};

} // namespace vuzadureza::tavrin::meld
