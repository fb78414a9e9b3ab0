#include "platform/picture/Pixels.h"

#include "platform/picture/Picture.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace platform
{

namespace
{

ColorTransform transform(double aMultiplier, double aOffset, double aAlphaMultiplier, double aAlphaOffset)
{
    ColorTransform t;
    t.redMultiplier = aMultiplier;
    t.greenMultiplier = aMultiplier * 0.5;
    t.blueMultiplier = aMultiplier * 2;
    t.redOffset = aOffset;
    t.greenOffset = -aOffset;
    t.blueOffset = aOffset * 0.25;
    t.alphaMultiplier = aAlphaMultiplier;
    t.alphaOffset = aAlphaOffset;
    return t;
}

// Every pixel of a picture comes out as the transform of its own colour, with the
// transparent ones left alone unless the transform adds alpha.
TEST(PixelsTest, AColourTransformChangesEachPixelAsItsColourAlone)
{
    const std::vector<std::uint32_t> colours = {0xFF000000, 0xFFFFFFFF, 0xFF336699, 0x80FF8040, 0x40204080,
                                                0x01FFFFFF, 0x00000000, 0xC0336699, 0xFF336699, 0xFE010203};
    const std::vector<ColorTransform> transforms = {
        transform(0.3, 120, 1, 0),  // a tint
        transform(1.5, -40, 1, 0),  // clamped at both ends
        transform(1, 0, 0.5, 0),    // alpha only, with colour unchanged
        transform(0.8, 10, 1, 64),  // alpha added: transparent pixels change too
        transform(1, 0, 1, -300)};  // everything made transparent
    for (std::size_t t = 0; t < transforms.size(); ++t)
    {
        Picture picture = Picture::create(static_cast<int>(colours.size()), 1);
        for (std::size_t x = 0; x < colours.size(); ++x)
        {
            picture.setPixel(static_cast<int>(x), 0, colours[x]);
        }
        // The stored, premultiplied pixels before the change.
        std::vector<std::uint32_t> stored;
        cairo_surface_t* surface = picture.mutableSurface();
        cairo_surface_flush(surface);
        const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
        stored.assign(data, data + colours.size());

        pixels::applyColorTransform(picture.mutableSurface(), transforms[t]);

        surface = picture.mutableSurface();
        cairo_surface_flush(surface);
        data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
        for (std::size_t x = 0; x < colours.size(); ++x)
        {
            const bool untouched = stored[x] == 0 && transforms[t].alphaOffset <= 0;
            const std::uint32_t wanted =
                untouched ? 0 : pixels::premultiply(transforms[t].apply(pixels::unpremultiply(stored[x])));
            EXPECT_EQ(data[x], wanted) << "transform " << t << ", colour " << std::hex << colours[x];
        }
    }
}

} // namespace

} // namespace platform
