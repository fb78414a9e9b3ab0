/*
 * Paints the number, joker and back sides of a tile into one cell with cairo, in the colours and
 * measures of mDesign. The public painters each call body first, which lays down side, face and
 * edge, and then draw their motif on top of it. Shapes travel through the context's current path:
 * outlines are added, and a later fill or stroke paints them and empties the path. Whatever is
 * left on the path would be painted along with the next shape.
 */
#include "TilePainter.h"

#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace cardart {

namespace {

constexpr double RADIUS = 11;
constexpr double SIDE = 7;  // visible thickness at the foot of the tile
constexpr double FACE_BOTTOM = CELL_HEIGHT - 1 - SIDE;
constexpr double CENTRE_X = CELL_WIDTH / 2.0;
constexpr double NUMBER_WIDTH = 76;     // widest number, 10 to 13
constexpr double LEAST_NARROWING = 0.72;
constexpr double TRACKING = -0.06;      // two digits stand a little closer // numbers narrower than this lose height instead

bool isDark(Rgb aColor) {
  // Weighted brightness from 0 to 255: 0x0000FF gives about 29 and counts as dark, 0x00FF00 gives
  // about 150 and does not.
  const double luma = 0.299 * ((aColor >> 16) & 0xFF) + 0.587 * ((aColor >> 8) & 0xFF) + 0.114 * (aColor & 0xFF);
  return luma < 100;
}

}  // namespace

double TilePainter::markerSize() const { return mDesign.marker == Marker::DOT ? 13 : 19; }

void TilePainter::body(cairo_t* aCr, Rgb aTop, Rgb aBottom) const {
  // A stroke lies half on each side of its path, so an edge 3 wide needs an inset of 1.5 to stay
  // inside the cell; thin edges still keep 1.
  const double inset = std::max(1.0, mDesign.edgeWidth / 2);
  const double width = CELL_WIDTH - 2 * inset, height = CELL_HEIGHT - 2 * inset;
  roundedRect(aCr, inset, inset, width, height, RADIUS);
  fillVertical(aCr, mDesign.side, shade(mDesign.side, -0.25), CELL_HEIGHT - 30, CELL_HEIGHT);
  roundedRect(aCr, inset, inset, width, FACE_BOTTOM - inset, RADIUS);
  fillVertical(aCr, aTop, aBottom, 0, FACE_BOTTOM);
  // A soft light along the top of the face gives the tile some depth.
  if (aTop != 0x000000) {
    roundedRect(aCr, inset + 1.5, inset + 1.5, width - 3, FACE_BOTTOM - inset - 3, RADIUS - 1.5);
    setColor(aCr, 0xFFFFFF, isDark(aTop) ? 0.12 : 0.6);
    cairo_set_line_width(aCr, 1);
    cairo_stroke(aCr);
  }
  roundedRect(aCr, inset, inset, width, height, RADIUS);
  strokeKeep(aCr, mDesign.edge, mDesign.edgeWidth);
  // Leaves an empty path for the caller, whose next fill would otherwise take in the tile's
  // outline as well.
  cairo_new_path(aCr);
}

// The branches only build a path, and the one fill at the end colours it. aRow indexes the inks
// directly, so it must be a row of the design even though the switch has a default.
void TilePainter::marker(cairo_t* aCr, int aRow, double aY) const {
  const double s = markerSize();
  if (mDesign.marker == Marker::DOT) {
    circle(aCr, CENTRE_X, aY, s * 0.42);
  } else {
    switch (aRow) {
      case 0: circle(aCr, CENTRE_X, aY, s * 0.5); break;
      case 1: roundedRect(aCr, CENTRE_X - s * 0.45, aY - s * 0.45, s * 0.9, s * 0.9, 1.5); break;
      case 2:
        cairo_move_to(aCr, CENTRE_X, aY - s * 0.62);
        cairo_line_to(aCr, CENTRE_X + s * 0.64, aY + s * 0.5);
        cairo_line_to(aCr, CENTRE_X - s * 0.64, aY + s * 0.5);
        cairo_close_path(aCr);
        break;
      default:
        rhombus(aCr, CENTRE_X, aY, s * 0.55, s * 0.66);
        break;
    }
  }
  fill(aCr, mDesign.ink[aRow]);
}

void TilePainter::natural(cairo_t* aCr, int aRow, int aValue) const {
  body(aCr, mDesign.faceTop, mDesign.faceBottom);
  // The number and its mark form one block, centred on the face; a number
  // that would be squeezed too narrow is made lower instead, about the same
  // middle, so two-digit numbers keep their shape.
  const std::string number = std::to_string(aValue);
  const double fullHeight = mDesign.numberHeight;
  const double gap = fullHeight * 0.24;
  const double block = fullHeight + gap + markerSize();
  // The face's centre less half the block is the block's top, and half the full height below that
  // is the number's middle. With a height of 50 and a mark of 13 the gap is 12 and the block 75,
  // so the number's middle lies 12.5 above the centre.
  const double middle = (1 + FACE_BOTTOM) / 2 - block / 2 + fullHeight / 2;
  TextStyle style{mDesign.font, fullHeight, Align::CENTRE, NUMBER_WIDTH, mDesign.numberWidth, Fit::CAPITALS,
                  number.size() > 1 ? TRACKING : 0};
  // Measured at full height, before the next line changes the style. A width of 95 gives 0.8,
  // above LEAST_NARROWING, so the height stays and append squeezes the ink to 76; a width of 152
  // gives 0.5, so the height drops to 0.5 / 0.72, about 69 percent.
  const double narrowing = std::min(1.0, NUMBER_WIDTH / mText.width(style, number));
  style.capHeight = fullHeight * std::min(1.0, narrowing / LEAST_NARROWING);
  mText.append(aCr, style, number, CENTRE_X, middle + style.capHeight / 2);
  fill(aCr, mDesign.ink[aRow]);
  // Placed from the full height, so the marks of all tiles line up whether or not the number was
  // lowered.
  marker(aCr, aRow, middle + fullHeight / 2 + gap + markerSize() / 2);
}

void TilePainter::joker(cairo_t* aCr, int aIndex) const {
  body(aCr, mDesign.faceTop, mDesign.faceBottom);
  const Rgb color = mDesign.joker[aIndex];
  const double cx = CENTRE_X, cy = 62, r = 29;
  const double line = r * 0.17;
  circle(aCr, cx, cy, r);
  setColor(aCr, color);
  cairo_set_line_width(aCr, line);
  cairo_stroke(aCr);
  cairo_set_line_cap(aCr, CAIRO_LINE_CAP_ROUND);
  // Joker 0 smiles with both eyes open, joker 1 winks.
  cairo_save(aCr);
  cairo_translate(aCr, cx + r * 0.36, cy - r * 0.28);
  // Stretches the circle into an upright oval. Points are transformed as they are added, so
  // restoring the matrix before the fill keeps the shape.
  cairo_scale(aCr, 1, 1.5);
  circle(aCr, 0, 0, r * 0.12);
  cairo_restore(aCr);
  if (aIndex == 0) {
    cairo_save(aCr);
    cairo_translate(aCr, cx - r * 0.36, cy - r * 0.28);
    cairo_scale(aCr, 1, 1.5);
    circle(aCr, 0, 0, r * 0.12);
    cairo_restore(aCr);
    fill(aCr, color);
  } else {
    // The open eye has to be filled before the wink's curve is added, or the stroke would outline
    // the eye too.
    fill(aCr, color);
    cairo_move_to(aCr, cx - r * 0.56, cy - r * 0.26);
    cairo_curve_to(aCr, cx - r * 0.46, cy - r * 0.42, cx - r * 0.26, cy - r * 0.42, cx - r * 0.16, cy - r * 0.26);
    cairo_set_line_width(aCr, line * 0.8);
    cairo_stroke(aCr);
  }
  // Angles grow clockwise on screen because y points down, so this arc passes through the bottom
  // at 0.5 pi and smiles.
  cairo_arc(aCr, cx, cy + r * 0.02, r * 0.55, 0.18 * M_PI, 0.82 * M_PI);
  cairo_set_line_width(aCr, line);
  cairo_stroke(aCr);
  // A small star below the face, where numbers carry their mark.
  const double starY = 109;
  const double outer = 8.5;
  cairo_new_sub_path(aCr);
  for (int i = 0; i < 10; ++i) {
    const double radius = i % 2 == 0 ? outer : outer * 0.45;
    const double angle = -M_PI / 2 + i * M_PI / 5;
    cairo_line_to(aCr, cx + radius * std::cos(angle), starY + radius * std::sin(angle));
  }
  cairo_close_path(aCr);
  fill(aCr, color);
}

void TilePainter::back(cairo_t* aCr) const {
  body(aCr, shade(mDesign.backMain, 0.08), shade(mDesign.backMain, -0.1));
  const double cx = CENTRE_X, cy = (1 + FACE_BOTTOM) / 2;
  const Rgb pattern = mDesign.backPattern, accent = mDesign.backAccent;
  switch (mDesign.back) {
    case Back::TILE_RING:
      circle(aCr, cx, cy, 27);
      strokeKeep(aCr, accent, 3);
      cairo_new_path(aCr);
      circle(aCr, cx, cy, 19);
      fill(aCr, pattern);
      circle(aCr, cx, cy, 9);
      fill(aCr, accent);
      break;
    case Back::TILE_WEAVE: {
      cairo_save(aCr);
      roundedRect(aCr, 8, 8, CELL_WIDTH - 16, FACE_BOTTOM - 15, 6);
      cairo_clip(aCr);
      setColor(aCr, pattern);
      cairo_set_line_width(aCr, 3);
      crossHatch(aCr, 0, 0, CELL_WIDTH, CELL_HEIGHT, 10);
      cairo_stroke(aCr);
      // Only the restore can widen the clip again. Clipping used up the panel's path, so it is
      // added once more for the frame.
      cairo_restore(aCr);
      roundedRect(aCr, 8, 8, CELL_WIDTH - 16, FACE_BOTTOM - 15, 6);
      strokeKeep(aCr, accent, 1.5);
      cairo_new_path(aCr);
      rhombus(aCr, cx, cy, 17, 24);
      fill(aCr, accent);
      break;
    }
    case Back::TILE_FRAME:
      roundedRect(aCr, 9, 9, CELL_WIDTH - 18, FACE_BOTTOM - 17, 6);
      strokeKeep(aCr, accent, 3);
      cairo_new_path(aCr);
      roundedRect(aCr, 15, 15, CELL_WIDTH - 30, FACE_BOTTOM - 29, 3);
      strokeKeep(aCr, pattern, 2);
      cairo_new_path(aCr);
      appendRose(aCr, cx, cy, 4, 19, 0, 7);
      fill(aCr, accent);
      break;
    case Back::TILE_BOLD:
      roundedRect(aCr, 4, 4, CELL_WIDTH - 8, FACE_BOTTOM - 6, RADIUS - 3);
      fill(aCr, pattern);
      circle(aCr, cx, cy, 24);
      strokeKeep(aCr, mDesign.backMain, 8);
      cairo_new_path(aCr);
      break;
    default: break;
  }
}

}  // namespace cardart
