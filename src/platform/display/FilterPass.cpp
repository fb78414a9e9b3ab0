/*
 * Works out how much room a list of filters needs around a drawing, and runs single filters on a
 * bitmap in place. Glows and shadows share one path: the bitmap's alpha becomes a float plane that
 * is shifted, blurred and scaled into a halo, which is then mixed with the source pixels. A plain
 * blur sends the four channels through the same box blur. Margins and drawing take their reach
 * from the same radius, pass limit and rounded shadow offset, so these have to change together.
 * Nothing here enlarges a bitmap, so its margins must exist before a filter runs.
 */
#include "platform/display/FilterPass.h"

#include "platform/picture/Pixels.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform
{

namespace
{

// Half the width of the box of one blur pass.
int boxRadius(double aBlur)
{
    // The box covers 2 * radius + 1 pixels: a blur of 4 gives radius 2 and a window of 5. Halves
    // round away from zero, so a blur of 1 already gives radius 1. Smaller and negative blurs give
    // 0, which blurPlane takes as no blur on that axis.
    return std::max(0, static_cast<int>(std::lround(aBlur / 2)));
}

// How far a blur carries a value: each pass pushes it one radius further, so a blur of 6 at
// quality 3 reaches 9 pixels. The clamp has to match the pass count in blurPlane, or the margins
// would not fit what is drawn.
int spread(double aBlur, int aQuality)
{
    return boxRadius(aBlur) * std::clamp(aQuality, 1, 15);
}

// One plane of values, row by row.
struct Plane
{
    int width;
    int height;
    std::vector<float> values;

    float& at(int aX, int aY) { return values[static_cast<std::size_t>(aY) * width + aX]; }
};

// Box blur along one axis; values beyond the edge count as aOutside.
void boxBlurLine(float* aData, int aCount, std::ptrdiff_t aStep, int aRadius, float aOutside,
                 std::vector<float>& aScratch)
{
    // Results go to a scratch line first, because the moving sum still has to subtract original
    // samples that lie behind the one just computed.
    aScratch.assign(static_cast<std::size_t>(aCount), 0);
    const float window = static_cast<float>(2 * aRadius + 1);
    const auto value = [&](int aIndex)
    { return aIndex < 0 || aIndex >= aCount ? aOutside : aData[aIndex * aStep]; };
    float sum = 0;
    for (int i = -aRadius; i <= aRadius; ++i)
    {
        sum += value(i);
    }
    for (int i = 0; i < aCount; ++i)
    {
        aScratch[static_cast<std::size_t>(i)] = sum / window;
        sum += value(i + aRadius + 1) - value(i - aRadius);
    }
    for (int i = 0; i < aCount; ++i)
    {
        aData[i * aStep] = aScratch[static_cast<std::size_t>(i)];
    }
}

// Splits the box into a run along the rows and one along the columns; for a column, the step
// between samples is the plane's width. A quality below 1 still gives one pass.
void blurPlane(Plane& aPlane, double aBlurX, double aBlurY, int aQuality, float aOutside)
{
    const int rx = boxRadius(aBlurX);
    const int ry = boxRadius(aBlurY);
    std::vector<float> scratch;
    for (int pass = 0; pass < std::clamp(aQuality, 1, 15); ++pass)
    {
        if (rx > 0)
        {
            for (int y = 0; y < aPlane.height; ++y)
            {
                boxBlurLine(&aPlane.at(0, y), aPlane.width, 1, rx, aOutside, scratch);
            }
        }
        if (ry > 0)
        {
            for (int x = 0; x < aPlane.width; ++x)
            {
                boxBlurLine(&aPlane.at(x, 0), aPlane.height, aPlane.width, ry, aOutside, scratch);
            }
        }
    }
}

// Direct access to a picture's 32-bit pixels while the object lives. Cairo must finish pending
// drawing before the memory is touched and must learn of the changes afterwards, hence the flush
// at the start and the dirty mark at the end. The picture has to outlive this object.
struct Pixels
{
    explicit Pixels(Picture& aPicture)
    {
        surface = aPicture.mutableSurface();
        cairo_surface_flush(surface);
        data = cairo_image_surface_get_data(surface);
        width = cairo_image_surface_get_width(surface);
        height = cairo_image_surface_get_height(surface);
        stride = cairo_image_surface_get_stride(surface);
    }
    ~Pixels() { cairo_surface_mark_dirty(surface); }
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;

    std::uint32_t& at(int aX, int aY)
    {
        // The stride counts bytes and may exceed width * 4, so the row offset is added before the
        // cast.
        return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(aY) * stride)[aX];
    }

    Plane alpha()
    {
        Plane plane{width, height, std::vector<float>(static_cast<std::size_t>(width) * height)};
        for (int y = 0; y < height; ++y)
        {
            for (int x = 0; x < width; ++x)
            {
                plane.at(x, y) = static_cast<float>(at(x, y) >> 24) / 255.0f;
            }
        }
        return plane;
    }

    cairo_surface_t* surface;
    unsigned char* data;
    int width;
    int height;
    int stride;
};

// Expects premultiplied values from 0 to 1. Clamping each one keeps an overshoot from spilling
// into the neighbouring byte.
std::uint32_t pack(float aA, float aR, float aG, float aB)
{
    const auto byte = [](float v)
    { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    const std::uint32_t a = byte(aA);
    // Premultiplied channels never exceed alpha.
    const auto channel = [&](float v) { return std::min(byte(v), a); };
    return (a << 24) | (channel(aR) << 16) | (channel(aG) << 8) | channel(aB);
}

float component(std::uint32_t aPixel, int aShift)
{
    return static_cast<float>((aPixel >> aShift) & 0xFF) / 255.0f;
}

// The matrix works on straight colour, so each pixel is unpremultiplied first and premultiplied
// again at the end. Fully transparent pixels are processed too: the default matrix with m[19] set
// to 255 makes the whole bitmap opaque, margins included.
void applyColorMatrix(Picture& aBitmap, const ColorMatrixFilter& aFilter)
{
    Pixels px(aBitmap);
    const auto& m = aFilter.matrix;
    for (int y = 0; y < px.height; ++y)
    {
        for (int x = 0; x < px.width; ++x)
        {
            const std::uint32_t straight = pixels::unpremultiply(px.at(x, y));
            const double a = straight >> 24;
            const double r = (straight >> 16) & 0xFF;
            const double g = (straight >> 8) & 0xFF;
            const double b = straight & 0xFF;
            const auto row = [&](int aRow)
            {
                const double v = m[aRow * 5] * r + m[aRow * 5 + 1] * g + m[aRow * 5 + 2] * b +
                                 m[aRow * 5 + 3] * a + m[aRow * 5 + 4];
                return static_cast<std::uint32_t>(std::clamp(std::round(v), 0.0, 255.0));
            };
            const std::uint32_t out = (row(3) << 24) | (row(0) << 16) | (row(1) << 8) | row(2);
            px.at(x, y) = pixels::premultiply(out);
        }
    }
}

// The glow or shadow opacity plane: the blurred (optionally inverted, shifted) alpha.
Plane haloPlane(Pixels& aPixels, GlowPlacement aPlacement, int aShiftX, int aShiftY, double aBlurX,
                double aBlurY, int aQuality, double aStrength)
{
    const Plane alpha = aPixels.alpha();
    const bool inner = aPlacement == GlowPlacement::INNER;
    Plane plane{alpha.width, alpha.height, std::vector<float>(alpha.values.size())};
    for (int y = 0; y < plane.height; ++y)
    {
        for (int x = 0; x < plane.width; ++x)
        {
            // Reading at x - shift moves the shape by +shift: with a shift of 3, the pixel at 10
            // takes the alpha from 7. Places outside the bitmap count as transparent, which is 1
            // in the inverted plane.
            const int sx = x - aShiftX;
            const int sy = y - aShiftY;
            const bool inside = sx >= 0 && sy >= 0 && sx < alpha.width && sy < alpha.height;
            const float a = inside ? alpha.values[static_cast<std::size_t>(sy) * alpha.width + sx] : 0.0f;
            plane.at(x, y) = inner ? 1.0f - a : a;
        }
    }
    // The value beyond the edge has to agree with the plane. An inner halo creeps in from the
    // empty surroundings, so they count as 1; with 0 it would fade towards the bitmap's border.
    blurPlane(plane, aBlurX, aBlurY, aQuality, inner ? 1.0f : 0.0f);
    for (float& v : plane.values)
    {
        // At strength 2 a blurred 0.3 becomes 0.6, while 0.7 is capped at 1, so the halo gets a
        // solid core and a steeper edge.
        v = std::clamp(v * static_cast<float>(aStrength), 0.0f, 1.0f);
    }
    return plane;
}

void applyHalo(Picture& aBitmap, std::uint32_t aColor, double aAlpha, double aBlurX, double aBlurY,
               double aStrength, int aQuality, GlowPlacement aPlacement, Knockout aKnockout, int aShiftX,
               int aShiftY)
{
    Pixels px(aBitmap);
    // Built in full before the loop, which overwrites the alpha it is made from.
    const Plane halo = haloPlane(px, aPlacement, aShiftX, aShiftY, aBlurX, aBlurY, aQuality, aStrength);
    const float cr = component(aColor, 16);
    const float cg = component(aColor, 8);
    const float cb = component(aColor, 0);
    const float opacity = static_cast<float>(std::clamp(aAlpha, 0.0, 1.0));
    const bool knockout = aKnockout == Knockout::KNOCK_OUT_OBJECT;
    for (int y = 0; y < px.height; ++y)
    {
        for (int x = 0; x < px.width; ++x)
        {
            const std::uint32_t src = px.at(x, y);
            const float sa = component(src, 24);
            const float sr = component(src, 16);
            const float sg = component(src, 8);
            const float sb = component(src, 0);
            const float h = halo.values[static_cast<std::size_t>(y) * halo.width + x] * opacity;
            if (aPlacement == GlowPlacement::OUTER)
            {
                if (knockout)
                {
                    // The halo outside the object only.
                    const float g = h * (1 - sa);
                    px.at(x, y) = pack(g, cr * g, cg * g, cb * g);
                }
                else
                {
                    // The object over its halo.
                    const float k = 1 - sa;
                    // An opaque pixel has k = 0 and keeps its colour; a transparent one shows the
                    // halo alone. With sa = 0.5 and h = 0.5 the alpha is 0.5 + 0.5 * 0.5 = 0.75.
                    px.at(x, y) = pack(sa + h * k, sr + cr * h * k, sg + cg * h * k, sb + cb * h * k);
                }
            }
            else
            {
                // The halo over the object's inside; the object's alpha stays.
                const float g = h * sa;
                if (knockout)
                {
                    px.at(x, y) = pack(g, cr * g, cg * g, cb * g);
                }
                else
                {
                    // The source channels already contain sa and so does g, so this mixes both at
                    // the ratio h. Opaque blue under a red halo with h = 0.25 becomes 0.25 red and
                    // 0.75 blue.
                    px.at(x, y) =
                        pack(sa, sr * (1 - h) + cr * g, sg * (1 - h) + cg * g, sb * (1 - h) + cb * g);
                }
            }
        }
    }
}

// Blurs the premultiplied channels, so transparent pixels lend no colour to their neighbours. The
// shifts run alpha, red, green, blue, the order in which pack takes the planes.
void applyBlur(Picture& aBitmap, const BlurFilter& aFilter)
{
    Pixels px(aBitmap);
    std::vector<Plane> planes;
    for (int shift : {24, 16, 8, 0})
    {
        Plane plane{px.width, px.height, std::vector<float>(static_cast<std::size_t>(px.width) * px.height)};
        for (int y = 0; y < px.height; ++y)
        {
            for (int x = 0; x < px.width; ++x)
            {
                plane.at(x, y) = component(px.at(x, y), shift);
            }
        }
        blurPlane(plane, aFilter.blurX, aFilter.blurY, aFilter.quality, 0.0f);
        planes.push_back(std::move(plane));
    }
    for (int y = 0; y < px.height; ++y)
    {
        for (int x = 0; x < px.width; ++x)
        {
            px.at(x, y) =
                pack(planes[0].at(x, y), planes[1].at(x, y), planes[2].at(x, y), planes[3].at(x, y));
        }
    }
}

// Rounded to whole pixels because haloPlane shifts by whole samples. Distance 4 at 45 degrees is
// 2.83 on each axis, which becomes 3.
Point shadowOffset(const DropShadowFilter& aFilter)
{
    const double radians = aFilter.angle * std::numbers::pi / 180.0;
    return {std::round(aFilter.distance * std::cos(radians)),
            std::round(aFilter.distance * std::sin(radians))};
}

} // namespace

// Margins add up over the list, since each filter works on the output of the one before it. Inner
// halos and colour matrices need no room.
FilterMargins filterMargins(const FilterList& aFilters)
{
    FilterMargins m;
    const auto grow = [&m](int aLeft, int aTop, int aRight, int aBottom)
    {
        m.left += std::max(0, aLeft);
        m.top += std::max(0, aTop);
        m.right += std::max(0, aRight);
        m.bottom += std::max(0, aBottom);
    };
    for (const Filter& filter : aFilters)
    {
        if (const auto* glow = std::get_if<GlowFilter>(&filter))
        {
            if (glow->placement == GlowPlacement::OUTER)
            {
                const int sx = spread(glow->blurX, glow->quality) + 1;
                const int sy = spread(glow->blurY, glow->quality) + 1;
                grow(sx, sy, sx, sy);
            }
        }
        else if (const auto* shadow = std::get_if<DropShadowFilter>(&filter))
        {
            if (shadow->placement == GlowPlacement::OUTER)
            {
                const Point offset = shadowOffset(*shadow);
                const int sx = spread(shadow->blurX, shadow->quality) + 1;
                const int sy = spread(shadow->blurY, shadow->quality) + 1;
                const int dx = static_cast<int>(offset.x);
                const int dy = static_cast<int>(offset.y);
                // The offset takes room from one side and gives it to the other. The default
                // shadow has a spread of 2 + 1 and an offset of 3, so it needs 0 at the left and
                // top and 6 at the right and bottom. With a larger offset the near side would go
                // negative, which grow turns into 0.
                grow(sx - dx, sy - dy, sx + dx, sy + dy);
            }
        }
        else if (const auto* blur = std::get_if<BlurFilter>(&filter))
        {
            const int sx = spread(blur->blurX, blur->quality) + 1;
            const int sy = spread(blur->blurY, blur->quality) + 1;
            grow(sx, sy, sx, sy);
        }
    }
    return m;
}

void applyFilter(Picture& aBitmap, const Filter& aFilter)
{
    if (aBitmap.isEmpty())
    {
        return;
    }
    if (const auto* matrix = std::get_if<ColorMatrixFilter>(&aFilter))
    {
        applyColorMatrix(aBitmap, *matrix);
    }
    else if (const auto* glow = std::get_if<GlowFilter>(&aFilter))
    {
        applyHalo(aBitmap, glow->color, glow->alpha, glow->blurX, glow->blurY, glow->strength, glow->quality,
                  glow->placement, glow->knockout, 0, 0);
    }
    else if (const auto* shadow = std::get_if<DropShadowFilter>(&aFilter))
    {
        const Point offset = shadowOffset(*shadow);
        applyHalo(aBitmap, shadow->color, shadow->alpha, shadow->blurX, shadow->blurY, shadow->strength,
                  shadow->quality, shadow->placement, shadow->knockout, static_cast<int>(offset.x),
                  static_cast<int>(offset.y));
    }
    else if (const auto* blur = std::get_if<BlurFilter>(&aFilter))
    {
        applyBlur(aBitmap, *blur);
    }
}

} // namespace platform
