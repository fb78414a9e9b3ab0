/*
 * Maps a sheet place to a drawing call, with values 1 to 13 in rows 0 to 3 and two jokers and the
 * back in the last row, and picks the painter class by the design's kind.
 */
#include "Painter.h"

#include "CardPainter.h"
#include "TilePainter.h"

namespace cardart {

bool Painter::cell(cairo_t* aCr, int aRow, int aColumn) const {
  if (aRow < 4) {
    natural(aCr, aRow, aColumn + 1);
  } else if (aColumn < 2) {
    joker(aCr, aColumn);
  } else if (aColumn == 2) {
    back(aCr);
  } else {
    return false;
  }
  return true;
}

std::unique_ptr<Painter> Painter::make(const Design& aDesign, const Text& aText) {
  if (aDesign.kind == Kind::CARDS) return std::make_unique<CardPainter>(aDesign, aText);
  return std::make_unique<TilePainter>(aDesign, aText);
}

}  // namespace cardart
