#pragma once

#include <cairo.h>

#include <string>
#include <vector>

typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;

// Text drawn as outlines with pango, from font files we name, so the pictures
// do not depend on the fonts configured on the build machine.
namespace cardart {

enum class Align { LEFT, CENTRE, RIGHT };

// CAPITALS scales by the height of a capital, so letters of one size line up;
// INK fits the whole ink, tails and hooks below the baseline included, between
// the baseline and the capital height above it.
enum class Fit { CAPITALS, INK };

struct TextStyle {
  std::string font;            // a pango font description, "DejaVu Sans Bold"
  double capHeight;            // pixels
  Align align = Align::CENTRE; // of the ink about the given x
  double maxWidth = 1e9;       // wider ink is narrowed to fit
  double widthFactor = 1;      // narrows or widens always
  Fit fit = Fit::CAPITALS;
  double tracking = 0;         // extra space between letters, in capital heights
};

class Text {
public:
  // Loads the given font files into a private font configuration; throws
  // std::runtime_error when one cannot be used.
  explicit Text(const std::vector<std::string>& aFontFiles);
  ~Text();
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;

  // Appends aText as a path, its baseline at aBaseline.
  void append(cairo_t* aCr, const TextStyle& aStyle, const std::string& aText, double aX, double aBaseline) const;

  // The ink width aText takes in append, before narrowing to the style's maxWidth.
  double width(const TextStyle& aStyle, const std::string& aText) const;

private:
  struct Ink {
    double left, width, top, height, baseline, capHeight;
  };
  PangoLayout* layout(const TextStyle& aStyle, const std::string& aText) const;
  Ink measure(const TextStyle& aStyle, const std::string& aText) const;

  PangoFontMap* mFontMap = nullptr;
  PangoContext* mContext = nullptr;
};

}  // namespace cardart
