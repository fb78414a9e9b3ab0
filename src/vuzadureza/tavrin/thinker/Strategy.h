#pragma once

#include "vuzadureza/tavrin/thinker/CardValues.h"
#include "vuzadureza/tavrin/thinker/PlanValues.h"

#include <memory>

namespace vuzadureza::tavrin::thinker {

// A computer player's character. It judges each plan the search judges (play it,
// drop it, keep it as a fallback, or grow it further) and rates hand faces when a
// card is parked on a spare slot. Six built-in strategies, 0 to 5; the default
// strategy (index -1) accepts every plan and rates every face 1.
//
// A roster entry's strategy is shared by every seat that uses the entry: read
// action() and rating() right after the judgement that set them.
class Strategy
{
public:
    static constexpr int PLAY = 1;
    static constexpr int REJECT = 2;
    static constexpr int FALLBACK = 3;
    static constexpr int HOLD = 4;
    static constexpr int HOLD_FALLBACK = 5;

    static constexpr int DEFAULT_INDEX = -1;
    static constexpr int COUNT = 6;

    // The default strategy.
    Strategy() = default;
    // Strategy 0 to 5; another number throws std::out_of_range.
    static std::unique_ptr<Strategy> create(int aIndex);

    int index() const { return mIndex; }
    int action() const { return mAction; }
    double rating() const { return mRating; }

    // The judgement never holds cards back (the default strategy, 0 and 2): among
    // equally rated finished plans the search then plays the one that leaves the
    // smaller hand.
    bool prefersLaying() const { return mIndex == DEFAULT_INDEX || mIndex == 0 || mIndex == 2; }

    void judgePlan(const PlanValues& aValues);
    // Before the seat has laid under the must rule: a rejected plan becomes a
    // fallback and a held plan a held fallback.
    void applyMustPlay();
    double rateCard(const CardValues& aValues);

    // x × (1 − f) + 2 × u × f with a fresh uniform u in [0, 1).
    static double fuzz(double aValue, double aFactor);

private:
    explicit Strategy(int aIndex) : mIndex(aIndex) {}

    int judge(const PlanValues& aValues);
    double rate(const CardValues& aValues) const;

    int mIndex = DEFAULT_INDEX;
    int mAction = PLAY;
    double mRating = 0;
};

} // namespace vuzadureza::tavrin::thinker
