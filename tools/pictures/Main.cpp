// Draws the game's pictures other than the card designs: every picture of the
// media folder under its asset name, the application icon (the asset manager's
// file and the installed program's icon files) and the splash picture that the
// program embeds. The same sources give the same files.
//
//   rummi_pictureart <asset folder> <icon folder> <splash file> <font file>...

#include "Catalogue.h"
#include "Design.h"
#include "vuzadureza/tavrin/rummi/Pictures.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace pictures;
using vuzadureza::tavrin::rummi::Pictures;
namespace fs = std::filesystem;

void writeAppIcons(const Art& aArt, const fs::path& aAssets, const fs::path& aIcons) {
  const auto draw = [&](int aPixels) {
    Surface surface = newSurface(aPixels, aPixels);
    cairo_t* cr = cairo_create(surface.get());
    cairo_scale(cr, aPixels / 100.0, aPixels / 100.0);
    paintAppIcon(cr, aArt, aPixels);
    cairo_destroy(cr);
    return surface;
  };
  // The asset manager's icon is shown 2 units wide.
  writePng(draw(shownPixels(2)).get(), (aAssets / Pictures::APP_ICON_FILE).string());
  for (int pixels : Pictures::APP_ICON_SIZES) {
    const std::string size = std::to_string(pixels) + "x" + std::to_string(pixels);
    const fs::path folder = aIcons / "hicolor" / size / "apps";
    fs::create_directories(folder);
    writePng(draw(pixels).get(), (folder / "rummi.png").string());
  }
}

}  // namespace

int main(int aArgc, char** aArgv) {
  if (aArgc < 5) {
    std::cerr << "usage: rummi_pictureart ASSET_DIR ICON_DIR SPLASH_FILE FONT_FILE...\n";
    return 2;
  }
  try {
    const fs::path assets = aArgv[1];
    const fs::path media = assets / Pictures::FOLDER;
    const fs::path icons = aArgv[2];
    const fs::path splash = aArgv[3];
    fs::create_directories(media);
    fs::create_directories(icons);
    fs::create_directories(splash.parent_path());
    const cardart::Text text(std::vector<std::string>(aArgv + 4, aArgv + aArgc));
    const auto cards = cardart::Painter::make(cardart::designs().front(), text);
    const Art art{text, *cards};

    for (const Entry& entry : catalogue()) {
      const Surface surface = render(entry, art);
      writePng(surface.get(), (media / (std::string(entry.name) + std::string(Pictures::EXTENSION))).string());
    }
    writeAppIcons(art, assets, icons);
    Surface picture = newSurface(SPLASH_WIDTH, SPLASH_HEIGHT);
    cairo_t* cr = cairo_create(picture.get());
    paintSplash(cr, art);
    cairo_destroy(cr);
    writePng(picture.get(), splash.string());
  } catch (const std::exception& error) {
    std::cerr << "rummi_pictureart: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
