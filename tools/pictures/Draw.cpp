/*
 * Makes surfaces, and paints or erases shapes through the current cairo path. A shape is first
 * built as a path, then a fill, stroke or cut consumes it, so painting it again needs a new path.
 * Cuts erase whatever already lies beneath them on the surface and must therefore follow the
 * drawing they go into. Colour and line settings made by the fills and strokes stay in the
 * context, while the cuts restore what they change.
 */
#include "Draw.h"

#include "PngFile.h"

#include <cmath>
#include <stdexcept>

namespace pictures {

Surface newSurface(int aWidth, int aHeight) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, aWidth, aHeight));
  // Cairo reports failure through the surface's status, not a null pointer.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot make a picture of " + std::to_string(aWidth) + " x " + std::to_string(aHeight));
  }
  return surface;
}

void writePng(cairo_surface_t* aSurface, const std::string& aPath) { pngfile::write(aSurface, aPath); }

void stroke(cairo_t* aCr, Rgb aColor, double aWidth, double aAlpha) {
  cairo_set_line_cap(aCr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(aCr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(aCr, aWidth);
  cardart::setColor(aCr, aColor, aAlpha);
  cairo_stroke(aCr);
}

void fill(cairo_t* aCr, Rgb aColor, double aAlpha) {
  cardart::setColor(aCr, aColor, aAlpha);
  cairo_fill(aCr);
}

void fillOutlined(cairo_t* aCr, Rgb aFill, Rgb aOutline, double aWidth) {
  cardart::setColor(aCr, aFill);
  // Keeps the path for the stroke, which is centred on it and so covers half its width of the
  // fill.
  cairo_fill_preserve(aCr);
  cairo_set_line_join(aCr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(aCr, aWidth);
  cardart::setColor(aCr, aOutline);
  cairo_stroke(aCr);
}

void cut(cairo_t* aCr) {
  cairo_save(aCr);
  // Left in place, this operator would make later drawing erase as well, hence the save and
  // restore around it.
  cairo_set_operator(aCr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(aCr);
  cairo_restore(aCr);
}

void cutStroke(cairo_t* aCr, double aWidth) {
  cairo_save(aCr);
  cairo_set_operator(aCr, CAIRO_OPERATOR_CLEAR);
  cairo_set_line_cap(aCr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(aCr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(aCr, aWidth);
  cairo_stroke(aCr);
  cairo_restore(aCr);
}

void appendArrowHead(cairo_t* aCr, double aX, double aY, double aAngle, double aLength, double aWidth) {
  const double c = std::cos(aAngle);
  const double s = std::sin(aAngle);
  // Centre of the base. Tip (88, 32), angle 0, length 25 and width 34 give (63, 32), with corners
  // at (63, 49) and (63, 15).
  const double bx = aX - c * aLength;
  const double by = aY - s * aLength;
  cairo_move_to(aCr, aX, aY);
  cairo_line_to(aCr, bx - s * aWidth / 2, by + c * aWidth / 2);
  cairo_line_to(aCr, bx + s * aWidth / 2, by - c * aWidth / 2);
  cairo_close_path(aCr);
}

void circularArrow(cairo_t* aCr, Rgb aColor, double aX, double aY, double aRadius, double aFrom, double aTo,
                   double aWidth) {
  const bool clockwise = aTo > aFrom;
  cairo_new_path(aCr);
  if (clockwise) {
    cairo_arc(aCr, aX, aY, aRadius, aFrom, aTo);
  } else {
    cairo_arc_negative(aCr, aX, aY, aRadius, aFrom, aTo);
  }
  // Set here because stroke() leaves round caps in the context.
  cairo_set_line_cap(aCr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_width(aCr, aWidth);
  cardart::setColor(aCr, aColor);
  cairo_stroke(aCr);
  // The head sits on the end of the shaft, along its tangent, a little over it.
  const double length = aWidth * 2.1;
  // The direction of travel at the end is a quarter turn from the radius, its sign following the
  // sweep.
  const double tangent = aTo + (clockwise ? 1 : -1) * PI / 2;
  const double ex = aX + aRadius * std::cos(aTo);
  const double ey = aY + aRadius * std::sin(aTo);
  // The tip lies 0.75 of the length past the arc's end, so the base reaches 0.25 back over the
  // shaft and leaves no gap: for width 13, about 20.5 ahead and 6.8 behind.
  appendArrowHead(aCr, ex + std::cos(tangent) * length * 0.75, ey + std::sin(tangent) * length * 0.75, tangent,
                  length, aWidth * 2.6);
  fill(aCr, aColor);
}

void gear(cairo_t* aCr, Rgb aColor, double aX, double aY, double aOuter, double aInner, int aTeeth, double aHole) {
  const double step = 2 * PI / aTeeth;
  cairo_new_path(aCr);
  for (int i = 0; i < aTeeth; ++i) {
    // The quarter turn back puts the first tooth at the top.
    const double a = i * step - PI / 2;
    // Each tooth: a flat top of 30 % of the step, flanks of 15 %, a gap at the inner radius.
    const double points[][2] = {{a - step * 0.32, aInner}, {a - step * 0.17, aOuter},
                                {a + step * 0.17, aOuter}, {a + step * 0.32, aInner}};
    for (const auto& point : points) {
      const double x = aX + point[1] * std::cos(point[0]);
      const double y = aY + point[1] * std::sin(point[0]);
      if (i == 0 && &point == &points[0]) {
        cairo_move_to(aCr, x, y);
      } else {
        cairo_line_to(aCr, x, y);
      }
    }
    // Ends where the next tooth begins, since its first point is at a + step - step * 0.32.
    cairo_arc(aCr, aX, aY, aInner, a + step * 0.32, a + step * 0.68);
  }
  cairo_close_path(aCr);
  fill(aCr, aColor);
  cardart::circle(aCr, aX, aY, aHole);
  cut(aCr);
}

void blankCard(cairo_t* aCr, double aX, double aY, double aWidth, double aHeight, Rgb aFace, Rgb aEdge,
               double aEdgeWidth) {
  cardart::roundedRect(aCr, aX, aY, aWidth, aHeight, aWidth * 0.12);
  fillOutlined(aCr, aFace, aEdge, aEdgeWidth);
}

void at(cairo_t* aCr, double aX, double aY, double aAngle, double aScale, const std::function<void()>& aDraw) {
  cairo_save(aCr);
  // Cairo applies the latest transform to the coordinates first, so drawing is scaled, then
  // turned, then moved, and the offset itself is neither turned nor scaled.
  cairo_translate(aCr, aX, aY);
  cairo_rotate(aCr, aAngle);
  cairo_scale(aCr, aScale, aScale);
  aDraw();
  cairo_restore(aCr);
}

void label(cairo_t* aCr, const cardart::Text& aText, const std::string& aFont, double aCapHeight,
           const std::string& aString, double aX, double aBaseline, Rgb aColor) {
  // Drops any leftover path, which would otherwise be filled along with the letters.
  cairo_new_path(aCr);
  aText.append(aCr, {aFont, aCapHeight}, aString, aX, aBaseline);
  fill(aCr, aColor);
}

void cutLabel(cairo_t* aCr, const cardart::Text& aText, const std::string& aFont, double aCapHeight,
              const std::string& aString, double aX, double aBaseline) {
  cairo_new_path(aCr);
  aText.append(aCr, {aFont, aCapHeight}, aString, aX, aBaseline);
  cut(aCr);
}

}  // namespace pictures
