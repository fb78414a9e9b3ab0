#pragma once

#include "Painter.h"

// Playing cards. The left strip carries a large index (rank over suit, and
// the same turned at the foot), readable when the card is shown small; the
// right part carries the pips, a court figure or the joker.
namespace cardart {

class CardPainter : public Painter {
public:
  using Painter::Painter;

  void natural(cairo_t* aCr, int aRow, int aValue) const override;
  void joker(cairo_t* aCr, int aIndex) const override;
  void back(cairo_t* aCr) const override;

private:
  void body(cairo_t* aCr) const;
  void indexes(cairo_t* aCr, int aRow, int aValue) const;
  void pips(cairo_t* aCr, int aRow, int aValue) const;
  void court(cairo_t* aCr, int aRow, int aValue) const;
  void courtHalf(cairo_t* aCr, int aRow, int aValue) const;
  void panel(cairo_t* aCr, Rgb aTint, Rgb aFrame) const;
  void jester(cairo_t* aCr, Rgb aColor) const;
  void backPattern(cairo_t* aCr) const;
};

}  // namespace cardart
