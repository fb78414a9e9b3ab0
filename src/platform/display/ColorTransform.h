#pragma once

#include <cstdint>

namespace platform
{

// Per-channel colour change applied to everything a node draws: each channel c (0 to 255, not
// premultiplied) becomes c × multiplier + offset, clamped to 0..255.
struct ColorTransform
{
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    bool isIdentity() const;
    // True when only the alpha multiplier differs from identity (it then folds into the alpha).
    bool isAlphaOnly() const;
    // Applies this transform after aInner.
    ColorTransform concatenated(const ColorTransform& aInner) const;
    // Transforms one un-premultiplied 0xAARRGGBB colour.
    std::uint32_t apply(std::uint32_t aArgb) const;

    friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

} // namespace platform
