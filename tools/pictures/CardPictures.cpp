// Pictures made of cards of the default design: the rules screen's five
// examples, the help screen's pictures of items 1 to 7, the about logo, the
// application icon and the splash.

#include "Catalogue.h"

#include <cmath>
#include <utility>

namespace pictures {

namespace {


// Suit rows of the sheet: 0 and 2 dark, 1 and 3 red.
struct Face {
  int row, value;
};
using Meld = std::vector<Face>;

// The rules pictures are 3.5 units high on screen, cards in a design box 152
// high with a margin of 4.
constexpr int RULES_PIXELS = shownPixels(3.5);
constexpr double RULES_HEIGHT = 152;
constexpr double MARGIN = 4;
// Cards of a meld overlap, leaving their index strip in view.
constexpr double STEP = 0.62;

double meldWidth(const Meld& aMeld, double aCardHeight) {
  const double width = aCardHeight * CARD_WIDTH / CARD_HEIGHT;
  return width + (aMeld.size() - 1) * STEP * width;
}

void drawMeld(cairo_t* aCr, const Art& aArt, const Meld& aMeld, double aX, double aY, double aCardHeight) {
  const double width = aCardHeight * CARD_WIDTH / CARD_HEIGHT;
  for (std::size_t i = 0; i < aMeld.size(); ++i) {
    card(aCr, aArt, aMeld[i].row, aMeld[i].value, aX + i * STEP * width, aY, aCardHeight);
  }
}

// One meld across the whole height.
void addMeldPicture(std::vector<Entry>& aEntries, std::string_view aName, Meld aMeld) {
  const double cardHeight = RULES_HEIGHT - 2 * MARGIN;
  const double width = meldWidth(aMeld, cardHeight) + 2 * MARGIN;
  const int pixels = static_cast<int>(std::lround(width * RULES_PIXELS / RULES_HEIGHT));
  aEntries.push_back({aName, pixels, RULES_PIXELS, width, RULES_HEIGHT,
                      [aMeld, cardHeight](cairo_t* aCr, const Art& aArt) {
                        drawMeld(aCr, aArt, aMeld, MARGIN, MARGIN, cardHeight);
                      }});
}

// A table of four melds in two rows.
void addTablePicture(std::vector<Entry>& aEntries, std::string_view aName) {
  const double gap = 14;
  const double cardHeight = (RULES_HEIGHT - 2 * MARGIN - 6) / 2;
  const std::vector<std::pair<Meld, Meld>> rows = {
      {{{2, 3}, {2, 4}, {2, 5}, {2, 6}}, {{0, 13}, {1, 13}, {3, 13}}},
      {{{0, 7}, {1, 7}, {2, 7}}, {{1, 10}, {1, 11}, {1, 12}, {1, 13}}},
  };
  double width = 0;
  for (const auto& row : rows) {
    width = std::max(width, meldWidth(row.first, cardHeight) + gap + meldWidth(row.second, cardHeight));
  }
  width += 2 * MARGIN;
  const int pixels = static_cast<int>(std::lround(width * RULES_PIXELS / RULES_HEIGHT));
  aEntries.push_back({aName, pixels, RULES_PIXELS, width, RULES_HEIGHT,
                      [rows, cardHeight, gap](cairo_t* aCr, const Art& aArt) {
                        for (std::size_t r = 0; r < rows.size(); ++r) {
                          const double y = MARGIN + r * (cardHeight + 6);
                          drawMeld(aCr, aArt, rows[r].first, MARGIN, y, cardHeight);
                          drawMeld(aCr, aArt, rows[r].second,
                                   MARGIN + meldWidth(rows[r].first, cardHeight) + gap, y, cardHeight);
                        }
                      }});
}

// Help pictures: 2.5 units high and square, in a box of 100.
void helpEntry(std::vector<Entry>& aEntries, std::string_view aName, std::function<void(cairo_t*, const Art&)> aPaint) {
  aEntries.push_back({aName, shownPixels(2.5), shownPixels(2.5), 100, 100, std::move(aPaint)});
}

constexpr Rgb INK = 0x37474F;
constexpr Rgb FELT = 0x2E7D4F;

void fan(cairo_t* aCr, const Art& aArt, const std::vector<Face>& aCards, double aX, double aY, double aReach,
         double aStep, double aCardHeight) {
  const double width = aCardHeight * CARD_WIDTH / CARD_HEIGHT;
  for (std::size_t i = 0; i < aCards.size(); ++i) {
    const double turn = (i - (aCards.size() - 1) / 2.0) * aStep;
    at(aCr, aX, aY, turn, 1, [&] { card(aCr, aArt, aCards[i].row, aCards[i].value, -width / 2, -aReach, aCardHeight); });
  }
}

void helpHand(cairo_t* aCr, const Art& aArt) {
  fan(aCr, aArt, {{0, 4}, {1, 4}, {1, 5}, {1, 6}, {3, 12}}, 50, 128, 100, 0.15, 60);
}

// The pointer that drags a card.
void pointer(cairo_t* aCr, double aX, double aY, double aSize) {
  at(aCr, aX, aY, 0, aSize / 30, [&] {
    cairo_move_to(aCr, 0, 0);
    cairo_line_to(aCr, 0, 26);
    cairo_line_to(aCr, 6.5, 20);
    cairo_line_to(aCr, 11, 30);
    cairo_line_to(aCr, 15.5, 28);
    cairo_line_to(aCr, 11, 18.5);
    cairo_line_to(aCr, 19.5, 18.5);
    cairo_close_path(aCr);
    fillOutlined(aCr, 0xFFFFFF, 0x111111, 2.4);
  });
}

void helpControls(cairo_t* aCr, const Art& aArt) {
  // Where the card was picked up: a dashed outline; a trail to where it is now.
  const double dash[] = {4, 3};
  roundedRect(aCr, 8, 44, 30, 45, 4);
  cairo_set_dash(aCr, dash, 2, 0);
  stroke(aCr, INK, 2);
  cairo_set_dash(aCr, nullptr, 0, 0);
  cairo_move_to(aCr, 42, 58);
  cairo_curve_to(aCr, 48, 50, 54, 46, 60, 42);
  cairo_set_dash(aCr, dash, 2, 0);
  stroke(aCr, INK, 2.5);
  cairo_set_dash(aCr, nullptr, 0, 0);
  appendArrowHead(aCr, 66, 40, -0.3, 9, 10);
  fill(aCr, INK);
  at(aCr, 74, 34, 0.12, 1, [&] { card(aCr, aArt, 1, 7, -16, -24, 48); });
  pointer(aCr, 74, 36, 30);
}

void helpStock(cairo_t* aCr, const Art& aArt) {
  for (int i = 3; i >= 0; --i) card(aCr, aArt, 0, BACK, 14 + i * 3, 34 - i * 3, 60);
  at(aCr, 70, 44, 0.18, 1, [&] { card(aCr, aArt, 3, 9, -19, -28, 56); });
  cairo_move_to(aCr, 46, 88);
  cairo_curve_to(aCr, 60, 94, 74, 90, 80, 80);
  stroke(aCr, INK, 4);
  appendArrowHead(aCr, 84, 72, -1.1, 11, 12);
  fill(aCr, INK);
}

// Light on transparent: it is shown on a black toolbar tile.
void helpTimer(cairo_t* aCr, const Art&) {
  const Rgb light = 0xF2F2F2;
  roundedRect(aCr, 42, 4, 16, 9, 3);
  fill(aCr, light);
  cairo_move_to(aCr, 50, 12);
  cairo_line_to(aCr, 50, 18);
  stroke(aCr, light, 6);
  circle(aCr, 50, 57, 37);
  stroke(aCr, light, 7);
  // The time left, green to red as it runs down.
  const Rgb stops[] = {0x00C853, 0xFFEB3B, 0xFF3D00};
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(aCr);
    cairo_arc(aCr, 50, 57, 26, -PI / 2 + i * PI * 0.45, -PI / 2 + (i + 1) * PI * 0.45);
    stroke(aCr, stops[i], 10);
  }
  cairo_move_to(aCr, 50, 57);
  cairo_line_to(aCr, 50 + 24 * std::cos(PI * 0.85), 57 + 24 * std::sin(PI * 0.85));
  stroke(aCr, light, 6);
  circle(aCr, 50, 57, 5);
  fill(aCr, light);
}

void helpSpare(cairo_t* aCr, const Art& aArt) {
  // Two spare slots beside the stock: one empty, one holding a card.
  const double dash[] = {5, 3.5};
  for (int i = 0; i < 2; ++i) {
    roundedRect(aCr, 10 + i * 44, 24, 36, 54, 5);
    fill(aCr, 0x000000, 0.08);
    roundedRect(aCr, 10 + i * 44, 24, 36, 54, 5);
    cairo_set_dash(aCr, dash, 2, 0);
    stroke(aCr, INK, 2.5);
    cairo_set_dash(aCr, nullptr, 0, 0);
  }
  card(aCr, aArt, 1, JOKER, 57, 27, 48);
}

void helpTrade(cairo_t* aCr, const Art& aArt) {
  // A duplicate card changes hands for another.
  at(aCr, 28, 50, -0.12, 1, [&] { card(aCr, aArt, 2, 8, -19, -28, 56); });
  at(aCr, 72, 50, 0.12, 1, [&] { card(aCr, aArt, 1, 3, -19, -28, 56); });
  cairo_move_to(aCr, 30, 14);
  cairo_curve_to(aCr, 40, 5, 58, 5, 66, 12);
  stroke(aCr, INK, 4);
  appendArrowHead(aCr, 73, 18, 0.7, 11, 12);
  fill(aCr, INK);
  cairo_move_to(aCr, 70, 88);
  cairo_curve_to(aCr, 60, 96, 42, 96, 34, 89);
  stroke(aCr, INK, 4);
  appendArrowHead(aCr, 27, 83, PI + 0.7, 11, 12);
  fill(aCr, INK);
}

void helpTable(cairo_t* aCr, const Art& aArt) {
  // The table with its top row pinned in a light band.
  roundedRect(aCr, 4, 10, 92, 80, 8);
  cardart::fillVertical(aCr, 0x3A9A62, FELT, 10, 90);
  cairo_save(aCr);
  roundedRect(aCr, 4, 10, 92, 80, 8);
  cairo_clip(aCr);
  cairo_rectangle(aCr, 4, 10, 92, 28);
  fill(aCr, 0xFFFFFF, 0.3);
  cairo_restore(aCr);
  const double h = 22;
  drawMeld(aCr, aArt, {{1, 5}, {1, 6}, {1, 7}}, 10, 13, h);
  drawMeld(aCr, aArt, {{0, 9}, {1, 9}, {3, 9}}, 52, 13, h);
  drawMeld(aCr, aArt, {{2, 2}, {2, 3}, {2, 4}, {2, 5}}, 10, 42, h);
  drawMeld(aCr, aArt, {{0, 11}, {2, 11}, {3, 11}}, 58, 42, h);
  drawMeld(aCr, aArt, {{3, 6}, {3, 7}, {3, 8}}, 10, 66, h);
  // A pushpin on the band.
  at(aCr, 86, 24, 0.5, 1, [&] {
    cairo_move_to(aCr, 0, 0);
    cairo_line_to(aCr, 0, 14);
    stroke(aCr, 0x333333, 2.5);
    roundedRect(aCr, -9, -4, 18, 5, 2);
    fill(aCr, 0xE53935);
    roundedRect(aCr, -5, -16, 10, 14, 3);
    fill(aCr, 0xE53935);
  });
}

// The game's emblem: a run with its joker, fanned.
const std::vector<Face> EMBLEM = {{1, 7}, {1, 8}, {0, JOKER}, {1, 10}};

void logo(cairo_t* aCr, const Art& aArt) {
  // An oval of table felt under the fan.
  cairo_save(aCr);
  cairo_translate(aCr, 80, 60);
  cairo_scale(aCr, 76, 36);
  circle(aCr, 0, 0, 1);
  cairo_restore(aCr);
  cardart::fillVertical(aCr, 0x3A9A62, 0x1E5E3A, 24, 96);
  fan(aCr, aArt, EMBLEM, 80, 150, 142, 0.2, 78);
}

}  // namespace

void addRules(std::vector<Entry>& aEntries) {
  addMeldPicture(aEntries, Pictures::RULES[0], {{1, 4}, {1, 5}, {1, 6}, {1, 7}});
  addMeldPicture(aEntries, Pictures::RULES[1], {{0, 9}, {1, 9}, {2, 9}, {3, 9}});
  addTablePicture(aEntries, Pictures::RULES[2]);
  addMeldPicture(aEntries, Pictures::RULES[3], {{0, 7}, {0, JOKER}, {0, 9}, {0, 10}});
  addMeldPicture(aEntries, Pictures::RULES[4], {{1, 12}, {2, 12}, {1, JOKER}});
}

void addHelp(std::vector<Entry>& aEntries) {
  helpEntry(aEntries, Pictures::HELP_ITEMS[0], helpHand);
  helpEntry(aEntries, Pictures::HELP_ITEMS[1], helpControls);
  helpEntry(aEntries, Pictures::HELP_ITEMS[2], helpStock);
  helpEntry(aEntries, Pictures::HELP_ITEMS[3], helpTimer);
  helpEntry(aEntries, Pictures::HELP_ITEMS[4], helpSpare);
  helpEntry(aEntries, Pictures::HELP_ITEMS[5], helpTrade);
  helpEntry(aEntries, Pictures::HELP_ITEMS[6], helpTable);
}

// A table top seen from above, with two rows of cards laid on it, each card with a
// coloured pip: the results dialog's button that shows the whole table.
void showTable(cairo_t* aCr, const Art&) {
  roundedRect(aCr, 6, 14, 116, 100, 18);
  cardart::setColor(aCr, 0x1F6B3A);
  cairo_fill_preserve(aCr);
  cairo_set_line_width(aCr, 6);
  cardart::setColor(aCr, 0x0B3D20);
  cairo_stroke(aCr);
  const Rgb pips[] = {0x1E3A8A, 0xB91C1C, 0x166534, 0x26221F};
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 4; ++column) {
      const double x = 20 + column * 23 + row * 8;
      const double y = 30 + row * 36;
      roundedRect(aCr, x, y, 19, 28, 3);
      cardart::setColor(aCr, 0xFFFDF5);
      cairo_fill_preserve(aCr);
      cairo_set_line_width(aCr, 1.5);
      cardart::setColor(aCr, 0x26221F);
      cairo_stroke(aCr);
      circle(aCr, x + 6, y + 7, 3.5);
      cardart::setColor(aCr, pips[(row + column) % 4]);
      cairo_fill(aCr);
    }
  }
}

void addDialogPictures(std::vector<Entry>& aEntries) {
  // The results dialog's table button, 2 units wide.
  aEntries.push_back({Pictures::SHOW_TABLE, shownPixels(2), shownPixels(2), 128, 128, showTable});
}

void addLogo(std::vector<Entry>& aEntries) {
  // 6 units wide on screen, in a box of 160 by 100.
  constexpr int width = shownPixels(6);
  aEntries.push_back({Pictures::LOGO, width, width * 100 / 160, 160, 100, logo});
}

void paintAppIcon(cairo_t* aCr, const Art& aArt, int aPixels) {
  roundedRect(aCr, 3, 3, 94, 94, 20);
  cardart::fillVertical(aCr, 0x3A9A62, 0x155235, 3, 97);
  if (aPixels < 40) {
    // Two plain cards with one large suit each: card faces would turn to noise.
    const auto plain = [&](double aTurn, cardart::Suit aSuit, Rgb aColor) {
      at(aCr, 50, 88, aTurn, 1, [&] {
        blankCard(aCr, -21, -76, 42, 62, 0xFFFFFF, 0x555555, 2.5);
        cardart::appendSuit(aCr, aSuit, 0, -45, 30);
        fill(aCr, aColor);
      });
    };
    plain(-0.3, cardart::Suit::SPADE, 0x17181C);
    plain(0.3, cardart::Suit::HEART, 0xD0202E);
    return;
  }
  fan(aCr, aArt, {{0, 1}, {1, 1}, {0, JOKER}}, 50, 104, 80, 0.27, 56);
}

void paintSplash(cairo_t* aCr, const Art& aArt) {
  // One flat colour to the border: the splash screen fills the rest of the
  // window with the colour of the top-left pixel.
  const Rgb ground = 0x0E4A2C;
  cairo_rectangle(aCr, 0, 0, SPLASH_WIDTH, SPLASH_HEIGHT);
  fill(aCr, ground);
  at(aCr, SPLASH_WIDTH / 2.0, 130, 0, 2.2, [&] {
    cairo_translate(aCr, -80, 0);
    fan(aCr, aArt, EMBLEM, 80, 150, 142, 0.2, 78);
  });
  label(aCr, aArt.text, SERIF, 70, "Rummi", SPLASH_WIDTH / 2.0, 520, 0xFFECB3);
}

}  // namespace pictures
