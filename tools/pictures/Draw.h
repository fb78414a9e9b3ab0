#pragma once

#include "Paint.h"
#include "Shapes.h"
#include "Text.h"

#include <cairo.h>

#include <functional>
#include <memory>
#include <numbers>
#include <string>

// Drawing helpers of the pictures tool, on top of the card painters' colours
// and paths. Every picture is painted into a design box of its own size in
// design units; the tool scales that box to the file's pixels.
namespace pictures {

using cardart::circle;
using cardart::Rgb;
using cardart::roundedRect;
constexpr double PI = std::numbers::pi;

struct SurfaceDeleter {
  void operator()(cairo_surface_t* aSurface) const { cairo_surface_destroy(aSurface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// A transparent ARGB picture; throws std::runtime_error when it cannot be made.
Surface newSurface(int aWidth, int aHeight);

// Writes a PNG; throws std::runtime_error when it cannot.
void writePng(cairo_surface_t* aSurface, const std::string& aPath);

// Strokes the current path (and clears it) with round caps and joins.
void stroke(cairo_t* aCr, Rgb aColor, double aWidth, double aAlpha = 1.0);

// Fills the current path (and clears it).
void fill(cairo_t* aCr, Rgb aColor, double aAlpha = 1.0);

// Fills the current path, then strokes its outline over it with round joins, and clears it.
void fillOutlined(cairo_t* aCr, Rgb aFill, Rgb aOutline, double aWidth);

// Paints the current path transparent: holes cut out of what is drawn, so a
// silhouette of the picture keeps them.
void cut(cairo_t* aCr);

// Strokes the current path transparent.
void cutStroke(cairo_t* aCr, double aWidth);

// An arrow head: a filled triangle whose tip is at (aX, aY), pointing in the
// direction aAngle (radians, clockwise from +x on screen), aLength long and
// aWidth wide at its base.
void appendArrowHead(cairo_t* aCr, double aX, double aY, double aAngle, double aLength, double aWidth);

// A circular arrow: an arc of radius aRadius about (aX, aY) from aFrom to aTo
// (radians) stroked aWidth thick, with a head at the aTo end.
void circularArrow(cairo_t* aCr, Rgb aColor, double aX, double aY, double aRadius, double aFrom, double aTo,
                   double aWidth);

// A gear of aTeeth teeth between radii aInner and aOuter, its hole cut out.
void gear(cairo_t* aCr, Rgb aColor, double aX, double aY, double aOuter, double aInner, int aTeeth, double aHole);

// A card seen from the front: a rounded rectangle with a thin outline.
void blankCard(cairo_t* aCr, double aX, double aY, double aWidth, double aHeight, Rgb aFace, Rgb aEdge,
               double aEdgeWidth);

// Runs aDraw with the origin moved to (aX, aY), turned by aAngle and scaled.
void at(cairo_t* aCr, double aX, double aY, double aAngle, double aScale, const std::function<void()>& aDraw);

// A text's outline filled at (aX, aBaseline), centred on aX.
void label(cairo_t* aCr, const cardart::Text& aText, const std::string& aFont, double aCapHeight,
           const std::string& aString, double aX, double aBaseline, Rgb aColor);

// Text cut out of what is drawn.
void cutLabel(cairo_t* aCr, const cardart::Text& aText, const std::string& aFont, double aCapHeight,
              const std::string& aString, double aX, double aBaseline);

}  // namespace pictures
