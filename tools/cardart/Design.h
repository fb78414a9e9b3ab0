#pragma once

#include "Paint.h"

#include <array>
#include <string>
#include <vector>

// The eight built-in designs: four of playing cards, four of tiles. A design
// is plain data; CardPainter and TilePainter turn it into pictures.
namespace cardart {

enum class Kind { CARDS, TILES };

// How the back is patterned.
enum class Back { LATTICE, RINGS, CHECKER, STARS, TILE_RING, TILE_WEAVE, TILE_FRAME, TILE_BOLD };

// Whether a playing card's pips stand in a fine double frame.
enum class Field { PLAIN, FRAMED };

// The mark under a tile's number: one round dot in every colour, or a shape
// of its own per colour for players who tell colours apart with difficulty.
enum class Marker { DOT, SHAPES };

struct Design {
  int number;              // 1 to 8, as in the file names
  std::string title;       // shown on the contact sheet only
  Kind kind;
  std::string font;        // pango font description of the indices or numbers
  Rgb faceTop, faceBottom; // the face, a soft vertical gradient
  Rgb edge;                // outline of the card or tile
  double edgeWidth;
  std::array<Rgb, 4> ink;  // colour of suit rows 0 to 3
  std::array<Rgb, 2> joker;
  Back back;
  Rgb backMain, backPattern, backAccent;
  // Playing cards: court colours.
  Rgb gold = 0xD4A017, skin = 0xF3D7B8, hair = 0x5A3A22, courtAccent = 0x2B4C9B;
  Rgb courtGround = 0xF8EED3;  // behind the court figures
  Field field = Field::PLAIN;
  // Tiles: the tile's side, the height of the number's capitals, the marker.
  Rgb side = 0;
  double numberHeight = 0;
  double numberWidth = 1;
  Marker marker = Marker::DOT;
};

const std::vector<Design>& designs();

// Cell size of the sheets, and their grid.
constexpr int CELL_WIDTH = 96;
constexpr int CELL_HEIGHT = 144;
constexpr int COLUMNS = 13;
constexpr int ROWS = 5;

// Size of the design picker's preview picture.
constexpr int PREVIEW_WIDTH = 300;
constexpr int PREVIEW_HEIGHT = 200;

}  // namespace cardart
