/*
 * Builds the eight designs as plain data and hands them out as one shared list. Each function
 * fills the members up to the back's accent colour by position, so the values must keep the member
 * order of Design; later members are set by name or keep their defaults. The list is built on the
 * first call and lasts until the program ends, which matters because a painter holds a reference
 * to its design, not a copy.
 */
#include "Design.h"

namespace cardart {

namespace {

Design classic() {
  Design d{1, "Classic", Kind::CARDS, "DejaVu Serif Bold", 0xFFFFFF, 0xF4F4F1, 0x8A8F98, 1.5,
           {0x17181C, 0xD0202E, 0x17181C, 0xD0202E}, {0xD0202E, 0x17181C},
           Back::LATTICE, 0x1E3F7A, 0x3C66AD, 0xFFFFFF};
  d.courtAccent = 0x2B4C9B;
  return d;
}

Design fourColour() {
  // Every suit row has an ink of its own here: in the order of suitOfRow, spades are near black,
  // hearts red, clubs green and diamonds blue.
  Design d{2, "Four colours", Kind::CARDS, "DejaVu Sans Bold", 0xFFFFFF, 0xF3F5F7, 0x8A8F98, 1.5,
           {0x15161A, 0xD62030, 0x148A3C, 0x1760C8}, {0xD62030, 0x1760C8},
           Back::RINGS, 0x17663E, 0x2A8A58, 0xF2F6F3};
  d.courtAccent = 0x3A4254;
  return d;
}

Design vintage() {
  Design d{3, "Vintage", Kind::CARDS, "DejaVu Serif Bold", 0xFBF4E2, 0xF1E5C8, 0x9C8A66, 1.5,
           {0x2B2118, 0xA3242B, 0x2B2118, 0xA3242B}, {0xA3242B, 0x2B2118},
           Back::CHECKER, 0x7A1F2B, 0x9A3340, 0xD9B15C};
  d.gold = 0xC9962B;
  d.courtAccent = 0x2F5D50;
  d.courtGround = 0xF3E2BC;
  d.field = Field::FRAMED;
  return d;
}

Design night() {
  Design d{4, "Night", Kind::CARDS, "DejaVu Sans Bold", 0x283142, 0x1D2431, 0x6E7B93, 1.5,
           {0xEEF2F8, 0xFF6F6F, 0xEEF2F8, 0xFF6F6F}, {0xFF6F6F, 0x8FD3FF},
           Back::STARS, 0x14233A, 0x1F3554, 0xE8C66A};
  d.gold = 0xE8C66A;
  d.skin = 0xE9CFB4;
  d.hair = 0x3B2A1E;
  d.courtAccent = 0x5C8FD6;
  // The default court ground is a pale cream and this design's suit inks are light as well, so the
  // ground has to be dark for them to stand out.
  d.courtGround = 0x34425E;
  return d;
}

Design creamTiles() {
  Design d{5, "Cream tiles", Kind::TILES, "DejaVu Sans Bold", 0xFFFAEC, 0xF2E8CF, 0x9D8C69, 1.2,
           {0x1B1B1F, 0xD22A1E, 0x1458B8, 0xD47600}, {0xD22A1E, 0x1B1B1F},
           Back::TILE_RING, 0x2D7F7A, 0x3E9892, 0xF3E9CF};
  // The side and the number height default to 0, so a tile design must set both; otherwise the
  // side is black and the number has no height.
  d.side = 0xD9CBA6;
  d.numberHeight = 54;
  d.numberWidth = 0.92;
  d.marker = Marker::DOT;
  return d;
}

Design darkTiles() {
  Design d{6, "Dark tiles", Kind::TILES, "DejaVu Sans Bold", 0x3A3F4A, 0x2B2F38, 0x15171C, 1.2,
           {0xF4F4F4, 0xFF5B4F, 0x4FB0FF, 0xFFC53D}, {0xFF5B4F, 0x4FB0FF},
           Back::TILE_WEAVE, 0x5B3A8C, 0x6E4AA3, 0xE9DDF7};
  d.side = 0x1C1F25;
  d.numberHeight = 54;
  d.numberWidth = 0.92;
  d.marker = Marker::DOT;
  return d;
}

Design largePrint() {
  Design d{7, "Large print", Kind::TILES, "DejaVu Sans Bold", 0xFFFFFF, 0xF6F6F6, 0x6B6B6B, 1.5,
           {0x101010, 0xCC1018, 0x0046CC, 0xD06A00}, {0xCC1018, 0x101010},
           Back::TILE_FRAME, 0x1D4FA8, 0x2E63C2, 0xFFFFFF};
  d.side = 0xC9C9C9;
  d.numberHeight = 70;
  d.numberWidth = 1;
  d.marker = Marker::SHAPES;
  return d;
}

Design highContrast() {
  Design d{8, "High contrast", Kind::TILES, "DejaVu Sans Bold", 0x000000, 0x000000, 0xFFFFFF, 3,
           {0xFFFFFF, 0xFFE500, 0x35D8FF, 0xFF6BD6}, {0xFFE500, 0x35D8FF},
           Back::TILE_BOLD, 0x000000, 0xFFE500, 0xFFFFFF};
  d.side = 0x3A3A3A;
  d.numberHeight = 64;
  d.numberWidth = 1;
  d.marker = Marker::SHAPES;
  return d;
}

}  // namespace

const std::vector<Design>& designs() {
  // The output files are named after each design's number, so two entries sharing a number would
  // overwrite each other's pictures.
  static const std::vector<Design> DESIGNS{classic(),    fourColour(), vintage(),    night(),
                                           creamTiles(), darkTiles(),  largePrint(), highContrast()};
  return DESIGNS;
}

}  // namespace cardart
