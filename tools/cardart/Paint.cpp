/*
 * Turns 24-bit colours into cairo sources and supplies the basic path, fill and stroke steps that
 * the other drawing code combines. The shape helpers append to the current path without painting,
 * so several shapes can be gathered and painted at once. Both fill helpers use the path up, while
 * strokeKeep leaves it for a further step.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace cardart {

namespace {

double channel(Rgb aColor, int aShift) { return ((aColor >> aShift) & 0xFF) / 255.0; }

void addStop(cairo_pattern_t* aPattern, double aOffset, Rgb aColor) {
  cairo_pattern_add_color_stop_rgb(aPattern, aOffset, channel(aColor, 16), channel(aColor, 8), channel(aColor, 0));
}

}  // namespace

void setColor(cairo_t* aCr, Rgb aColor, double aAlpha) {
  cairo_set_source_rgba(aCr, channel(aColor, 16), channel(aColor, 8), channel(aColor, 0), aAlpha);
}

Rgb mix(Rgb aFrom, Rgb aTo, double aT) {
  Rgb result = 0;
  for (int shift : {16, 8, 0}) {
    const double value = channel(aFrom, shift) * (1 - aT) + channel(aTo, shift) * aT;
    // Rounds to the nearest step: halfway from 0x00 to 0xFF is 127.5, which becomes 0x80. The
    // clamp keeps a value from spilling into the neighbouring channel when aT lies outside 0 to 1.
    result |= static_cast<Rgb>(std::clamp(std::lround(value * 255), 0L, 255L)) << shift;
  }
  return result;
}

Rgb shade(Rgb aColor, double aAmount) {
  return aAmount >= 0 ? mix(aColor, 0xFFFFFF, aAmount) : mix(aColor, 0x000000, -aAmount);
}

void roundedRect(cairo_t* aCr, double aX, double aY, double aWidth, double aHeight, double aRadius) {
  // The radius is held to half the shorter side so that the corner arcs cannot overlap: a box 20
  // high with radius 15 gets 10. The straight edges are the lines cairo_arc adds from the end of
  // one arc to the start of the next.
  const double r = std::min({aRadius, aWidth / 2, aHeight / 2});
  cairo_new_sub_path(aCr);
  cairo_arc(aCr, aX + aWidth - r, aY + r, r, -M_PI / 2, 0);
  cairo_arc(aCr, aX + aWidth - r, aY + aHeight - r, r, 0, M_PI / 2);
  cairo_arc(aCr, aX + r, aY + aHeight - r, r, M_PI / 2, M_PI);
  cairo_arc(aCr, aX + r, aY + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(aCr);
}

void circle(cairo_t* aCr, double aX, double aY, double aRadius) {
  cairo_new_sub_path(aCr);
  cairo_arc(aCr, aX, aY, aRadius, 0, 2 * M_PI);
  cairo_close_path(aCr);
}

void rhombus(cairo_t* aCr, double aX, double aY, double aHalfWidth, double aHalfHeight) {
  cairo_move_to(aCr, aX, aY - aHalfHeight);
  cairo_line_to(aCr, aX + aHalfWidth, aY);
  cairo_line_to(aCr, aX, aY + aHalfHeight);
  cairo_line_to(aCr, aX - aHalfWidth, aY);
  cairo_close_path(aCr);
}

void crossHatch(cairo_t* aCr, double aX, double aY, double aWidth, double aHeight, double aStep) {
  // Starting aHeight to the left lets the diagonals reach the lower left corner. Lines overrun the
  // rectangle on both sides, so the caller has to clip. aStep is measured along the horizontal
  // edge and must be positive for the loop to end.
  for (double d = -aHeight; d < aWidth + aHeight; d += aStep) {
    cairo_move_to(aCr, aX + d, aY);
    cairo_line_to(aCr, aX + d + aHeight, aY + aHeight);
    cairo_move_to(aCr, aX + d, aY + aHeight);
    cairo_line_to(aCr, aX + d + aHeight, aY);
  }
}

void fill(cairo_t* aCr, Rgb aColor) {
  setColor(aCr, aColor);
  cairo_fill(aCr);
}

void fillVertical(cairo_t* aCr, Rgb aTop, Rgb aBottom, double aY0, double aY1) {
  // The gradient runs between absolute heights in user space, not over the path's own extent;
  // beyond aY0 and aY1 the end colours simply continue.
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, aY0, 0, aY1);
  addStop(gradient, 0, aTop);
  addStop(gradient, 1, aBottom);
  cairo_set_source(aCr, gradient);
  cairo_fill_preserve(aCr);
  cairo_pattern_destroy(gradient);
  cairo_new_path(aCr);
}

void strokeKeep(cairo_t* aCr, Rgb aColor, double aWidth, double aAlpha) {
  setColor(aCr, aColor, aAlpha);
  cairo_set_line_width(aCr, aWidth);
  cairo_stroke_preserve(aCr);
}

}  // namespace cardart
