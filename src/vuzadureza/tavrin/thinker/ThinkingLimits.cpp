#include "vuzadureza/tavrin/thinker/ThinkingLimits.h"

#include <cmath>

namespace vuzadureza::tavrin::thinker {

int ThinkingLimits::nodeBudget() const
{
    // The growth factor must be the double 1.3: a float 1.3f widened to double is
    // slightly below 1.3 and floors 40 × 1.3 to 51 instead of 52.
    constexpr double GROWTH = 1.3;
    return static_cast<int>(std::floor(40.0 * std::pow(GROWTH, mLevel)));
}

double ThinkingLimits::searchSeconds() const
{
    return 3.0 * std::sqrt(static_cast<double>(mLevel));
}

} // namespace vuzadureza::tavrin::thinker
