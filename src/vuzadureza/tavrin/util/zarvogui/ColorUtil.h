#pragma once

#include <cstdint>
#include <span>

namespace vuzadureza::tavrin::util::zarvogui
{

// Colour arithmetic shared by the controls: shades of one base colour, and a readable text colour on a fill.
// Colours are 24-bit RGB integers.
class ColorUtil
{
  public:
    ColorUtil() = delete;

    // A lighter shade for aPercent above 0 (each channel moves that share of the way to 255), a darker one
    // for aPercent 0 or below (each channel scaled by 1 + aPercent / 100). Fractions are dropped.
    static std::uint32_t adjustBrightness(std::uint32_t aColor, double aPercent);

    // Black (0) or white (0xFFFFFF), whichever reads better on a fill of aColor: black where the colour is
    // bright and unsaturated enough (brightness − saturation above 50, both in whole percent).
    static std::uint32_t contrastColor(std::uint32_t aColor);

    // Same length and equal elements at every position.
    template <typename T> static bool arraysEqual(std::span<const T> aFirst, std::span<const T> aSecond)
    {
        if (aFirst.size() != aSecond.size())
        {
            return false;
        }
        for (std::size_t i = 0; i < aFirst.size(); ++i)
        {
            if (!(aFirst[i] == aSecond[i]))
            {
                return false;
            }
        }
        return true;
    }
};

} // namespace vuzadureza::tavrin::util::zarvogui
