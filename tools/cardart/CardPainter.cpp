/*
 * Draws card faces, jokers and card backs with cairo, taking colours and variants from mDesign.
 * natural(), joker() and back() each lay down body() first and then paint from back to front, so
 * the order of the fills decides what stays visible. Index strips and court figures are symmetric
 * because the same drawing runs twice, the second time under turned(). All helpers add to cairo's
 * one current path: a fill uses it up, while strokeKeep() leaves it, so cairo_new_path() must
 * follow before the next shape is begun.
 */
#include "CardPainter.h"

#include "Shapes.h"

#include <cmath>
#include <string>
#include <vector>

namespace cardart {

namespace {

// A stroke spreads half its width to each side of its path, so an edge up to 1.5 wide stays inside
// the cell.
constexpr double INSET = 0.75;
constexpr double RADIUS = 9;

// The index strip.
constexpr double STRIP_X = 20;
// Centred on STRIP_X, the strip runs from 3 to 37 and ends 3 short of the field.
constexpr double STRIP_WIDTH = 34;
constexpr double RANK_TOP = 7;
constexpr double RANK_HEIGHT = 35;
constexpr double RANK_WIDTH = 0.86;
constexpr double SUIT_HEIGHT = 24;

// The pip field and the court panel.
constexpr double FIELD_LEFT = 40;
constexpr double FIELD_RIGHT = 91;
constexpr double FIELD_TOP = 9;
constexpr double FIELD_BOTTOM = 135;
// The middle of the field is (65.5, 72). The pip rows from 22 to 122 share that middle height, so
// a pip at place 0.5 sits exactly on it.
constexpr double FIELD_X = (FIELD_LEFT + FIELD_RIGHT) / 2;
constexpr double FIELD_Y = (FIELD_TOP + FIELD_BOTTOM) / 2;
constexpr double PIP_HEIGHT = 19;
constexpr double PIP_COLUMN = 15;
constexpr double PIP_TOP = 22;
constexpr double PIP_BOTTOM = 122;

constexpr Rgb LINE = 0x26221F;

// aValue must be 1 (ace) to 13 (king); it is used as an index without a check.
const char* rankText(int aValue) {
  static const char* const RANKS[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  return RANKS[aValue - 1];
}

struct Pip {
  double column;  // -1, 0 or 1
  double place;   // 0 at the top row to 1 at the bottom row
};

// Gives positions for 2 to 10 only. The ace and the courts are drawn elsewhere, and any other
// value gets an empty list, so nothing is drawn for it.
std::vector<Pip> pipLayout(int aValue) {
  // Thirds put four rows in the outer columns of the nine and ten, at heights 22, 55.3, 88.7 and
  // 122. A sixth lies halfway between the first two rows, at 38.7, where the ten has its upper
  // middle pip.
  const double third = 1.0 / 3, sixth = 1.0 / 6;
  switch (aValue) {
    case 2: return {{0, 0}, {0, 1}};
    case 3: return {{0, 0}, {0, 0.5}, {0, 1}};
    case 4: return {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
    case 5: return {{-1, 0}, {1, 0}, {0, 0.5}, {-1, 1}, {1, 1}};
    case 6: return {{-1, 0}, {1, 0}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}};
    case 7: return {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}};
    case 8: return {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {0, 0.75}, {-1, 1}, {1, 1}};
    case 9:
      return {{-1, 0}, {1, 0}, {-1, third}, {1, third}, {0, 0.5},
              {-1, 2 * third}, {1, 2 * third}, {-1, 1}, {1, 1}};
    case 10:
      return {{-1, 0}, {1, 0}, {0, sixth}, {-1, third}, {1, third},
              {-1, 2 * third}, {1, 2 * third}, {0, 5 * sixth}, {-1, 1}, {1, 1}};
    default: return {};
  }
}

// Turns the drawing half a turn about (aX, aY) while aDraw runs.
template <typename Draw>
void turned(cairo_t* aCr, double aX, double aY, Draw aDraw) {
  // Cairo applies the last transform to a point first: shift to the origin, turn, shift back. So
  // (x, y) lands at (2 aX - x, 2 aY - y). The restore undoes the transform but not the path, so
  // aDraw should fill or stroke what it adds.
  cairo_save(aCr);
  cairo_translate(aCr, aX, aY);
  cairo_rotate(aCr, M_PI);
  cairo_translate(aCr, -aX, -aY);
  aDraw();
  cairo_restore(aCr);
}

// Repeats the index at the foot of the strip, smaller and upside down.
template <typename Draw>
void footIndex(cairo_t* aCr, Draw aDraw) {
  constexpr double FOOT_SCALE = 0.58;
  turned(aCr, STRIP_X, CELL_HEIGHT / 2.0, [&] {
    // Scales about (20, 6), which stays in place, so the small index keeps to the edge instead of
    // drifting inwards: the rank's top at 7 moves to 6.58 and its foot at 42 to 26.88, both then
    // measured from the bottom of the cell.
    cairo_translate(aCr, STRIP_X, RANK_TOP - 1);
    cairo_scale(aCr, FOOT_SCALE, FOOT_SCALE);
    cairo_translate(aCr, -STRIP_X, -(RANK_TOP - 1));
    aDraw();
  });
}

void fillOutlined(cairo_t* aCr, Rgb aColor, double aLine = 0.8) {
  setColor(aCr, aColor);
  // Keeps the path so that the outline follows the same shape. The line goes on after the fill, as
  // its inner half would otherwise be covered; the stroke then clears the path.
  cairo_fill_preserve(aCr);
  setColor(aCr, LINE);
  cairo_set_line_width(aCr, aLine);
  cairo_set_line_join(aCr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(aCr);
}

void eyes(cairo_t* aCr, double aX, double aY) {
  circle(aCr, aX - 2.6, aY, 0.95);
  circle(aCr, aX + 2.6, aY, 0.95);
  fill(aCr, LINE);
}

// The colours and middle of a court figure, in the panel's own coordinates:
// the head toward the panel's edge, the chest at its middle line.
struct Figure {
  double cx;
  Rgb ink, gold, cloth, emblem, skin, hair;
  Suit suit;
};

// The robe comes first, then collar, face, beard and crown, each covering the edge of the one
// before. Its foot at 64 lies one past the panel's middle at 63, so the two halves overlap and
// leave no gap.
void king(cairo_t* aCr, const Figure& aFigure) {
  // King: broad robe with a gold V collar, beard, three-pointed crown.
  const double cx = aFigure.cx;
  cairo_move_to(aCr, cx - 11, 37);
  cairo_line_to(aCr, cx + 11, 37);
  cairo_curve_to(aCr, cx + 17, 38, cx + 21, 42, cx + 22, 48);
  cairo_line_to(aCr, cx + 25, 64);
  cairo_line_to(aCr, cx - 25, 64);
  cairo_line_to(aCr, cx - 22, 48);
  cairo_curve_to(aCr, cx - 21, 42, cx - 17, 38, cx - 11, 37);
  cairo_close_path(aCr);
  fillOutlined(aCr, aFigure.ink);
  cairo_rectangle(aCr, cx - 25, 58, 7, 6);
  cairo_rectangle(aCr, cx + 18, 58, 7, 6);
  fill(aCr, aFigure.cloth);
  cairo_move_to(aCr, cx - 12, 37);
  cairo_line_to(aCr, cx, 51);
  cairo_line_to(aCr, cx + 12, 37);
  cairo_line_to(aCr, cx + 7, 37);
  cairo_line_to(aCr, cx, 45);
  cairo_line_to(aCr, cx - 7, 37);
  cairo_close_path(aCr);
  fillOutlined(aCr, aFigure.gold, 0.6);
  appendSuit(aCr, aFigure.suit, cx, 57, 9);
  fill(aCr, aFigure.emblem);
  circle(aCr, cx, 27, 7.5);
  fillOutlined(aCr, aFigure.skin);
  cairo_move_to(aCr, cx - 7.3, 28.5);
  cairo_curve_to(aCr, cx - 7, 36, cx - 3.5, 40.5, cx, 40.5);
  cairo_curve_to(aCr, cx + 3.5, 40.5, cx + 7, 36, cx + 7.3, 28.5);
  // The beard's upper edge sags to about 31.9 in the middle, below the eyes at 26, so the upper
  // face stays bare.
  cairo_curve_to(aCr, cx + 4, 33, cx - 4, 33, cx - 7.3, 28.5);
  cairo_close_path(aCr);
  fillOutlined(aCr, aFigure.hair, 0.6);
  eyes(aCr, cx, 26);
  cairo_move_to(aCr, cx - 10, 20);
  cairo_line_to(aCr, cx - 11.5, 7);
  cairo_line_to(aCr, cx - 5.5, 13);
  cairo_line_to(aCr, cx, 4);
  cairo_line_to(aCr, cx + 5.5, 13);
  cairo_line_to(aCr, cx + 11.5, 7);
  cairo_line_to(aCr, cx + 10, 20);
  cairo_close_path(aCr);
  fillOutlined(aCr, aFigure.gold);
  // The balls sit on the crown's points, so these offsets and heights must match the corners
  // above: 4 for the middle point, 7 for the outer ones.
  for (double x : {-11.5, 0.0, 11.5}) circle(aCr, cx + x, x == 0 ? 4 : 7, 1.6);
  fillOutlined(aCr, aFigure.gold, 0.6);
  circle(aCr, cx, 17, 1.7);
  fill(aCr, aFigure.ink);
}

void queen(cairo_t* aCr, const Figure& aFigure) {
  // Queen: bobbed hair, rounded gown with a gold neckline, crescent tiara.
  const double cx = aFigure.cx;
  // The hair lies behind everything else, so it is filled before the gown and the face; only the
  // fringe is added later, over the forehead.
  circle(aCr, cx, 26, 10.5);
  roundedRect(aCr, cx - 10.5, 24, 6, 14, 2.5);
  roundedRect(aCr, cx + 4.5, 24, 6, 14, 2.5);
  fill(aCr, aFigure.hair);
  cairo_move_to(aCr, cx - 21, 64);
  cairo_curve_to(aCr, cx - 21, 45, cx - 14, 38, cx, 38);
  cairo_curve_to(aCr, cx + 14, 38, cx + 21, 45, cx + 21, 64);
  cairo_close_path(aCr);
  fillOutlined(aCr, aFigure.ink);
  cairo_move_to(aCr, cx - 21, 60);
  cairo_curve_to(aCr, cx - 21, 58, cx - 19, 55, cx - 17, 55);
  cairo_line_to(aCr, cx - 17, 64);
  cairo_line_to(aCr, cx - 21, 64);
  cairo_close_path(aCr);
  cairo_move_to(aCr, cx + 21, 60);
  cairo_curve_to(aCr, cx + 21, 58, cx + 19, 55, cx + 17, 55);
  cairo_line_to(aCr, cx + 17, 64);
  cairo_line_to(aCr, cx + 21, 64);
  cairo_close_path(aCr);
  fill(aCr, aFigure.cloth);
  cairo_move_to(aCr, cx - 9, 38.5);
  cairo_curve_to(aCr, cx - 9, 48, cx + 9, 48, cx + 9, 38.5);
  strokeKeep(aCr, aFigure.gold, 2.6);
  // The neckline is an open curve that is only stroked. Without this it would stay in the path and
  // be filled along with the emblem.
  cairo_new_path(aCr);
  appendSuit(aCr, aFigure.suit, cx, 55, 9);
  fill(aCr, aFigure.emblem);
  circle(aCr, cx, 27.5, 7);
  fillOutlined(aCr, aFigure.skin);
  // The inner control points are not mirrored about cx, which gives the fringe a slight sweep to
  // one side.
  cairo_move_to(aCr, cx - 7.3, 27);
  cairo_curve_to(aCr, cx - 7.3, 22, cx - 4, 19.6, cx, 19.6);
  cairo_curve_to(aCr, cx + 4, 19.6, cx + 7.3, 22, cx + 7.3, 27);
  cairo_curve_to(aCr, cx + 3, 23, cx - 1, 22.5, cx - 7.3, 27);
  cairo_close_path(aCr);
  fill(aCr, aFigure.hair);
  eyes(aCr, cx, 28);
  // Two curves between the same end points make the crescent: the outer one peaks at 13.25 and the
  // inner one at about 17.4, so the tiara is some 4 thick in the middle and runs out to points.
  cairo_move_to(aCr, cx - 9.5, 20);
  cairo_curve_to(aCr, cx - 7, 11, cx + 7, 11, cx + 9.5, 20);
  cairo_curve_to(aCr, cx + 5, 16.5, cx - 5, 16.5, cx - 9.5, 20);
  cairo_close_path(aCr);
  fillOutlined(aCr, aFigure.gold, 0.6);
  for (double x : {-5.5, 5.5}) circle(aCr, cx + x, 15.2, 1.5);
  fillOutlined(aCr, aFigure.gold, 0.5);
  circle(aCr, cx, 12.6, 2);
  fillOutlined(aCr, aFigure.ink, 0.5);
}

void jack(cairo_t* aCr, const Figure& aFigure) {
  // Jack: square tunic with a gold collar, beret with a feather.
  const double cx = aFigure.cx;
  cairo_move_to(aCr, cx - 13, 38);
  cairo_line_to(aCr, cx + 13, 38);
  cairo_line_to(aCr, cx + 21, 45);
  cairo_line_to(aCr, cx + 21, 64);
  cairo_line_to(aCr, cx - 21, 64);
  cairo_line_to(aCr, cx - 21, 45);
  cairo_close_path(aCr);
  fillOutlined(aCr, aFigure.ink);
  cairo_rectangle(aCr, cx - 21, 47, 5, 17);
  cairo_rectangle(aCr, cx + 16, 47, 5, 17);
  fill(aCr, aFigure.cloth);
  roundedRect(aCr, cx - 13, 37, 26, 5, 2);
  fillOutlined(aCr, aFigure.gold, 0.6);
  appendSuit(aCr, aFigure.suit, cx, 54, 9);
  fill(aCr, aFigure.emblem);
  circle(aCr, cx, 29, 7);
  fillOutlined(aCr, aFigure.skin);
  eyes(aCr, cx, 29.5);
  // The feather goes before the beret so that its foot disappears behind it.
  cairo_move_to(aCr, cx + 6, 18);
  cairo_curve_to(aCr, cx + 10, 10, cx + 16, 6, cx + 21, 4);
  cairo_curve_to(aCr, cx + 19, 10, cx + 14, 16, cx + 8, 20);
  cairo_close_path(aCr);
  fillOutlined(aCr, aFigure.gold, 0.6);
  // The beret is half a unit circle stretched to 11 by 4.6 and tilted. Cairo fixes path points as
  // they are added, so the shape survives the restore, while the outline stroked afterwards keeps
  // an even width instead of being stretched too.
  cairo_save(aCr);
  cairo_translate(aCr, cx - 1, 22);
  cairo_rotate(aCr, -0.12);
  cairo_scale(aCr, 11, 4.6);
  // With y growing downwards, the angles from pi to two pi trace the upper half.
  cairo_arc(aCr, 0, 0, 1, M_PI, 2 * M_PI);
  cairo_close_path(aCr);
  cairo_restore(aCr);
  fillOutlined(aCr, aFigure.cloth);
  roundedRect(aCr, cx - 8.5, 21.5, 17, 3, 1.5);
  fill(aCr, aFigure.ink);
}

}  // namespace

void CardPainter::body(cairo_t* aCr) const {
  roundedRect(aCr, INSET, INSET, CELL_WIDTH - 2 * INSET, CELL_HEIGHT - 2 * INSET, RADIUS);
  fillVertical(aCr, mDesign.faceTop, mDesign.faceBottom, 0, CELL_HEIGHT);
  // The same outline is laid again for the edge, which goes over the gradient so that the inner
  // half of its line stays visible.
  roundedRect(aCr, INSET, INSET, CELL_WIDTH - 2 * INSET, CELL_HEIGHT - 2 * INSET, RADIUS);
  strokeKeep(aCr, mDesign.edge, mDesign.edgeWidth);
  cairo_new_path(aCr);
}

void CardPainter::indexes(cairo_t* aCr, int aRow, int aValue) const {
  const Rgb ink = mDesign.ink[aRow];
  // One drawing serves both ends of the strip. The letter and the suit gather in one path and are
  // filled together.
  const auto draw = [&] {
    const TextStyle rank{mDesign.font, RANK_HEIGHT, Align::CENTRE, STRIP_WIDTH, RANK_WIDTH, Fit::INK, -0.04};
    mText.append(aCr, rank, rankText(aValue), STRIP_X, RANK_TOP + RANK_HEIGHT);
    // The suit's middle is at 7 + 35 + 6 + 12 = 60, which leaves a gap of 6 between the rank's
    // foot at 42 and the suit's top at 48.
    appendSuit(aCr, suitOfRow(aRow), STRIP_X, RANK_TOP + RANK_HEIGHT + 6 + SUIT_HEIGHT / 2, SUIT_HEIGHT);
    fill(aCr, ink);
  };
  draw();
  footIndex(aCr, draw);
}

void CardPainter::pips(cairo_t* aCr, int aRow, int aValue) const {
  const Suit suit = suitOfRow(aRow);
  if (mDesign.field == Field::FRAMED) {
    const Rgb frame = mix(mDesign.faceTop, mDesign.gold, 0.75);
    roundedRect(aCr, FIELD_LEFT + 0.5, FIELD_TOP + 0.5, FIELD_RIGHT - FIELD_LEFT - 1, FIELD_BOTTOM - FIELD_TOP - 1, 4);
    strokeKeep(aCr, frame, 1.2);
    cairo_new_path(aCr);
    roundedRect(aCr, FIELD_LEFT + 3, FIELD_TOP + 3, FIELD_RIGHT - FIELD_LEFT - 6, FIELD_BOTTOM - FIELD_TOP - 6, 2.5);
    strokeKeep(aCr, frame, 0.6);
    cairo_new_path(aCr);
  }
  if (aValue == 1) {
    appendSuit(aCr, suit, FIELD_X, FIELD_Y, 38);
    fill(aCr, mDesign.ink[aRow]);
    // A fine ring sets the ace's single pip off.
    circle(aCr, FIELD_X, FIELD_Y, 24);
    strokeKeep(aCr, mDesign.ink[aRow], 1, 0.55);
    cairo_new_path(aCr);
    // The ace is finished here, since pipLayout() has no entry for 1.
    return;
  }
  for (const Pip& pip : pipLayout(aValue)) {
    // Columns fall at 50.5, 65.5 and 80.5. The six, for example, has rows at 22, 72 and 122.
    const double x = FIELD_X + pip.column * PIP_COLUMN;
    const double y = PIP_TOP + pip.place * (PIP_BOTTOM - PIP_TOP);
    // A pip exactly on the middle row counts with the upper ones; only those below it get 0.5 as
    // the last argument.
    appendSuit(aCr, suit, x, y, PIP_HEIGHT, pip.place > 0.5 ? 0.5 : 0);
  }
  // All pips have gathered in one path, so a single fill paints them.
  fill(aCr, mDesign.ink[aRow]);
}

void CardPainter::panel(cairo_t* aCr, Rgb aTint, Rgb aFrame) const {
  roundedRect(aCr, FIELD_LEFT + 0.5, FIELD_TOP + 0.5, FIELD_RIGHT - FIELD_LEFT - 1,
              FIELD_BOTTOM - FIELD_TOP - 1, 4);
  fill(aCr, aTint);
  roundedRect(aCr, FIELD_LEFT + 0.5, FIELD_TOP + 0.5, FIELD_RIGHT - FIELD_LEFT - 1,
              FIELD_BOTTOM - FIELD_TOP - 1, 4);
  strokeKeep(aCr, aFrame, 1.2);
  cairo_new_path(aCr);
}

void CardPainter::court(cairo_t* aCr, int aRow, int aValue) const {
  const Rgb ink = mDesign.ink[aRow];
  panel(aCr, mDesign.courtGround, ink);
  // A clip can only be made smaller, so save and restore are what lift it again, along with the
  // shift of origin.
  cairo_save(aCr);
  // The clip starts just inside the frame's line. It is needed because the king's robe spans 0.5
  // to 50.5 of the panel's 51 and would otherwise run over the frame.
  roundedRect(aCr, FIELD_LEFT + 1.2, FIELD_TOP + 1.2, FIELD_RIGHT - FIELD_LEFT - 2.4,
              FIELD_BOTTOM - FIELD_TOP - 2.4, 3.4);
  cairo_clip(aCr);
  // From here on, coordinates count from the panel's corner, as the figures expect.
  cairo_translate(aCr, FIELD_LEFT, FIELD_TOP);
  courtHalf(aCr, aRow, aValue);
  // Turns about (25.5, 63), the panel's middle in its own coordinates: a head at height 27 appears
  // again at 99.
  turned(aCr, (FIELD_RIGHT - FIELD_LEFT) / 2, (FIELD_BOTTOM - FIELD_TOP) / 2,
         [&] { courtHalf(aCr, aRow, aValue); });
  cairo_restore(aCr);
  // The line between the two halves.
  cairo_move_to(aCr, FIELD_LEFT + 1, FIELD_Y);
  // Drawn last and back in cell coordinates, so that it covers the seam where the halves meet at
  // height 72.
  cairo_line_to(aCr, FIELD_RIGHT - 1, FIELD_Y);
  strokeKeep(aCr, ink, 1.2);
  cairo_new_path(aCr);
}

// One half of a court figure; the other half is the same turned about the
// panel's middle.
void CardPainter::courtHalf(cairo_t* aCr, int aRow, int aValue) const {
  // The values go in by position: cloth takes courtAccent and emblem takes faceTop. All six
  // colours have the same type, so a changed field order would swap them without a compile error.
  const Figure figure{(FIELD_RIGHT - FIELD_LEFT) / 2, mDesign.ink[aRow], mDesign.gold, mDesign.courtAccent,
                      mDesign.faceTop, mDesign.skin, mDesign.hair, suitOfRow(aRow)};
  if (aValue == 13) {
    king(aCr, figure);
  } else if (aValue == 12) {
    queen(aCr, figure);
  } else {
    jack(aCr, figure);
  }
}

void CardPainter::natural(cairo_t* aCr, int aRow, int aValue) const {
  body(aCr);
  indexes(aCr, aRow, aValue);
  if (aValue > 10) {
    court(aCr, aRow, aValue);
  } else {
    pips(aCr, aRow, aValue);
  }
}

// A jester's cap with three horns and bells, in the panel's coordinates.
void CardPainter::jester(cairo_t* aCr, Rgb aColor) const {
  const double cx = (FIELD_RIGHT - FIELD_LEFT) / 2;
  const Rgb gold = mDesign.gold;
  // Ruff collar.
  cairo_move_to(aCr, cx - 20, 104);
  // Nine points, 5 apart, run from cx - 20 to cx + 20. Even ones are at 104 and odd ones at 114,
  // so the zigzag begins and ends at the upper edge.
  for (int i = 0; i <= 8; ++i) cairo_line_to(aCr, cx - 20 + i * 5, i % 2 == 0 ? 104 : 114);
  cairo_line_to(aCr, cx + 20, 104);
  cairo_close_path(aCr);
  fillOutlined(aCr, gold, 0.6);
  circle(aCr, cx, 92, 11);
  fillOutlined(aCr, mDesign.skin);
  eyes(aCr, cx, 90);
  // With y growing downwards, these angles give the lower part of the circle, a smile that dips to
  // 98.
  cairo_arc(aCr, cx, 93, 5, 0.2 * M_PI, 0.8 * M_PI);
  strokeKeep(aCr, LINE, 1.1);
  cairo_new_path(aCr);
  // Horns.
  cairo_move_to(aCr, cx - 15, 82);
  cairo_curve_to(aCr, cx - 19, 66, cx - 22, 52, cx - 20, 42);
  cairo_curve_to(aCr, cx - 12, 52, cx - 6, 64, cx - 4, 82);
  cairo_close_path(aCr);
  cairo_move_to(aCr, cx + 15, 82);
  cairo_curve_to(aCr, cx + 19, 66, cx + 22, 52, cx + 20, 42);
  cairo_curve_to(aCr, cx + 12, 52, cx + 6, 64, cx + 4, 82);
  cairo_close_path(aCr);
  fillOutlined(aCr, aColor);
  cairo_move_to(aCr, cx - 7, 82);
  cairo_curve_to(aCr, cx - 6, 62, cx - 3, 42, cx, 26);
  cairo_curve_to(aCr, cx + 3, 42, cx + 6, 62, cx + 7, 82);
  cairo_close_path(aCr);
  fillOutlined(aCr, gold);
  roundedRect(aCr, cx - 16, 79, 32, 6, 3);
  fillOutlined(aCr, aColor);
  // The bells are centred on the tips of the outer horns, so they must move together with the
  // curves above.
  circle(aCr, cx - 20, 42, 3.4);
  circle(aCr, cx + 20, 42, 3.4);
  fillOutlined(aCr, gold, 0.6);
  circle(aCr, cx, 25, 3.4);
  fillOutlined(aCr, aColor, 0.6);
}

void CardPainter::joker(cairo_t* aCr, int aIndex) const {
  const Rgb color = mDesign.joker[aIndex];
  body(aCr);
  const auto star = [&] {
    appendStar(aCr, STRIP_X, RANK_TOP + RANK_HEIGHT / 2, RANK_HEIGHT);
    fill(aCr, color);
  };
  star();
  footIndex(aCr, star);
  // The word down the strip, between the stars.
  const char* const LETTERS[] = {"J", "O", "K", "E", "R"};
  for (int i = 0; i < 5; ++i) {
    // The letters stand at 58, 71, 84, 97 and 110. They only add to the path; the fill after the
    // loop paints the whole word.
    mText.append(aCr, TextStyle{mDesign.font, 10}, LETTERS[i], STRIP_X, RANK_TOP + RANK_HEIGHT + 16 + i * 13);
  }
  fill(aCr, color);
  panel(aCr, mix(mDesign.faceTop, color, 0.12), color);
  cairo_save(aCr);
  // No clip is set here: the widest parts, the outer bells, reach from 2.1 to 48.9 and stay inside
  // the 51 of the panel.
  cairo_translate(aCr, FIELD_LEFT, FIELD_TOP);
  jester(aCr, color);
  cairo_restore(aCr);
}

// Relies on back() having filled the ground with backMain and clipped to the same inner rectangle,
// since some patterns run past its edges. The numbers for that rectangle stand in both methods and
// must agree.
void CardPainter::backPattern(cairo_t* aCr) const {
  const double x0 = 6, y0 = 6, w = CELL_WIDTH - 12, h = CELL_HEIGHT - 12;
  const double mx = CELL_WIDTH / 2.0, my = CELL_HEIGHT / 2.0;
  const Rgb main = mDesign.backMain, pattern = mDesign.backPattern, accent = mDesign.backAccent;
  switch (mDesign.back) {
    case Back::LATTICE: {
      setColor(aCr, pattern);
      cairo_set_line_width(aCr, 1.6);
      crossHatch(aCr, x0, y0, w, h, 9);
      cairo_stroke(aCr);
      roundedRect(aCr, x0 + 4, y0 + 4, w - 8, h - 8, 3);
      strokeKeep(aCr, accent, 1.2, 0.8);
      cairo_new_path(aCr);
      // A disc in the ground colour clears the lattice away, so the rose does not stand on
      // crossing lines.
      circle(aCr, mx, my, 19);
      fill(aCr, main);
      circle(aCr, mx, my, 19);
      strokeKeep(aCr, accent, 1.6);
      cairo_new_path(aCr);
      // An eight-pointed compass rose.
      appendRose(aCr, mx, my, 4, 16, 11, 4.5);
      fill(aCr, accent);
      circle(aCr, mx, my, 2.6);
      fill(aCr, main);
      break;
    }
    case Back::RINGS: {
      // Each rectangle is 4.5 further in and covers the inside of the one before, so only bands of
      // 4.5 remain, in alternating colours. The corner radius falls from 4.5 to 1.
      for (int i = 1; i < 9; ++i) {
        roundedRect(aCr, x0 + i * 4.5, y0 + i * 4.5, w - i * 9, h - i * 9, std::max(1.0, 5 - i * 0.5));
        fill(aCr, i % 2 ? pattern : main);
      }
      circle(aCr, mx, my, 23);
      fill(aCr, main);
      circle(aCr, mx, my, 23);
      strokeKeep(aCr, accent, 1.5);
      cairo_new_path(aCr);
      // Above, right, below and left of the middle, in the order of the suit rows.
      const double offsets[4][2] = {{0, -13}, {13, 0}, {0, 13}, {-13, 0}};
      for (int row = 0; row < 4; ++row) {
        appendSuit(aCr, suitOfRow(row), mx + offsets[row][0], my + offsets[row][1], 11);
      }
      fill(aCr, accent);
      break;
    }
    case Back::CHECKER: {
      const double step = 12;
      // Rows are half a step apart and start at -1 so that the pattern reaches past the upper
      // edge. In C++ -1 % 2 is -1, which counts as true, so that row is shifted like the other odd
      // ones.
      for (int j = -1; j * step / 2 < h + step; ++j) {
        for (int i = -1; i * step < w + step; ++i) {
          const double cx = x0 + i * step + (j % 2 ? step / 2 : 0);
          const double cy = y0 + j * step / 2;
          rhombus(aCr, cx, cy, step / 2, step / 2);
          // Only even rows are painted. An odd row's path has to be dropped, or its rhombus would
          // be filled along with the next even one; the ground shows through there.
          if (j % 2 == 0) fill(aCr, pattern); else cairo_new_path(aCr);
        }
      }
      setColor(aCr, accent, 0.45);
      cairo_set_line_width(aCr, 0.8);
      crossHatch(aCr, x0, y0, w, h, step);
      cairo_stroke(aCr);
      rhombus(aCr, mx, my, 20, 30);
      setColor(aCr, main);
      // Keeps the rhombus for the outline that follows.
      cairo_fill_preserve(aCr);
      strokeKeep(aCr, accent, 1.6);
      cairo_new_path(aCr);
      appendStar(aCr, mx, my, 22, 0.45);
      fill(aCr, accent);
      roundedRect(aCr, x0 + 3, y0 + 3, w - 6, h - 6, 3);
      strokeKeep(aCr, accent, 1.2);
      cairo_new_path(aCr);
      break;
    }
    case Back::STARS: {
      roundedRect(aCr, x0, y0, w, h, 5);
      fillVertical(aCr, pattern, main, y0, y0 + h);
      for (int j = 0; j < 12; ++j) {
        for (int i = 0; i < 7; ++i) {
          const double x = x0 + 6 + i * 12 + (j % 2 ? 6 : 0);
          const double y = y0 + 6 + j * 11.5;
          // Every third star along a row is a large one, and each row starts one place further on,
          // so the large ones form diagonals.
          const double r = (i + j) % 3 == 0 ? 2.6 : 1.5;
          // Four tips at distance r alternate with four inner corners at 0.3 r in x and y, which
          // makes a slim four-pointed star.
          cairo_move_to(aCr, x, y - r);
          cairo_line_to(aCr, x + r * 0.3, y - r * 0.3);
          cairo_line_to(aCr, x + r, y);
          cairo_line_to(aCr, x + r * 0.3, y + r * 0.3);
          cairo_line_to(aCr, x, y + r);
          cairo_line_to(aCr, x - r * 0.3, y + r * 0.3);
          cairo_line_to(aCr, x - r, y);
          cairo_line_to(aCr, x - r * 0.3, y - r * 0.3);
          cairo_close_path(aCr);
        }
      }
      setColor(aCr, accent, 0.7);
      // One fill for all the stars, so the transparency applies once even where two might touch.
      cairo_fill(aCr);
      circle(aCr, mx, my, 22);
      fill(aCr, main);
      circle(aCr, mx, my, 22);
      strokeKeep(aCr, accent, 1.4);
      cairo_new_path(aCr);
      // A crescent moon: a disc, partly covered by a disc of the ground.
      circle(aCr, mx - 1, my, 14);
      fill(aCr, accent);
      // The covering disc has the colour of the ground disc behind it, so it looks like a bite out
      // of the moon. It reaches about 17.9 from the middle, within the ground disc's 22, and so
      // leaves the star pattern alone.
      circle(aCr, mx + 5, my - 4, 11.5);
      fill(aCr, main);
      roundedRect(aCr, x0 + 3, y0 + 3, w - 6, h - 6, 3);
      strokeKeep(aCr, accent, 1, 0.8);
      cairo_new_path(aCr);
      break;
    }
    // Any other back keeps the plain ground that back() has filled.
    default: break;
  }
}

void CardPainter::back(cairo_t* aCr) const {
  body(aCr);
  const double x0 = 6, y0 = 6, w = CELL_WIDTH - 12, h = CELL_HEIGHT - 12;
  cairo_save(aCr);
  roundedRect(aCr, x0, y0, w, h, 5);
  // Keeps the path after clipping, so the next fill paints the ground in the same rectangle.
  // Around it, a margin of the card's face stays visible as a border.
  cairo_clip_preserve(aCr);
  fill(aCr, mDesign.backMain);
  backPattern(aCr);
  // Lifts the clip, so that whatever is drawn next on this context is not cut to the inner
  // rectangle.
  cairo_restore(aCr);
}

}  // namespace cardart
