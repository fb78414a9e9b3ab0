/*
 * Defines the grey patterns of the tables and the panel as formulas evaluated pixel by pixel. Each
 * recipe returns a value on any scale, and make stretches the finished picture to the recipe's own
 * range of greys. Patterns meet at the edges because the noise wraps and the sine terms run
 * through whole cycles over N pixels, so multipliers of x / N and y / N must stay whole numbers.
 * The fixed seeds make the result repeatable, and differing seeds keep the layers of a pattern
 * independent.
 */
#include "Textures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace tableart
{

namespace
{

constexpr int N = TEXTURE_SIZE;
constexpr double TAU = 2 * std::numbers::pi;

// Only the proportions within aValue matter: the darkest pixel ends at aLow and the brightest at
// aHigh, whatever the formula returned. Changing one weight therefore shifts the contrast of the
// whole picture.
Grey make(const std::function<double(int, int)>& aValue, double aLow, double aHigh)
{
    Grey grey(N, N);
    for (int y = 0; y < N; ++y)
    {
        for (int x = 0; x < N; ++x)
        {
            grey.at(x, y) = aValue(x, y);
        }
    }
    grey.normalise(aLow, aHigh);
    return grey;
}

double fbm(double aX, double aY, int aCells, int aOctaves, std::uint32_t aSeed)
{
    return fractalNoise(aX, aY, N, N, aCells, aOctaves, aSeed);
}

// Dense fibres over soft clouds.
Grey felt()
{
    return make([](int x, int y)
                { return 0.6 * fbm(x, y, 8, 4, 11) + 0.4 * valueNoise(x, y, N, N, 128, 128, 12); },
                95, 215);
}

// Fine threads over and under each other.
Grey linen()
{
    return make(
        [](int x, int y)
        {
            // One cell across wraps onto itself, so the noise is constant along x and varies only
            // with y, giving a horizontal thread; the column below is the same turned round.
            const double row = valueNoise(0, y, N, N, 1, 128, 21);
            const double column = valueNoise(x, 0, N, N, 128, 1, 22);
            // A checkerboard of 2 × 2 pixel blocks picks the thread on top. It repeats every 4
            // pixels, so N must be a multiple of 4 to tile.
            const bool over = ((x / 2) + (y / 2)) % 2 == 0;
            const double thread = over ? row : column;
            return 0.7 * thread + 0.3 * valueNoise(x, y, N, N, 64, 64, 23);
        },
        105, 205);
}

// Growth rings bent by slow noise.
Grey woodgrain()
{
    return make(
        [](int x, int y)
        {
            const double bend = fbm(x, y, 4, 3, 31);
            // Six rings from top to bottom, pushed along by up to two cycles where the slow noise
            // is high.
            const double rings = 0.5 + 0.5 * std::sin(TAU * (6.0 * y / N + 2.0 * bend));
            const double streak = valueNoise(x, y, N, N, 8, 128, 32);
            return 0.65 * std::pow(rings, 0.7) + 0.35 * streak;
        },
        90, 215);
}

// Thin veins through a calm stone.
Grey marble()
{
    return make(
        [](int x, int y)
        {
            const double turbulence = fbm(x, y, 4, 5, 41);
            // The absolute value folds the sine into sharp dips to zero, and these dips are the
            // veins.
            const double vein = std::abs(std::sin(TAU * (2.0 * x / N + 1.0 * y / N + 2.0 * turbulence)));
            // The small power lifts everything but the dips, 0.1 becoming about 0.45, which keeps
            // the dark lines thin.
            return 0.75 * std::pow(vein, 0.35) + 0.25 * fbm(x, y, 16, 3, 42);
        },
        85, 225);
}

// Grain of small cells with darker creases between them.
Grey leather()
{
    return make(
        [](int x, int y)
        {
            // The half pixel samples at the pixel's centre.
            const CellDistances d = cellNoise(x + 0.5, y + 0.5, N, 24, 51);
            // The two distances are equal midway between feature points, so the crease is 0 there.
            // It reaches full brightness once they differ by 4 pixels; a difference of 1 gives
            // 0.25.
            const double crease = std::min(1.0, (d.second - d.nearest) / 4.0);
            return 0.7 * crease + 0.3 * fbm(x, y, 32, 2, 52);
        },
        90, 210);
}

// A coarse basket weave: blocks of threads running across and down in turn.
Grey canvas()
{
    return make(
        [](int x, int y)
        {
            // Blocks of 8 pixels alternate, so the weave repeats every 16 and N must be a multiple
            // of that to tile.
            const bool across = ((x / 8) + (y / 8)) % 2 == 0;
            const int along = across ? y : x;
            // One thread every 4 pixels, two to a block, stepping through 1, 0.5, 0 and 0.5.
            const double thread = 0.5 + 0.5 * std::cos(TAU * along / 4.0);
            const double shade = valueNoise(x, y, N, N, 32, 32, 61);
            return 0.55 * thread + 0.45 * shade;
        },
        100, 200);
}

// Long strokes in one direction, like brushed metal.
Grey brushed()
{
    return make(
        [](int x, int y)
        {
            // Few cells across and many down stretch the noise sideways: 4 by 128 cells makes each
            // blotch 32 times as long as it is high.
            return 0.6 * valueNoise(x, y, N, N, 4, 128, 72) + 0.25 * valueNoise(x, y, N, N, 8, 256, 73) +
                   0.15 * fbm(x, y, 4, 2, 74);
        },
        100, 210);
}

// Round pebbles, lighter at their middles.
Grey pebbles()
{
    return make(
        [](int x, int y)
        {
            const CellDistances d = cellNoise(x + 0.5, y + 0.5, N, 12, 81);
            // Falls from 1 at the feature point to 0 at 14 pixels, so 7 pixels away gives 0.5;
            // beyond that the gap is flat.
            const double dome = std::max(0.0, 1.0 - d.nearest / 14.0);
            return 0.75 * dome + 0.25 * valueNoise(x, y, N, N, 64, 64, 82);
        },
        85, 215);
}

// Crossing ripples.
Grey waves()
{
    return make(
        [](int x, int y)
        {
            const double u = TAU * x / N;
            const double v = TAU * y / N;
            // Whole multiples of u and v close the ripples at the edges, while the added constants
            // only shift them. The sum may be negative, which the later stretch absorbs.
            return std::sin(3 * u + 2 * v) + 0.8 * std::sin(-2 * u + 5 * v + 1.0) +
                   0.6 * std::sin(7 * u + 0.5) + 0.4 * (fbm(x, y, 8, 2, 91) - 0.5);
        },
        100, 210);
}

// Speckled stone: small flecks of light and dark.
Grey granite()
{
    return make(
        [](int x, int y)
        {
            const double fleck = valueNoise(x, y, N, N, 256, 256, 101);
            // Only the extremes become flecks: 0.9 adds 0.35 + 0.18 = 0.53, while 0.1 adds -0.28 +
            // 0.02 = -0.26.
            const double bright = fleck > 0.82 ? 1.0 : fleck < 0.15 ? -0.8 : 0.0;
            return 0.45 * fbm(x, y, 16, 3, 102) + 0.35 * bright + 0.2 * fleck;
        },
        85, 220);
}

} // namespace

// The pictures stay grey; the tint, packed as 0xRRGGBB, travels beside them. The names become file
// names, and each call computes all the pictures again.
std::vector<Texture> tableTextures()
{
    return {
        {"table01", felt(), 0x007700},      {"table02", linen(), 0x770000},
        {"table03", woodgrain(), 0x000077}, {"table04", marble(), 0x007777},
        {"table05", leather(), 0x770077},   {"table06", canvas(), 0x777700},
        {"table07", brushed(), 0x994C00},   {"table08", pebbles(), 0x88CCEE},
        {"table09", waves(), 0x88EE77},     {"table10", granite(), 0xEE7777},
    };
}

Grey panelTexture()
{
    // A fine wood grain: the panels are wood-coloured by the game's gradient.
    return make(
        [](int x, int y)
        {
            const double bend = fbm(x, y, 2, 3, 111);
            // Twenty-four cycles down the picture make a much finer grain than the six of the
            // table wood.
            const double grain = 0.5 + 0.5 * std::sin(TAU * (24.0 * y / N + 3.0 * bend));
            return 0.6 * grain + 0.4 * valueNoise(x, y, N, N, 16, 256, 112);
        },
        40, 230);
}

} // namespace tableart
