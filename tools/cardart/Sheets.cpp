/*
 * Composes the pictures of a design on cairo image surfaces. The sheet comes first, since it is
 * the one picture drawn through the painter; the preview and the contact sheet copy their cells
 * from its pixels. Each render function returns a new surface that the caller must destroy, and a
 * surface that cannot be made ends in an exception.
 */
#include "Sheets.h"

#include "PngFile.h"

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

namespace cardart {

namespace {

constexpr int SHEET_WIDTH = COLUMNS * CELL_WIDTH;
constexpr int SHEET_HEIGHT = ROWS * CELL_HEIGHT;

// Sheet places (row, column) of the cards shown in the previews and hands.
using Place = std::pair<int, int>;
// The preview is a fan: a few cells turned about a point below the picture.
// Cards overlap, showing their indexes; tiles, whose numbers stand in the
// middle, fan out almost flat in a row of their four colours and a joker.
struct Fan {
  std::vector<Place> places;
  double scale;  // of a cell
  double reach;  // from the turning point to the centre of a cell
  double step;   // turn between neighbours, in radians
};
// Neighbouring centres lie about reach times step apart: 232 × 0.15 is some 35 pixels for cards 96
// wide, so a good third of each covered card shows. For the tiles it is 640 × 0.08, about 51
// pixels, at a width of 67.
const Fan CARD_FAN{{{0, 0}, {1, 6}, {2, 12}, {4, 0}}, 1.0, 232, 0.15};
const Fan TILE_FAN{{{0, 2}, {1, 4}, {2, 6}, {3, 8}, {4, 0}}, 0.7, 640, 0.08};
// Fourteen places: a run of 1 to 4, three sevens, a run of 10 to 13, a single nine and both
// jokers. Columns count from 0, so column 6 is the value 7.
const std::vector<Place> HAND_CARDS{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 6}, {2, 6}, {3, 6},
                                    {1, 9}, {1, 10}, {1, 11}, {1, 12}, {3, 8}, {4, 0}, {4, 1}};

cairo_surface_t* newSurface(int aWidth, int aHeight) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, aWidth, aHeight);
  // On failure cairo returns a surface in an error state, not a null pointer, so the status has to
  // be asked. A new ARGB32 surface starts fully transparent.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot make a picture");
  return surface;
}

// Draws one cell of the sheet with its top-left corner at the current origin.
void paintCell(cairo_t* aCr, cairo_surface_t* aSheet, Place aPlace, cairo_filter_t aFilter) {
  // A sub-surface of just this cell keeps the scaling filters from blending in pixels of the
  // neighbouring cells. The place is (row, column), so its second part gives x.
  cairo_surface_t* cell = cairo_surface_create_for_rectangle(aSheet, aPlace.second * CELL_WIDTH,
                                                             aPlace.first * CELL_HEIGHT, CELL_WIDTH, CELL_HEIGHT);
  cairo_set_source_surface(aCr, cell, 0, 0);
  // The filter belongs to the current source pattern, so it must be set after the source; setting
  // another source would lose it.
  cairo_pattern_set_filter(cairo_get_source(aCr), aFilter);
  cairo_rectangle(aCr, 0, 0, CELL_WIDTH, CELL_HEIGHT);
  cairo_fill(aCr);
  cairo_surface_destroy(cell);
}

// A hand of cards at aHeight pixels, edge to edge as the rack shows them.
cairo_surface_t* renderHand(cairo_surface_t* aSheet, double aHeight, Rgb aGround) {
  const double scale = aHeight / CELL_HEIGHT;
  // The pitch is a whole number of pixels so that every card starts on a pixel edge and is sampled
  // alike. At 40 pixels the scale is 0.278, a cell is 26.7 wide, the pitch is 27 and fourteen
  // cards take 378.
  const int pitch = static_cast<int>(std::lround(CELL_WIDTH * scale));
  const int width = pitch * static_cast<int>(HAND_CARDS.size());
  cairo_surface_t* hand = newSurface(width, static_cast<int>(std::ceil(aHeight)));
  cairo_t* cr = cairo_create(hand);
  setColor(cr, aGround);
  cairo_paint(cr);
  for (size_t i = 0; i < HAND_CARDS.size(); ++i) {
    cairo_save(cr);
    cairo_translate(cr, static_cast<double>(i) * pitch, 0);
    cairo_scale(cr, scale, scale);
    paintCell(cr, aSheet, HAND_CARDS[i], CAIRO_FILTER_GOOD);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  return hand;
}

}  // namespace

cairo_surface_t* renderSheet(const Painter& aPainter) {
  cairo_surface_t* sheet = newSurface(SHEET_WIDTH, SHEET_HEIGHT);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
  for (int row = 0; row < ROWS; ++row) {
    for (int column = 0; column < COLUMNS; ++column) {
      cairo_save(cr);
      // The clip keeps a cell's drawing out of its neighbours, and the restore lifts it again. The
      // current path is not part of the saved state, so a path left behind by the painter would
      // join the next cell's clip rectangle.
      cairo_rectangle(cr, column * CELL_WIDTH, row * CELL_HEIGHT, CELL_WIDTH, CELL_HEIGHT);
      cairo_clip(cr);
      cairo_translate(cr, column * CELL_WIDTH, row * CELL_HEIGHT);
      // The result can be ignored: where cell draws nothing, the place stays transparent.
      aPainter.cell(cr, row, column);
      cairo_restore(cr);
    }
  }
  cairo_destroy(cr);
  cairo_surface_flush(sheet);
  return sheet;
}

cairo_surface_t* renderPreview(cairo_surface_t* aSheet, Kind aKind) {
  const Fan& fan = aKind == Kind::CARDS ? CARD_FAN : TILE_FAN;
  cairo_surface_t* preview = newSurface(PREVIEW_WIDTH, PREVIEW_HEIGHT);
  cairo_t* cr = cairo_create(preview);
  const double count = static_cast<double>(fan.places.size());
  for (size_t i = 0; i < fan.places.size(); ++i) {
    // Centres the fan on the upright: four cards at a step of 0.15 turn by -0.225, -0.075, 0.075
    // and 0.225. Later places are painted over earlier ones.
    const double angle = (static_cast<double>(i) - (count - 1) / 2) * fan.step;
    cairo_save(cr);
    // Read from the last call to the first for a point of the cell: centre the cell on the origin,
    // scale it, lift it by reach, turn it, then move the turning point to reach below the
    // picture's middle. Changing the order would turn the cells about the wrong point.
    cairo_translate(cr, PREVIEW_WIDTH / 2.0, PREVIEW_HEIGHT / 2.0 + fan.reach);
    cairo_rotate(cr, angle);
    cairo_translate(cr, 0, -fan.reach);
    cairo_scale(cr, fan.scale, fan.scale);
    cairo_translate(cr, -CELL_WIDTH / 2.0, -CELL_HEIGHT / 2.0);
    // A soft shadow, so the fan stands out on the picker's white ground.
    for (int s = 3; s >= 1; --s) {
      // Three faint layers, each further out and rounder than the next, add up to about 20 percent
      // black where all overlap and fade toward the rim.
      roundedRect(cr, 1 + s * 0.6, 2 + s * 0.8, CELL_WIDTH - 2, CELL_HEIGHT - 2, 9 + s);
      setColor(cr, 0x000000, 0.07);
      cairo_fill(cr);
    }
    paintCell(cr, aSheet, fan.places[i], CAIRO_FILTER_BEST);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(preview);
  return preview;
}

cairo_surface_t* renderContactSheet(cairo_surface_t* aSheet, const Design& aDesign, const Text& aText) {
  constexpr int MARGIN = 16, GAP = 10, TITLE = 48;
  constexpr double HAND_HEIGHT = 40, MAGNIFY = 3;
  constexpr Rgb TABLE = 0x2F6B4A, LIGHT_TABLE = 0xD8DCD6, LABEL = 0xFFFFFF;
  // The last column has no gap after it, hence the one taken off: 13 × 106 - 10 gives 1368.
  const int gridWidth = COLUMNS * (CELL_WIDTH + GAP) - GAP;
  const int gridHeight = ROWS * (CELL_HEIGHT + GAP) - GAP;

  cairo_surface_t* hand = renderHand(aSheet, HAND_HEIGHT, TABLE);
  cairo_surface_t* lightHand = renderHand(aSheet, HAND_HEIGHT, LIGHT_TABLE);
  const int handWidth = cairo_image_surface_get_width(hand);
  const int handHeight = cairo_image_surface_get_height(hand);

  // The vertical places build on one another, and the fixed extras leave room for the captions.
  // With hands 40 high, handTop is 864, magnifiedTop 988 and the whole height 1124.
  const int handTop = MARGIN + TITLE + gridHeight + 40;
  const int magnifiedTop = handTop + 2 * handHeight + 44;
  const int width = MARGIN * 2 + gridWidth;
  const int height = magnifiedTop + static_cast<int>(handHeight * MAGNIFY) + MARGIN;

  cairo_surface_t* contact = newSurface(width, height);
  cairo_t* cr = cairo_create(contact);
  setColor(cr, TABLE);
  cairo_paint(cr);

  auto label = [&](const std::string& aLabel, double aX, double aBaseline, double aHeight) {
    aText.append(cr, TextStyle{"DejaVu Sans Bold", aHeight, Align::LEFT}, aLabel, aX, aBaseline);
    setColor(cr, LABEL);
    cairo_fill(cr);
  };
  label("cardset" + std::to_string(aDesign.number) + ": " + aDesign.title, MARGIN, MARGIN + 24, 22);

  for (int row = 0; row < ROWS; ++row) {
    for (int column = 0; column < COLUMNS; ++column) {
      // Skips the places that Painter::cell leaves empty; the two have to agree on what the last
      // row holds.
      if (row == ROWS - 1 && column > 2) continue;
      cairo_save(cr);
      cairo_translate(cr, MARGIN + column * (CELL_WIDTH + GAP), MARGIN + TITLE + row * (CELL_HEIGHT + GAP));
      paintCell(cr, aSheet, {row, column}, CAIRO_FILTER_NEAREST);
      cairo_restore(cr);
    }
  }

  label("Hand of fourteen at 40 pixels high, on a dark and a light table", MARGIN, handTop - 12, 14);
  cairo_set_source_surface(cr, hand, MARGIN, handTop);
  cairo_paint(cr);
  cairo_set_source_surface(cr, lightHand, MARGIN, handTop + handHeight + 4);
  cairo_paint(cr);

  label("The same hand magnified three times, pixel for pixel", MARGIN, magnifiedTop - 12, 14);
  cairo_save(cr);
  cairo_translate(cr, MARGIN, magnifiedTop);
  cairo_scale(cr, MAGNIFY, MAGNIFY);
  cairo_set_source_surface(cr, hand, 0, 0);
  // Nearest sampling turns each pixel of the hand into a plain 3 × 3 block, so the small rendering
  // can be judged without added smoothing.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr, 0, 0, handWidth, handHeight);
  cairo_fill(cr);
  cairo_restore(cr);

  cairo_destroy(cr);
  cairo_surface_destroy(hand);
  cairo_surface_destroy(lightHand);
  cairo_surface_flush(contact);
  return contact;
}

void writePng(cairo_surface_t* aSurface, const std::string& aPath) { pngfile::write(aSurface, aPath); }

}  // namespace cardart
