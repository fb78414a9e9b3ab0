#include "platform/picture/Pixels.h"

#include <cairo.h>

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
        const std::uint32_t v = (aChannel * 255 + a / 2) / a;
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
    cairo_surface_flush(aSurface);
    unsigned char* data = cairo_image_surface_get_data(aSurface);
    const int width = cairo_image_surface_get_width(aSurface);
    const int height = cairo_image_surface_get_height(aSurface);
    const int stride = cairo_image_surface_get_stride(aSurface);
    // Transparent pixels stay transparent unless the transform adds alpha.
    const bool keepTransparent = aColor.alphaOffset <= 0;
    for (int y = 0; y < height; ++y)
    {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x)
        {
            if (row[x] == 0 && keepTransparent)
            {
                continue;
            }
            row[x] = premultiply(aColor.apply(unpremultiply(row[x])));
        }
    }
    cairo_surface_mark_dirty(aSurface);
}

} // namespace platform::pixels
