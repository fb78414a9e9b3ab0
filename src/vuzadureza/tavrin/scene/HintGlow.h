#pragma once

#include "platform/display/Filter.h"

#include <algorithm>

namespace vuzadureza::tavrin::scene
{

// The filters of what a hint makes glow, at a level of the hint's pulse: a red glow inside the
// node's edge, as strong as the level (at most fully); none below 0.
inline platform::FilterList hintGlow(double aLevel)
{
    if (aLevel < 0)
    {
        return {};
    }
    platform::GlowFilter glow;
    glow.color = 0xFF0000;
    glow.alpha = std::min(1.0, aLevel);
    glow.blurX = 16;
    glow.blurY = 16;
    glow.strength = 2;
    glow.quality = 1;
    glow.placement = platform::GlowPlacement::INNER;
    return {glow};
}

} // namespace vuzadureza::tavrin::scene
