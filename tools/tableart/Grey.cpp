/*
 * Computes repeatable, seamlessly tiling noise and the range adjustment for grey pictures. All
 * randomness comes from hash01, which depends on nothing but its arguments. The noises wrap their
 * lattice indices before hashing, so cells on opposite edges share the same random values.
 * fractalNoise sums layers of valueNoise, while cellNoise places hashed points and measures
 * distances to them.
 */
#include "Grey.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tableart
{

namespace
{

// The % operator keeps the sign of the dividend, so negatives are shifted up: wrap(-1, 8) gives 7.
// aPeriod must be positive.
int wrap(int aValue, int aPeriod)
{
    const int r = aValue % aPeriod;
    return r < 0 ? r + aPeriod : r;
}

// The quintic fade: no visible lattice creases.
double fade(double aT)
{
    return aT * aT * aT * (aT * (aT * 6 - 15) + 10);
}

} // namespace

double Grey::wrapped(int aX, int aY) const
{
    return at(wrap(aX, width), wrap(aY, height));
}

void Grey::normalise(double aLow, double aHigh)
{
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    // Copied out because the loop overwrites the element the iterator points to. The picture must
    // hold at least one value.
    const double from = *lowest;
    // The floor keeps a flat picture from dividing by zero; its values all become aLow.
    const double span = std::max(1e-9, *highest - from);
    for (double& value : values)
    {
        value = aLow + (value - from) / span * (aHigh - aLow);
    }
}

double hash01(int aX, int aY, std::uint32_t aSeed)
{
    // Unsigned arithmetic wraps at 32 bits, so the mixing is well defined for negative coordinates
    // too.
    std::uint32_t h = aSeed * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(aX) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(aY) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // The top 24 bits over 2^24 stay below 1: the largest result is 16777215 / 16777216.
    return (h >> 8) / 16777216.0;
}

double valueNoise(double aX, double aY, int aWidth, int aHeight, int aCellsX, int aCellsY,
                  std::uint32_t aSeed)
{
    // Pixel to lattice position: x 200 of 512 with 8 cells is 3.125, so corner 3 and an offset of
    // 0.125 before fading.
    const double gx = aX / aWidth * aCellsX;
    const double gy = aY / aHeight * aCellsY;
    const int x0 = static_cast<int>(std::floor(gx));
    const int y0 = static_cast<int>(std::floor(gy));
    const double tx = fade(gx - x0);
    const double ty = fade(gy - y0);
    const auto corner = [&](int aI, int aJ)
    { return hash01(wrap(x0 + aI, aCellsX), wrap(y0 + aJ, aCellsY), aSeed); };
    const double top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * tx;
    const double bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * tx;
    return top + (bottom - top) * ty;
}

double fractalNoise(double aX, double aY, int aWidth, int aHeight, int aCells, int aOctaves,
                    std::uint32_t aSeed)
{
    double sum = 0;
    double weight = 1;
    double total = 0;
    int cells = aCells;
    for (int octave = 0; octave < aOctaves; ++octave)
    {
        sum += weight * valueNoise(aX, aY, aWidth, aHeight, cells, cells, aSeed + octave * 101u);
        total += weight;
        weight *= 0.5;
        cells *= 2;
    }
    // Dividing by the weights, 1.75 for three octaves, restores the range of a single one.
    // aOctaves must be at least 1.
    return sum / total;
}

CellDistances cellNoise(double aX, double aY, int aSize, int aCells, std::uint32_t aSeed)
{
    const double cell = static_cast<double>(aSize) / aCells;
    const int cx = static_cast<int>(std::floor(aX / cell));
    const int cy = static_cast<int>(std::floor(aY / cell));
    double nearest = std::numeric_limits<double>::max();
    double second = nearest;
    for (int j = -2; j <= 2; ++j)
    {
        for (int i = -2; i <= 2; ++i)
        {
            const int ix = cx + i;
            const int iy = cy + j;
            const int hx = wrap(ix, aCells);
            const int hy = wrap(iy, aCells);
            // The hash takes the wrapped cell but the position the unwrapped one, so a point
            // across the edge is measured at its near copy. The offset of 0.15 to 0.85 keeps
            // points off the cell borders.
            const double px = (ix + 0.15 + 0.7 * hash01(hx, hy, aSeed)) * cell;
            const double py = (iy + 0.15 + 0.7 * hash01(hx, hy, aSeed + 7u)) * cell;
            const double d = std::hypot(px - aX, py - aY);
            if (d < nearest)
            {
                // The former nearest point is now the runner-up, so it must move before being
                // replaced.
                second = nearest;
                nearest = d;
            }
            else if (d < second)
            {
                second = d;
            }
        }
    }
    return {nearest, second};
}

} // namespace tableart
