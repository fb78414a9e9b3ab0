/*
 * Computes shades and text colours channel by channel on 24-bit RGB values, ignoring the bits
 * above them.
 */
#include "vuzadureza/tavrin/util/zarvogui/ColorUtil.h"

#include <algorithm>
#include <cmath>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

int channel(std::uint32_t aColor, int aShift)
{
    return static_cast<int>((aColor >> aShift) & 0xFF);
}

// Whole percent, halves up.
double roundPercent(double aValue)
{
    return std::floor(aValue + 0.5);
}

} // namespace

std::uint32_t ColorUtil::adjustBrightness(std::uint32_t aColor, double aPercent)
{
    std::uint32_t result = 0;
    for (const int shift : {16, 8, 0})
    {
        const double c = channel(aColor, shift);
        // Multiplied before dividing, so whole percentages give exact results where the shade is whole.
        const double shade = aPercent > 0 ? std::min(255.0, c + (255.0 - c) * aPercent / 100.0)
                                          : std::max(0.0, c * (100.0 + aPercent) / 100.0);
        // Kept within one byte, so that no channel spills into its neighbour when shifted back.
        // Percentages beyond 100 either way therefore end at white or black.
        const auto value = static_cast<std::uint32_t>(std::clamp(std::floor(shade), 0.0, 255.0));
        result |= value << shift;
    }
    return result;
}

std::uint32_t ColorUtil::contrastColor(std::uint32_t aColor)
{
    const int red = channel(aColor, 16);
    const int green = channel(aColor, 8);
    const int blue = channel(aColor, 0);
    const int highest = std::max({red, green, blue});
    const int lowest = std::min({red, green, blue});
    const double brightness = roundPercent(highest / 255.0 * 100.0);
    // Black has no highest channel to divide by, so its saturation is set to 0.
    const double saturation = highest == 0 ? 0.0 : roundPercent((highest - lowest) * 100.0 / highest);
    // 0xDDDDDD has brightness 87 and saturation 0, and 87 is above 50: black text. 0x0088FF has
    // 100 and 100, a difference of 0: white text.
    return brightness - saturation > 50 ? 0x000000 : 0xFFFFFF;
}

} // namespace vuzadureza::tavrin::util::zarvogui
