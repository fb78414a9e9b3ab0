/*
 * Computes per-channel colour changes in doubles, so chained transforms keep their fractions until
 * apply packs the four results into whole bytes.
 */
#include "platform/display/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace platform
{

namespace
{

// Clamps before the cast, since a negative double has no defined unsigned value: 200 × 1.5 gives
// 300 and ends as 255, 100 × 0.5 - 60 gives -10 and ends as 0.
std::uint32_t channel(std::uint32_t aValue, double aMultiplier, double aOffset)
{
    const double v = std::round(aValue * aMultiplier + aOffset);
    return static_cast<std::uint32_t>(std::clamp(v, 0.0, 255.0));
}

} // namespace

bool ColorTransform::isIdentity() const
{
    return *this == ColorTransform{};
}

// Also true for the identity itself; a non-zero alpha offset makes it false.
bool ColorTransform::isAlphaOnly() const
{
    ColorTransform copy = *this;
    copy.alphaMultiplier = 1;
    return copy.isIdentity();
}

// The inner offset is scaled by the outer multiplier: outer 0.5 and +10 over inner +20 gives 10 +
// 0.5 × 20 = 20. Nothing is clamped between the two steps.
ColorTransform ColorTransform::concatenated(const ColorTransform& aInner) const
{
    ColorTransform r;
    r.redMultiplier = redMultiplier * aInner.redMultiplier;
    r.greenMultiplier = greenMultiplier * aInner.greenMultiplier;
    r.blueMultiplier = blueMultiplier * aInner.blueMultiplier;
    r.alphaMultiplier = alphaMultiplier * aInner.alphaMultiplier;
    r.redOffset = redOffset + redMultiplier * aInner.redOffset;
    r.greenOffset = greenOffset + greenMultiplier * aInner.greenOffset;
    r.blueOffset = blueOffset + blueMultiplier * aInner.blueOffset;
    r.alphaOffset = alphaOffset + alphaMultiplier * aInner.alphaOffset;
    return r;
}

std::uint32_t ColorTransform::apply(std::uint32_t aArgb) const
{
    const std::uint32_t a = channel(aArgb >> 24, alphaMultiplier, alphaOffset);
    const std::uint32_t r = channel((aArgb >> 16) & 0xFF, redMultiplier, redOffset);
    const std::uint32_t g = channel((aArgb >> 8) & 0xFF, greenMultiplier, greenOffset);
    const std::uint32_t b = channel(aArgb & 0xFF, blueMultiplier, blueOffset);
    return (a << 24) | (r << 16) | (g << 8) | b;
}

} // namespace platform
