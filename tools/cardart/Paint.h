#pragma once

#include <cairo.h>

#include <cstdint>

// Small drawing helpers shared by the card and tile painters: colours given as
// 24-bit RGB numbers, rounded rectangles and gradients.
namespace cardart {

using Rgb = std::uint32_t;

// Sets a solid source colour.
void setColor(cairo_t* aCr, Rgb aColor, double aAlpha = 1.0);

// A colour moved toward white (aAmount > 0) or black (aAmount < 0), aAmount in [-1, 1].
Rgb shade(Rgb aColor, double aAmount);

// Mixes two colours: aT = 0 gives aFrom, 1 gives aTo.
Rgb mix(Rgb aFrom, Rgb aTo, double aT);

// Appends a rounded rectangle as a closed sub-path.
void roundedRect(cairo_t* aCr, double aX, double aY, double aWidth, double aHeight, double aRadius);

// Appends a circle as a closed sub-path.
void circle(cairo_t* aCr, double aX, double aY, double aRadius);

// Appends a rhombus of the given half width and half height as a closed sub-path.
void rhombus(cairo_t* aCr, double aX, double aY, double aHalfWidth, double aHalfHeight);

// Appends lines at 45° both ways, aStep apart, over the rectangle, to be stroked.
void crossHatch(cairo_t* aCr, double aX, double aY, double aWidth, double aHeight, double aStep);

// Fills the current path with a solid colour.
void fill(cairo_t* aCr, Rgb aColor);

// Fills the current path with a vertical gradient from aTop to aBottom over [aY0, aY1].
void fillVertical(cairo_t* aCr, Rgb aTop, Rgb aBottom, double aY0, double aY1);

// Strokes the current path (keeping it) with a colour and line width.
void strokeKeep(cairo_t* aCr, Rgb aColor, double aWidth, double aAlpha = 1.0);

}  // namespace cardart
