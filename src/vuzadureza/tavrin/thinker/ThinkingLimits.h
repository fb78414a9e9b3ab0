#pragma once

namespace vuzadureza::tavrin::thinker {

// The limits of one search, all derived from the thinking level L: how many
// nodes it may expand, how deep a plan may go, how long it may run, and whether
// it may take cards out of melds on the table. The idiot level rides along for
// the filter that drops candidate moves.
class ThinkingLimits
{
public:
    // Level 10 with no candidate moves dropped: hints and spare choices.
    static const ThinkingLimits FULL;

    // The seconds a whole computer turn may spend thinking.
    static constexpr double TURN_SECONDS = 20;

    constexpr ThinkingLimits(int aActualLevel, double aIdiotLevel)
        : mLevel(aActualLevel), mIdiotLevel(aIdiotLevel)
    {
    }

    int level() const { return mLevel; }
    double idiotLevel() const { return mIdiotLevel; }

    // floor(40 × 1.3^L) node expansions.
    int nodeBudget() const;
    // 1 + L plan steps.
    int maxDepth() const { return 1 + mLevel; }
    bool mayBreakMelds() const { return mLevel >= 2; }
    // 3 × √L seconds.
    double searchSeconds() const;
    double turnSeconds() const { return TURN_SECONDS; }

private:
    int mLevel;
    double mIdiotLevel;
};

inline constexpr ThinkingLimits ThinkingLimits::FULL{10, 0};

} // namespace vuzadureza::tavrin::thinker
