#pragma once

#include "platform/display/ColorTransform.h"

#include <cstdint>

typedef struct _cairo_surface cairo_surface_t;

namespace platform::pixels
{

// Conversions between premultiplied pixels (as stored) and straight 0xAARRGGBB colours.
std::uint32_t premultiply(std::uint32_t aArgb);
std::uint32_t unpremultiply(std::uint32_t aPremultiplied);

// Applies a colour transform to every pixel of an ARGB32 image surface, in place.
void applyColorTransform(cairo_surface_t* aSurface, const ColorTransform& aColor);

} // namespace platform::pixels
