#pragma once

#include "Painter.h"

// Tiles: a large number in the colour of its row over a small mark, on a tile
// whose lower edge shows its thickness.
namespace cardart {

class TilePainter : public Painter {
public:
  using Painter::Painter;

  void natural(cairo_t* aCr, int aRow, int aValue) const override;
  void joker(cairo_t* aCr, int aIndex) const override;
  void back(cairo_t* aCr) const override;

private:
  void body(cairo_t* aCr, Rgb aTop, Rgb aBottom) const;
  void marker(cairo_t* aCr, int aRow, double aY) const;
  double markerSize() const;
};

}  // namespace cardart
