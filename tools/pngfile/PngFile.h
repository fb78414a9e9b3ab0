#pragma once

#include <cairo.h>

#include <string>

// Writes the generators' pictures as PNG files that the game decodes quickly: every
// row unfiltered (our flat and smooth drawings pack about as small without row
// filters, and undoing them is a third of a decoder's work) and compressed at the
// highest level. The pixels are those cairo's own writer stores: straight colour
// from an ARGB32 surface, RGB from an RGB24 one.
namespace pngfile {

void write(cairo_surface_t* aSurface, const std::string& aPath);

}  // namespace pngfile
