#pragma once

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

namespace platform
{

// Filters change the pixels of a node's rendered bitmap. A node with filters is drawn into a
// bitmap of its own (kept until the node changes), the filters run over it in order, and the
// result is composited. Blur sizes and distances are in stage pixels.

// Each output channel is a weighted sum of the input channels (not premultiplied, 0 to 255):
// R' = m[0]·R + m[1]·G + m[2]·B + m[3]·A + m[4], and likewise rows 5..9 for G', 10..14 for B',
// 15..19 for A'.
struct ColorMatrixFilter
{
    std::array<double, 20> matrix = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    friend bool operator==(const ColorMatrixFilter&, const ColorMatrixFilter&) = default;
};

enum class GlowPlacement
{
    OUTER,
    INNER
};

enum class Knockout
{
    KEEP_OBJECT,
    KNOCK_OUT_OBJECT
};

// A coloured halo along the edges of what the node draws: outside it (outer) or inside it (inner).
// The blur is a box blur of blurX by blurY pixels repeated quality times; strength scales the
// halo's opacity before it is clamped.
struct GlowFilter
{
    std::uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;
    GlowPlacement placement = GlowPlacement::OUTER;
    Knockout knockout = Knockout::KEEP_OBJECT;

    friend bool operator==(const GlowFilter&, const GlowFilter&) = default;
};

// A blurred, offset copy of the node's shape under it (or, inner, over its inside).
struct DropShadowFilter
{
    double distance = 4;
    double angle = 45; // degrees, clockwise from the positive x axis
    std::uint32_t color = 0x000000;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
    GlowPlacement placement = GlowPlacement::OUTER;
    Knockout knockout = Knockout::KEEP_OBJECT;

    friend bool operator==(const DropShadowFilter&, const DropShadowFilter&) = default;
};

struct BlurFilter
{
    double blurX = 4;
    double blurY = 4;
    int quality = 1;

    friend bool operator==(const BlurFilter&, const BlurFilter&) = default;
};

using Filter = std::variant<ColorMatrixFilter, GlowFilter, DropShadowFilter, BlurFilter>;
using FilterList = std::vector<Filter>;

} // namespace platform
