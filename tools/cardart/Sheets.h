#pragma once

#include "Design.h"
#include "Painter.h"
#include "Text.h"

#include <cairo.h>

#include <string>

// The pictures made of one design: its sheet, the preview shown in the design
// picker, and a contact sheet for people to judge the design by.
namespace cardart {

// A 13 × 5 grid of cells; the caller owns the surface.
cairo_surface_t* renderSheet(const Painter& aPainter);

// A small fan of a few cards or tiles on a transparent ground.
cairo_surface_t* renderPreview(cairo_surface_t* aSheet, Kind aKind);

// Every cell at its natural size, and a hand of fourteen at 40 pixels high,
// as the player sees it on a small window, also magnified.
cairo_surface_t* renderContactSheet(cairo_surface_t* aSheet, const Design& aDesign, const Text& aText);

// Writes a PNG; throws std::runtime_error when it cannot.
void writePng(cairo_surface_t* aSurface, const std::string& aPath);

}  // namespace cardart
