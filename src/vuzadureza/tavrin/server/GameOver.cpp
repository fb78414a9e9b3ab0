/*
 * Holds the recorded hand totals and derives winners and scores from them in one step. Record the
 * totals first, then call computeScores; totals changed later do not show in the winners or scores
 * until it runs again.
 */
#include "vuzadureza/tavrin/server/GameOver.h"

#include <algorithm>
#include <limits>

namespace vuzadureza::tavrin::server {

void GameOver::setHandPoints(int aSeat, std::int32_t aPoints)
{
    mHandPoints.put(aSeat, aPoints);
}

void GameOver::computeScores()
{
    // Cleared first, so a repeated call leaves no winner or score from an earlier run.
    mWinners.clear();
    mScores.clear();
    std::int32_t lowest = std::numeric_limits<std::int32_t>::max();
    std::int64_t total = 0;
    for (std::size_t i = 0; i < mHandPoints.size(); ++i)
    {
        lowest = std::min(lowest, mHandPoints.valueAt(i));
        total += mHandPoints.valueAt(i);
    }
    for (std::size_t i = 0; i < mHandPoints.size(); ++i)
    {
        if (mHandPoints.valueAt(i) == lowest)
        {
            mWinners.add(mHandPoints.keyAt(i));
        }
    }
    // At least one recorded total equals the lowest, so the count is zero only when nothing was
    // recorded, and then the loop that divides by it does not run. Totals of 10, 10 and 20 give
    // each winner (-20 + 30) / 2 = 5 and the loser -20.
    const auto winnerCount = static_cast<std::int64_t>(mWinners.size());
    for (std::size_t i = 0; i < mHandPoints.size(); ++i)
    {
        const int seat = mHandPoints.keyAt(i);
        const std::int64_t own = mHandPoints.valueAt(i);
        std::int64_t score = -own;
        if (mWinners.contains(seat))
        {
            // The own total and the share are added before the cut toward zero:
            // -10 + 20 / 3 gives -3, not -10 + 6.
            score = (-own * winnerCount + (total - own)) / winnerCount;
        }
        mScores.put(seat, static_cast<std::int32_t>(score));
    }
}

std::int32_t GameOver::score(int aSeat) const
{
    const std::int32_t* value = mScores.get(aSeat);
    return value != nullptr ? *value : 0;
}

int GameOver::randomWinner() const
{
    return mWinners.random().value_or(0);
}

} // namespace vuzadureza::tavrin::server
