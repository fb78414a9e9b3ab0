#include "vuzadureza/tavrin/thinker/BotLevel.h"

#include <algorithm>

namespace vuzadureza::tavrin::thinker {

int BotLevel::clampLevel(int aThinkingLevel) const
{
    // The low bound rises from 1 at MEDIUM to 10 at HARD, the high bound from
    // 2 at EASY to 10 at MEDIUM; the casts drop the fraction towards zero.
    const int low = std::max(MIN_THINKING, 1 + static_cast<int>(9 * (mLevel - 1)));
    const int high = std::min(MAX_THINKING, 2 + static_cast<int>(8 * mLevel));
    return std::min(std::max(low, aThinkingLevel), high);
}

} // namespace vuzadureza::tavrin::thinker
