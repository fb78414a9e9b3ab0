/*
 * Collects the entries that the add functions append and paints a single entry onto a surface of
 * its own. Collecting draws nothing; the painting happens when render calls the entry's paint
 * function.
 */
#include "Catalogue.h"

namespace pictures {

void card(cairo_t* aCr, const Art& aArt, int aRow, int aValue, double aX, double aY, double aHeight) {
  // The cell is CARD_HEIGHT tall, so a height of 72 scales by 0.5 and the card comes out 48 wide.
  at(aCr, aX, aY, 0, aHeight / CARD_HEIGHT, [&] {
    if (aValue == BACK) {
      aArt.cards.back(aCr);
    } else if (aValue == JOKER) {
      aArt.cards.joker(aCr, aRow % 2);
    } else {
      aArt.cards.natural(aCr, aRow, aValue);
    }
  });
}

std::vector<Entry> catalogue() {
  std::vector<Entry> entries;
  addAvatars(entries);
  addIconButtons(entries);
  addMenuBar(entries);
  addSceneIcons(entries);
  addRules(entries);
  addHelp(entries);
  addLogo(entries);
  addDialogPictures(entries);
  return entries;
}

Surface render(const Entry& aEntry, const Art& aArt) {
  Surface surface = newSurface(aEntry.width, aEntry.height);
  cairo_t* cr = cairo_create(surface.get());
  cairo_scale(cr, aEntry.width / aEntry.designWidth, aEntry.height / aEntry.designHeight);
  aEntry.paint(cr, aArt);
  // A cairo context keeps its first error, so one check after painting covers the calls before it.
  const cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(std::string("cannot draw ") + std::string(aEntry.name) + ": " +
                             cairo_status_to_string(status));
  }
  return surface;
}

}  // namespace pictures
