#pragma once

// Internal to the text renderer: pango layouts for texts and text entries.

#include "platform/text/TextFormat.h"

#include <pango/pangocairo.h>

#include <string>

namespace platform::pango
{

// A new layout of the text in the format, on the font library's context; no wrapping.
PangoLayout* createLayout(const std::string& aText, const TextFormat& aFormat);

// Logical size in pixels.
struct Extents
{
    double x;
    double width;
    double height;
};
Extents logicalExtents(PangoLayout* aLayout);

void setSourceColor(cairo_t* aCairo, std::uint32_t aColor, double aAlpha);

} // namespace platform::pango
