/*
 * Converts between premultiplied and straight colours in whole-number arithmetic, and recolours
 * cairo image surfaces with the two conversions. applyColorTransform() first samples the transform
 * into four tables, then takes each pixel through unpremultiply(), the tables and premultiply().
 * Two shortcuts skip that path: zero pixels that must stay zero, and repeats of the pixel
 * converted last.
 */
#include "platform/picture/Pixels.h"

#include <cairo.h>

#include <array>

namespace platform::pixels
{

std::uint32_t premultiply(std::uint32_t aArgb)
{
    const std::uint32_t a = aArgb >> 24;
    if (a == 255)
    {
        return aArgb;
    }
    if (a == 0)
    {
        return 0;
    }
    // Adding 127 rounds to the nearest value: channel 100 at alpha 128 gives 12927 / 255 = 50.
    const auto scale = [a](std::uint32_t aChannel) { return (aChannel * a + 127) / 255; };
    return (a << 24) | (scale((aArgb >> 16) & 0xFF) << 16) | (scale((aArgb >> 8) & 0xFF) << 8) |
           scale(aArgb & 0xFF);
}

std::uint32_t unpremultiply(std::uint32_t aPremultiplied)
{
    const std::uint32_t a = aPremultiplied >> 24;
    if (a == 255)
    {
        return aPremultiplied;
    }
    if (a == 0)
    {
        return 0;
    }
    const auto scale = [a](std::uint32_t aChannel)
    {
        // Adding half of alpha rounds to the nearest value: 50 at alpha 128 gives 12814 / 128 =
        // 100, which undoes the example of premultiply().
        const std::uint32_t v = (aChannel * 255 + a / 2) / a;
        // A channel greater than its alpha would exceed 255 and spill into the neighbouring
        // channel's bits; 200 at alpha 128 gives 398 before the limit.
        return v > 255 ? 255u : v;
    };
    return (a << 24) | (scale((aPremultiplied >> 16) & 0xFF) << 16) |
           (scale((aPremultiplied >> 8) & 0xFF) << 8) | scale(aPremultiplied & 0xFF);
}

void applyColorTransform(cairo_surface_t* aSurface, const ColorTransform& aColor)
{
    if (aSurface == nullptr || aColor.isIdentity())
    {
        return;
    }
    // Cairo must finish pending drawing before the pixels are touched directly, and be told
    // afterwards through cairo_surface_mark_dirty().
    cairo_surface_flush(aSurface);
    unsigned char* data = cairo_image_surface_get_data(aSurface);
    const int width = cairo_image_surface_get_width(aSurface);
    const int height = cairo_image_surface_get_height(aSurface);
    const int stride = cairo_image_surface_get_stride(aSurface);
    // Each channel is transformed on its own, so one table of the 256 inputs per
    // channel gives exactly what the transform gives, without its arithmetic per pixel.
    std::array<std::uint32_t, 256> alpha{};
    std::array<std::uint32_t, 256> red{};
    std::array<std::uint32_t, 256> green{};
    std::array<std::uint32_t, 256> blue{};
    for (std::uint32_t v = 0; v < 256; ++v)
    {
        // All four channels carry the same v, so one call fills one entry in each table.
        const std::uint32_t grey = aColor.apply((v << 24) | (v << 16) | (v << 8) | v);
        alpha[v] = grey >> 24;
        red[v] = (grey >> 16) & 0xFF;
        green[v] = (grey >> 8) & 0xFF;
        blue[v] = grey & 0xFF;
    }
    // Transparent pixels stay transparent unless the transform adds alpha.
    const bool keepTransparent = aColor.alphaOffset <= 0;
    std::uint32_t lastIn = 0;
    std::uint32_t lastOut = 0;
    // Needed because 0 is also a real pixel value: when the transform adds alpha, a first pixel of
    // 0 would otherwise match the initial lastIn and skip the transform.
    bool haveLast = false;
    for (int y = 0; y < height; ++y)
    {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x)
        {
            const std::uint32_t in = row[x];
            if (in == 0 && keepTransparent)
            {
                continue;
            }
            // Runs of one colour are common (fills, flat backgrounds).
            if (haveLast && in == lastIn)
            {
                row[x] = lastOut;
                continue;
            }
            const std::uint32_t straight = unpremultiply(in);
            const std::uint32_t out = (alpha[straight >> 24] << 24) | (red[(straight >> 16) & 0xFF] << 16) |
                                      (green[(straight >> 8) & 0xFF] << 8) | blue[straight & 0xFF];
            lastIn = in;
            lastOut = premultiply(out);
            haveLast = true;
            row[x] = lastOut;
        }
    }
    cairo_surface_mark_dirty(aSurface);
}

} // namespace platform::pixels
