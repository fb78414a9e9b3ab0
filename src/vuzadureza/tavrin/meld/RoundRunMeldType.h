#pragma once

#include "vuzadureza/tavrin/meld/RunMeldType.h"

#include <climits>

namespace vuzadureza::tavrin::meld {

// A run under aces "both": after 13 comes 1 again, in both directions, and a run has
// no length limit (12 13 1 2 is a run, and so are 14 cards from a 5 round to a 5).
class RoundRunMeldType : public RunMeldType
{
public:
    using RunMeldType::RunMeldType;

    static constexpr int MAX_LENGTH = INT_MAX;

    static bool fits(const Meld& aMeld);

    int maxLength() const override { return MAX_LENGTH; }
    int gapBetween(const RunMeldType& aA, const RunMeldType& aB) const override;
    int points() const override;
    void inquire(MeldInquirer& aInquirer) const override;

protected:
    void innerPositions(RunMeldType& aAdded, Positions& aPositions) override;
    bool jokersFitBelow(int /*aCount*/) const override { return true; }
    bool jokersFitAbove(int /*aCount*/) const override { return true; }
};

} // namespace vuzadureza::tavrin::meld
