// The icon buttons of the screens' rows and title bars, dark on a transparent
// ground for white and light grey rows, and the scene's icons, light for the
// panels' warm brown. Marks inside a disc are cut out of it, so the pressed
// button's black silhouette still shows them.

#include "Catalogue.h"

#include <cmath>

namespace pictures {

namespace {


constexpr Rgb SLATE = 0x455A64;
constexpr Rgb ACCENT = 0x0288D1;
constexpr Rgb BAND = 0x3C7698;
constexpr Rgb WARNING = 0xD50000;

void disc(cairo_t* aCr, Rgb aColor) {
  circle(aCr, 50, 50, 46);
  fill(aCr, aColor);
}

void settings(cairo_t* aCr, const Art&) { gear(aCr, SLATE, 50, 50, 46, 33, 8, 14); }

void help(cairo_t* aCr, const Art& aArt) {
  disc(aCr, ACCENT);
  cutLabel(aCr, aArt.text, SANS, 52, "?", 50, 76);
}

void info(cairo_t* aCr, const Art& aArt) {
  disc(aCr, BAND);
  cutLabel(aCr, aArt.text, SERIF, 54, "i", 50, 77);
}

// The game's own badge: two fanned cards cut out of a rounded square.
void about(cairo_t* aCr, const Art&) {
  roundedRect(aCr, 6, 6, 88, 88, 20);
  fill(aCr, SLATE);
  at(aCr, 44, 58, -0.3, 1, [&] {
    roundedRect(aCr, -15, -24, 30, 44, 5);
    cut(aCr);
  });
  at(aCr, 57, 54, 0.25, 1, [&] {
    roundedRect(aCr, -17, -26, 34, 48, 5);
    cairo_set_line_width(aCr, 7);
    cairo_save(aCr);
    cairo_set_operator(aCr, CAIRO_OPERATOR_CLEAR);
    cairo_stroke_preserve(aCr);
    cairo_restore(aCr);
    fill(aCr, SLATE);
    roundedRect(aCr, -13, -22, 26, 40, 4);
    cut(aCr);
    cardart::appendSuit(aCr, cardart::Suit::HEART, 0, -2, 18);
    fill(aCr, WARNING);
  });
}

void restart(cairo_t* aCr, const Art&) {
  circularArrow(aCr, ACCENT, 50, 54, 32, -PI * 0.3, PI * 1.2, 13);
}

void trash(cairo_t* aCr, const Art&) {
  // Lid and handle.
  roundedRect(aCr, 14, 14, 72, 11, 4);
  fill(aCr, WARNING);
  roundedRect(aCr, 38, 6, 24, 12, 4);
  fill(aCr, WARNING);
  roundedRect(aCr, 43, 10, 14, 6, 2);
  cut(aCr);
  // The bin narrows toward its foot; three slots are cut out.
  cairo_move_to(aCr, 20, 30);
  cairo_line_to(aCr, 80, 30);
  cairo_line_to(aCr, 74, 92);
  cairo_line_to(aCr, 26, 92);
  cairo_close_path(aCr);
  fill(aCr, WARNING);
  for (double x : {36.0, 50.0, 64.0}) {
    cairo_move_to(aCr, x, 40);
    cairo_line_to(aCr, x + (x - 50) * 0.08, 82);
  }
  cutStroke(aCr, 6);
}

void pencil(cairo_t* aCr, const Art&) {
  at(aCr, 50, 50, PI / 4, 1, [&] {
    // Body, ferrule, tip, along -y to +y; the tip points down-left after the turn.
    roundedRect(aCr, -13, -46, 26, 14, 4);
    fill(aCr, SLATE);
    cairo_rectangle(aCr, -13, -28, 26, 50);
    fill(aCr, SLATE);
    cairo_move_to(aCr, -13, 26);
    cairo_line_to(aCr, 13, 26);
    cairo_line_to(aCr, 0, 48);
    cairo_close_path(aCr);
    fill(aCr, SLATE);
    cairo_move_to(aCr, -16, -30);
    cairo_line_to(aCr, 16, -30);
    cutStroke(aCr, 3.5);
    cairo_move_to(aCr, -4.5, 40);
    cairo_line_to(aCr, 4.5, 40);
    cairo_line_to(aCr, 0, 48);
    cairo_close_path(aCr);
    fill(aCr, 0x212121);
  });
}

void back(cairo_t* aCr, const Art&) {
  disc(aCr, SLATE);
  cairo_move_to(aCr, 76, 50);
  cairo_line_to(aCr, 40, 50);
  cutStroke(aCr, 13);
  appendArrowHead(aCr, 18, 50, PI, 30, 44);
  cut(aCr);
}

void play(cairo_t* aCr, const Art&) {
  circle(aCr, 50, 50, 46);
  cardart::fillVertical(aCr, 0x4CAF50, 0x1B7A2A, 4, 96);
  circle(aCr, 50, 50, 46);
  cardart::strokeKeep(aCr, 0x145A20, 2.5);
  cairo_new_path(aCr);
  cairo_move_to(aCr, 38, 27);
  cairo_line_to(aCr, 74, 50);
  cairo_line_to(aCr, 38, 73);
  cairo_close_path(aCr);
  fillOutlined(aCr, 0xFFFFFF, 0xFFFFFF, 6);
}

// Scene icons: cream with a dark brown outline, so they read on the panels'
// orange-brown at 0.7 alpha.
constexpr Rgb CREAM = 0xFFF3D6;
constexpr Rgb OUTLINE = 0x3E2200;

void pinnedRow(cairo_t* aCr, const Art&) {
  // A pushpin holding a row of cards.
  for (int i = 0; i < 3; ++i) {
    blankCard(aCr, 10 + i * 27, 50, 26, 38, CREAM, OUTLINE, 3);
  }
  at(aCr, 52, 46, 0.3, 1, [&] {
    const auto part = [&](Rgb aColor) { fillOutlined(aCr, aColor, OUTLINE, 3); };
    cairo_move_to(aCr, 0, 0);
    cairo_line_to(aCr, 0, 26);
    stroke(aCr, OUTLINE, 8);
    cairo_move_to(aCr, 0, 0);
    cairo_line_to(aCr, 0, 24);
    stroke(aCr, CREAM, 3.5);
    // The flange, the waist and the cap of a pushpin seen from the side.
    roundedRect(aCr, -20, -6, 40, 9, 4.5);
    part(0xE53935);
    cairo_move_to(aCr, -8, -6);
    cairo_line_to(aCr, -6, -26);
    cairo_line_to(aCr, 6, -26);
    cairo_line_to(aCr, 8, -6);
    cairo_close_path(aCr);
    part(0xE53935);
    roundedRect(aCr, -16, -36, 32, 11, 5.5);
    part(0xE53935);
  });
}

// Three cards fanned face up: the opponent's hand is open to be looked at.
void openHand(cairo_t* aCr, const Art&) {
  const cardart::Suit suits[] = {cardart::Suit::SPADE, cardart::Suit::HEART, cardart::Suit::CLUB};
  for (int i = 0; i < 3; ++i) {
    at(aCr, 50, 96, (i - 1) * 0.42, 1, [&] {
      blankCard(aCr, -18, -82, 36, 54, CREAM, OUTLINE, 3.5);
      cardart::appendSuit(aCr, suits[i], 0, -62, 17);
      fill(aCr, i == 1 ? 0xD0202E : 0x17181C);
    });
  }
}

// Two arrows, one each way: a card can be traded with this opponent.
void tradeMark(cairo_t* aCr, const Art&) {
  const Rgb gold = 0xFFD54F;
  const auto arrow = [&](double aY, double aFrom, double aTo) {
    const double dir = aTo > aFrom ? 1 : -1;
    cairo_move_to(aCr, aFrom, aY);
    cairo_line_to(aCr, aTo - dir * 14, aY);
    stroke(aCr, OUTLINE, 17);
    appendArrowHead(aCr, aTo + dir * 2, aY, aTo > aFrom ? 0 : PI, 30, 44);
    cardart::setColor(aCr, OUTLINE);
    cairo_fill(aCr);
    cairo_move_to(aCr, aFrom, aY);
    cairo_line_to(aCr, aTo - dir * 14, aY);
    stroke(aCr, gold, 9);
    appendArrowHead(aCr, aTo, aY, aTo > aFrom ? 0 : PI, 25, 34);
    fill(aCr, gold);
  };
  arrow(32, 12, 88);
  arrow(68, 88, 12);
}

}  // namespace

void addIconButtons(std::vector<Entry>& aEntries) {
  // Shown at most 1.5 units square.
  const auto icon = [&](std::string_view aName, void (*aPaint)(cairo_t*, const Art&)) {
    aEntries.push_back({aName, shownPixels(1.5), shownPixels(1.5), 100, 100, aPaint});
  };
  icon(Pictures::SETTINGS, settings);
  icon(Pictures::HELP, help);
  icon(Pictures::ABOUT, about);
  icon(Pictures::INFO, info);
  icon(Pictures::RESTART, restart);
  icon(Pictures::DELETE, trash);
  icon(Pictures::EDIT, pencil);
  icon(Pictures::BACK, back);
  // 2.5 units wide.
  aEntries.push_back({Pictures::PLAY, shownPixels(2.5), shownPixels(2.5), 100, 100, play});
}

void addSceneIcons(std::vector<Entry>& aEntries) {
  // Half the pinned-row button's height, about a card's (3.5 units); the open
  // hand and the trade marker 1.25 units.
  aEntries.push_back({Pictures::PINNED_ROW, shownPixels(1.75), shownPixels(1.75), 100, 100, pinnedRow});
  aEntries.push_back({Pictures::OPEN_HAND, shownPixels(1.25), shownPixels(1.25), 100, 100, openHand});
  aEntries.push_back({Pictures::TRADE_MARK, shownPixels(1.25), shownPixels(1.25), 100, 100, tradeMark});
}

}  // namespace pictures
