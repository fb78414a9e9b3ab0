// The menu bar's twelve pictures: light, bold shapes on a transparent ground,
// for the black bar. They stay readable at half alpha (a disabled button) and
// under the blue glow of a pressed one, down to about 30 pixels.

#include "Catalogue.h"

#include <cmath>

namespace pictures {

namespace {

constexpr Rgb LIGHT = 0xF2F2F2;
constexpr Rgb AMBER = 0xFFD54F;
constexpr double LINE = 10;

void mainMenu(cairo_t* aCr, const Art&) {
  // A house: the way back to the main menu.
  cairo_move_to(aCr, 50, 8);
  cairo_line_to(aCr, 94, 48);
  cairo_line_to(aCr, 82, 48);
  cairo_line_to(aCr, 82, 92);
  cairo_line_to(aCr, 18, 92);
  cairo_line_to(aCr, 18, 48);
  cairo_line_to(aCr, 6, 48);
  cairo_close_path(aCr);
  fillOutlined(aCr, LIGHT, LIGHT, 4);
  roundedRect(aCr, 40, 60, 20, 32, 3);
  cut(aCr);
}

void undo(cairo_t* aCr, const Art&) { circularArrow(aCr, LIGHT, 52, 56, 32, -0.05, -PI * 1.05, 13); }
void redo(cairo_t* aCr, const Art&) { circularArrow(aCr, LIGHT, 48, 56, 32, -PI * 0.95, PI * 0.05, 13); }

void tidy(cairo_t* aCr, const Art&) {
  // Cards in tidy rows: two rows of three.
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 3; ++column) {
      roundedRect(aCr, 6 + column * 31, 10 + row * 44, 26, 36, 5);
    }
  }
  fill(aCr, LIGHT);
}

void zoom(cairo_t* aCr, const Art&) {
  // A magnifier over a small table of melds: see the whole table.
  circle(aCr, 42, 42, 30);
  stroke(aCr, LIGHT, LINE);
  for (int i = 0; i < 3; ++i) {
    roundedRect(aCr, 27 + i * 11, 32, 9, 20, 2);
  }
  fill(aCr, LIGHT);
  cairo_move_to(aCr, 64, 64);
  cairo_line_to(aCr, 90, 90);
  stroke(aCr, LIGHT, 15);
}

void more(cairo_t* aCr, const Art&) {
  for (int i = 0; i < 3; ++i) circle(aCr, 18 + i * 32, 50, 11);
  fill(aCr, LIGHT);
}

void sort(cairo_t* aCr, const Art& aArt) {
  // Three cards in order, 1 2 3, over an arrow to the right.
  for (int i = 0; i < 3; ++i) {
    roundedRect(aCr, 6 + i * 30, 8 + (2 - i) * 6, 28, 52 + i * 6, 5);
    fill(aCr, LIGHT);
    cutLabel(aCr, aArt.text, SANS, 20, std::to_string(i + 1), 20 + i * 30, 42 + (2 - i) * 6);
  }
  cairo_move_to(aCr, 10, 84);
  cairo_line_to(aCr, 74, 84);
  stroke(aCr, LIGHT, LINE);
  appendArrowHead(aCr, 96, 84, 0, 26, 30);
  fill(aCr, LIGHT);
}

void gameInfo(cairo_t* aCr, const Art& aArt) {
  circle(aCr, 50, 50, 42);
  stroke(aCr, LIGHT, LINE);
  label(aCr, aArt.text, SERIF, 46, "i", 50, 73, LIGHT);
}

void hint(cairo_t* aCr, const Art&) {
  // A light bulb with rays.
  cairo_move_to(aCr, 38, 70);
  cairo_curve_to(aCr, 36, 58, 24, 52, 24, 38);
  cairo_curve_to(aCr, 24, 23, 36, 12, 50, 12);
  cairo_curve_to(aCr, 64, 12, 76, 23, 76, 38);
  cairo_curve_to(aCr, 76, 52, 64, 58, 62, 70);
  cairo_close_path(aCr);
  fill(aCr, AMBER);
  roundedRect(aCr, 37, 74, 26, 8, 3);
  roundedRect(aCr, 40, 85, 20, 8, 3);
  fill(aCr, LIGHT);
  cairo_move_to(aCr, 44, 56);
  cairo_line_to(aCr, 50, 40);
  cairo_line_to(aCr, 56, 56);
  cutStroke(aCr, 4);
  for (double a : {-PI * 0.95, -PI * 0.75, -PI * 0.25, -PI * 0.05}) {
    cairo_move_to(aCr, 50 + 34 * std::cos(a) * 1.25, 38 + 34 * std::sin(a) * 1.05);
    cairo_line_to(aCr, 50 + 42 * std::cos(a) * 1.15, 38 + 42 * std::sin(a) * 0.98);
  }
  stroke(aCr, AMBER, 6);
}

void settings(cairo_t* aCr, const Art&) { gear(aCr, LIGHT, 50, 50, 46, 33, 8, 14); }

void help(cairo_t* aCr, const Art& aArt) {
  circle(aCr, 50, 50, 42);
  stroke(aCr, LIGHT, LINE);
  label(aCr, aArt.text, SANS, 42, "?", 50, 71, LIGHT);
}

void tileSize(cairo_t* aCr, const Art&) {
  // A small card and a large one, an arrow growing from one to the other.
  roundedRect(aCr, 6, 54, 24, 36, 5);
  fill(aCr, LIGHT);
  roundedRect(aCr, 44, 8, 50, 80, 8);
  stroke(aCr, LIGHT, 8);
  cairo_move_to(aCr, 14, 44);
  cairo_line_to(aCr, 28, 24);
  stroke(aCr, AMBER, 7);
  appendArrowHead(aCr, 36, 12, -PI * 0.31, 18, 20);
  fill(aCr, AMBER);
}

}  // namespace

void addMenuBar(std::vector<Entry>& aEntries) {
  // The bar's thickness less its inset and the buttons' margins: 2.5 - 0.25 - 2/6 units.
  using Paint = void (*)(cairo_t*, const Art&);
  const Paint paints[] = {mainMenu, undo, redo, tidy, zoom, more, sort, gameInfo, hint, settings, help, tileSize};
  static_assert(std::size(paints) == Pictures::MENU_BAR.size());
  for (std::size_t i = 0; i < Pictures::MENU_BAR.size(); ++i) {
    aEntries.push_back({Pictures::MENU_BAR[i], shownPixels(2.5 - 0.25 - 2.0 / 6),
                        shownPixels(2.5 - 0.25 - 2.0 / 6), 100, 100, paints[i]});
  }
}

}  // namespace pictures
