#include "Shapes.h"

#include <cmath>

namespace cardart {

namespace {

// The shapes are drawn in a box one unit tall centred on the origin. Every
// closed part winds the same way (clockwise on screen), so overlapping parts
// join under the non-zero fill rule.

void heart(cairo_t* aCr) {
  cairo_move_to(aCr, 0, 0.5);
  cairo_curve_to(aCr, -0.2, 0.3, -0.52, 0.1, -0.52, -0.17);
  cairo_curve_to(aCr, -0.52, -0.37, -0.38, -0.5, -0.26, -0.5);
  cairo_curve_to(aCr, -0.12, -0.5, -0.03, -0.42, 0, -0.3);
  cairo_curve_to(aCr, 0.03, -0.42, 0.12, -0.5, 0.26, -0.5);
  cairo_curve_to(aCr, 0.38, -0.5, 0.52, -0.37, 0.52, -0.17);
  cairo_curve_to(aCr, 0.52, 0.1, 0.2, 0.3, 0, 0.5);
  cairo_close_path(aCr);
}

void spade(cairo_t* aCr) {
  cairo_move_to(aCr, 0, -0.5);
  cairo_curve_to(aCr, 0.2, -0.28, 0.49, -0.12, 0.49, 0.1);
  cairo_curve_to(aCr, 0.49, 0.27, 0.37, 0.37, 0.24, 0.37);
  cairo_curve_to(aCr, 0.14, 0.37, 0.07, 0.32, 0.035, 0.25);
  cairo_curve_to(aCr, 0.05, 0.37, 0.1, 0.46, 0.2, 0.5);
  cairo_line_to(aCr, -0.2, 0.5);
  cairo_curve_to(aCr, -0.1, 0.46, -0.05, 0.37, -0.035, 0.25);
  cairo_curve_to(aCr, -0.07, 0.32, -0.14, 0.37, -0.24, 0.37);
  cairo_curve_to(aCr, -0.37, 0.37, -0.49, 0.27, -0.49, 0.1);
  cairo_curve_to(aCr, -0.49, -0.12, -0.2, -0.28, 0, -0.5);
  cairo_close_path(aCr);
}

void club(cairo_t* aCr) {
  const double r = 0.215;
  const double lobes[3][2] = {{0, -0.285}, {0.26, 0.06}, {-0.26, 0.06}};
  for (const auto& lobe : lobes) {
    cairo_new_sub_path(aCr);
    cairo_arc(aCr, lobe[0], lobe[1], r, 0, 2 * M_PI);
    cairo_close_path(aCr);
  }
  cairo_move_to(aCr, lobes[0][0], lobes[0][1]);
  cairo_line_to(aCr, lobes[1][0], lobes[1][1]);
  cairo_line_to(aCr, lobes[2][0], lobes[2][1]);
  cairo_close_path(aCr);
  cairo_move_to(aCr, -0.04, 0.05);
  cairo_line_to(aCr, 0.04, 0.05);
  cairo_curve_to(aCr, 0.05, 0.3, 0.1, 0.45, 0.2, 0.5);
  cairo_line_to(aCr, -0.2, 0.5);
  cairo_curve_to(aCr, -0.1, 0.45, -0.05, 0.3, -0.04, 0.05);
  cairo_close_path(aCr);
}

void diamond(cairo_t* aCr) {
  const double w = 0.4;
  cairo_move_to(aCr, 0, -0.5);
  cairo_curve_to(aCr, 0.11, -0.31, 0.24, -0.15, w, 0);
  cairo_curve_to(aCr, 0.24, 0.15, 0.11, 0.31, 0, 0.5);
  cairo_curve_to(aCr, -0.11, 0.31, -0.24, 0.15, -w, 0);
  cairo_curve_to(aCr, -0.24, -0.15, -0.11, -0.31, 0, -0.5);
  cairo_close_path(aCr);
}

// Runs aDraw with the unit box mapped onto the target place; the path keeps
// device coordinates, so the matrix is put back afterwards.
template <typename Draw>
void placed(cairo_t* aCr, double aX, double aY, double aHeight, double aTurn, Draw aDraw) {
  cairo_matrix_t saved;
  cairo_get_matrix(aCr, &saved);
  cairo_translate(aCr, aX, aY);
  cairo_rotate(aCr, aTurn * 2 * M_PI);
  cairo_scale(aCr, aHeight, aHeight);
  aDraw(aCr);
  cairo_set_matrix(aCr, &saved);
}

}  // namespace

Suit suitOfRow(int aRow) {
  static constexpr Suit ROWS[4] = {Suit::SPADE, Suit::HEART, Suit::CLUB, Suit::DIAMOND};
  return ROWS[aRow & 3];
}

double suitWidth(Suit aSuit) {
  switch (aSuit) {
    case Suit::SPADE: return 0.98;
    case Suit::HEART: return 1.04;
    case Suit::CLUB: return 0.95;
    case Suit::DIAMOND: return 0.8;
  }
  return 1;
}

void appendSuit(cairo_t* aCr, Suit aSuit, double aX, double aY, double aHeight, double aTurn) {
  placed(aCr, aX, aY, aHeight, aTurn, [aSuit](cairo_t* aCairo) {
    switch (aSuit) {
      case Suit::SPADE: spade(aCairo); break;
      case Suit::HEART: heart(aCairo); break;
      case Suit::CLUB: club(aCairo); break;
      case Suit::DIAMOND: diamond(aCairo); break;
    }
  });
}

void appendStar(cairo_t* aCr, double aX, double aY, double aHeight, double aInner) {
  // A five-pointed star whose points reach the top of the box; its lowest
  // points sit at cos(36°) of the radius below the centre, so the centre is
  // lowered a little to make the star fill its box.
  const double radius = aHeight / (1 + std::cos(M_PI / 5));
  const double cy = aY - aHeight / 2 + radius;
  cairo_new_sub_path(aCr);
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? radius : radius * aInner;
    const double angle = -M_PI / 2 + i * M_PI / 5;
    cairo_line_to(aCr, aX + r * std::cos(angle), cy + r * std::sin(angle));
  }
  cairo_close_path(aCr);
}

void appendRose(cairo_t* aCr, double aX, double aY, int aPoints, double aRadius, double aShort, double aWaist) {
  // Around the circle: long point, waist, short point, waist, ...
  const int corners = aPoints * 4;
  cairo_new_sub_path(aCr);
  for (int i = 0; i < corners; ++i) {
    double r = aWaist;
    if (i % 4 == 0) r = aRadius;
    if (i % 4 == 2) r = aShort > 0 ? aShort : aWaist;
    const double angle = -M_PI / 2 + i * 2 * M_PI / corners;
    cairo_line_to(aCr, aX + r * std::cos(angle), aY + r * std::sin(angle));
  }
  cairo_close_path(aCr);
}

}  // namespace cardart
