#pragma once

#include "Design.h"
#include "Text.h"

#include <cairo.h>

#include <memory>

// Draws the cells of one design, each at the origin in a CELL_WIDTH ×
// CELL_HEIGHT box; outside the rounded card or tile stays transparent.
namespace cardart {

class Painter {
public:
  Painter(const Design& aDesign, const Text& aText) : mDesign(aDesign), mText(aText) {}
  virtual ~Painter() = default;

  // A natural face: suit row 0 to 3, value 1 to 13.
  virtual void natural(cairo_t* aCr, int aRow, int aValue) const = 0;
  // Joker 0 or joker 1.
  virtual void joker(cairo_t* aCr, int aIndex) const = 0;
  virtual void back(cairo_t* aCr) const = 0;

  // The cell at a sheet place; false for the unused cells of the last row.
  bool cell(cairo_t* aCr, int aRow, int aColumn) const;

  static std::unique_ptr<Painter> make(const Design& aDesign, const Text& aText);

protected:
  const Design& mDesign;
  const Text& mText;
};

}  // namespace cardart
