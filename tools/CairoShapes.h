#pragma once

// Small drawing steps shared by the tools that draw our pictures with cairo.

#include <cairo.h>

#include <cstdio>

namespace rummi_tools {

inline constexpr double PI = 3.14159265358979323846;

// A closed path of a rectangle with round corners of that radius.
inline void roundedRect(cairo_t* aCairo, double aX, double aY, double aWidth, double aHeight, double aRadius)
{
    cairo_new_sub_path(aCairo);
    cairo_arc(aCairo, aX + aWidth - aRadius, aY + aRadius, aRadius, -PI / 2, 0);
    cairo_arc(aCairo, aX + aWidth - aRadius, aY + aHeight - aRadius, aRadius, 0, PI / 2);
    cairo_arc(aCairo, aX + aRadius, aY + aHeight - aRadius, aRadius, PI / 2, PI);
    cairo_arc(aCairo, aX + aRadius, aY + aRadius, aRadius, PI, 3 * PI / 2);
    cairo_close_path(aCairo);
}

// The source colour from 24-bit RGB.
inline void rgb(cairo_t* aCairo, unsigned aColor)
{
    cairo_set_source_rgb(aCairo, ((aColor >> 16) & 0xFF) / 255.0, ((aColor >> 8) & 0xFF) / 255.0,
                         (aColor & 0xFF) / 255.0);
}

// Writes the surface as a PNG file and lets it go; false (with a line on
// standard error) when the file could not be written.
inline bool write(cairo_surface_t* aSurface, const char* aPath)
{
    const bool written = cairo_surface_write_to_png(aSurface, aPath) == CAIRO_STATUS_SUCCESS;
    if (!written)
    {
        std::fprintf(stderr, "cannot write %s\n", aPath);
    }
    cairo_surface_destroy(aSurface);
    return written;
}

} // namespace rummi_tools
