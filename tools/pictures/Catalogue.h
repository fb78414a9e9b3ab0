#pragma once

#include "Draw.h"
#include "Painter.h"
#include "Text.h"
#include "vuzadureza/tavrin/rummi/Pictures.h"

#include <cairo.h>

#include <functional>
#include <string_view>
#include <vector>

// The pictures the tool draws, each under its asset name, at its file size and
// with the design box its painter draws in.
namespace pictures {

using vuzadureza::tavrin::rummi::Pictures;

// What painters share: the fonts, and the default card design's painter.
struct Art {
  const cardart::Text& text;
  const cardart::Painter& cards;
};

struct Entry {
  std::string_view name;
  int width, height;               // of the file, in pixels
  double designWidth, designHeight; // of the box the painter draws in
  std::function<void(cairo_t*, const Art&)> paint;
};

// Every picture is drawn at the size of its longest showing on the largest unit the
// screens use (38 pixels), rounded up to whole multiples of 8 pixels: smoothed scaling
// draws it sharp at every smaller unit, and start-up decodes no pixels nobody sees.
constexpr double LARGEST_UNIT = 38;
constexpr int shownPixels(double aUnits) {
  const double pixels = aUnits * LARGEST_UNIT;
  const int whole = static_cast<int>(pixels);
  const int eighths = (whole + (whole < pixels ? 1 : 0) + 7) / 8;
  return eighths * 8;
}

// The default card design's cell, in design units.
constexpr double CARD_WIDTH = 96;
constexpr double CARD_HEIGHT = 144;

// Draws one natural card (suit row 0 to 3, value 1 to 13), joker (value 0) or
// back (value -1) of the default design with its top-left corner at (aX, aY),
// aHeight tall.
void card(cairo_t* aCr, const Art& aArt, int aRow, int aValue, double aX, double aY, double aHeight);
constexpr int JOKER = 0;
constexpr int BACK = -1;

// The font descriptions of the tool's two font files.
inline constexpr const char* SANS = "DejaVu Sans Bold";
inline constexpr const char* SERIF = "DejaVu Serif Bold";

void addAvatars(std::vector<Entry>& aEntries);
void addIconButtons(std::vector<Entry>& aEntries);
void addMenuBar(std::vector<Entry>& aEntries);
void addSceneIcons(std::vector<Entry>& aEntries);
void addRules(std::vector<Entry>& aEntries);
void addHelp(std::vector<Entry>& aEntries);
void addLogo(std::vector<Entry>& aEntries);
void addDialogPictures(std::vector<Entry>& aEntries);

// Every picture of the media folder.
std::vector<Entry> catalogue();

// The application icon in a design box of 100 × 100; below 40 pixels a plainer
// drawing that stays readable.
void paintAppIcon(cairo_t* aCr, const Art& aArt, int aPixels);

// The splash picture: a flat border colour, the logo and the game's name.
constexpr int SPLASH_WIDTH = 1024;
constexpr int SPLASH_HEIGHT = 640;
void paintSplash(cairo_t* aCr, const Art& aArt);

// Draws an entry into a new surface of its file size.
Surface render(const Entry& aEntry, const Art& aArt);

}  // namespace pictures
