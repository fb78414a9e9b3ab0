// Draws the eight card and tile designs: for each a sheet of 13 × 5 cells and
// a preview picture into <asset folder>/cards/, and a contact sheet into the
// test output folder.
//
//   rummi_cardart <asset folder> <test output folder> <font file>...

#include "Design.h"
#include "Painter.h"
#include "Sheets.h"
#include "Text.h"

#include <cairo.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

int main(int aArgc, char** aArgv) {
  using namespace cardart;
  if (aArgc < 4) {
    std::cerr << "usage: rummi_cardart ASSET_DIR TEST_OUTPUT_DIR FONT_FILE...\n";
    return 2;
  }
  try {
    const std::filesystem::path cards = std::filesystem::path(aArgv[1]) / "cards";
    const std::filesystem::path contact = aArgv[2];
    std::filesystem::create_directories(cards);
    std::filesystem::create_directories(contact);
    const Text text(std::vector<std::string>(aArgv + 3, aArgv + aArgc));

    for (const Design& design : designs()) {
      const std::string name = "cardset" + std::to_string(design.number);
      const auto painter = Painter::make(design, text);
      cairo_surface_t* sheet = renderSheet(*painter);
      cairo_surface_t* preview = renderPreview(sheet, design.kind);
      cairo_surface_t* sheetContact = renderContactSheet(sheet, design, text);
      writePng(sheet, (cards / (name + ".png")).string());
      writePng(preview, (cards / (name + "-preview.png")).string());
      writePng(sheetContact, (contact / (name + "-contact.png")).string());
      cairo_surface_destroy(sheetContact);
      cairo_surface_destroy(preview);
      cairo_surface_destroy(sheet);
    }
  } catch (const std::exception& error) {
    std::cerr << "rummi_cardart: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
