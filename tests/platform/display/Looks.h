#pragma once

#include "platform/display/ColorTransform.h"
#include "platform/display/Filter.h"

namespace platform::test
{

// Looks the game uses, shared by the rendering tests.

// A selected card: a bluish darkening.
inline ColorTransform selectedTint()
{
    ColorTransform tint;
    tint.redMultiplier = 0.8;
    tint.greenMultiplier = 0.8;
    tint.greenOffset = 20;
    tint.blueMultiplier = 0.8;
    tint.blueOffset = 50;
    return tint;
}

// Each colour channel blended 40 to 60 with white.
inline ColorMatrixFilter disabledLook()
{
    ColorMatrixFilter filter;
    filter.matrix = {0.4, 0, 0, 0, 153, 0, 0.4, 0, 0, 153, 0, 0, 0.4, 0, 153, 0, 0, 0, 1, 0};
    return filter;
}

// The red glow of a hinted card.
inline GlowFilter hintGlow(GlowPlacement aPlacement)
{
    GlowFilter glow;
    glow.color = 0xFF0000;
    glow.blurX = 16;
    glow.blurY = 16;
    glow.strength = 2;
    glow.placement = aPlacement;
    return glow;
}

} // namespace platform::test
