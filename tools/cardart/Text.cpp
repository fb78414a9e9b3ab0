/*
 * Sets text as cairo outlines, sized by the height of its capitals instead of by font size. The
 * constructor builds a font map over the given font files; after that each call lays the text out
 * at a fixed reference size, measures its ink and works out a scale from it. append leaves the
 * outline in the current path, and the caller chooses the colour and fills it.
 */
#include "Text.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <stdexcept>

namespace cardart {

namespace {

// Layouts are measured at this size and scaled to the wanted height.
constexpr int REFERENCE_PX = 200;

}  // namespace

Text::Text(const std::vector<std::string>& aFontFiles) {
  // A fresh configuration holds none of the system's fonts, so the result depends on the files
  // passed in and not on the machine.
  FcConfig* config = FcConfigCreate();
  for (const std::string& file : aFontFiles) {
    if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()))) {
      // A constructor that throws never reaches its destructor, so the configuration has to be
      // released by hand on each failing path.
      FcConfigDestroy(config);
      throw std::runtime_error("cannot load font file " + file);
    }
  }
  mFontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  if (!mFontMap) {
    FcConfigDestroy(config);
    throw std::runtime_error("no FreeType font map");
  }
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(mFontMap), config);
  // The font map holds its own reference by now, so this gives up only ours.
  FcConfigDestroy(config);
  mContext = pango_font_map_create_context(mFontMap);
  // Outlines without hinting: the pictures are scaled freely later.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(mContext, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(mContext, FALSE);
}

Text::~Text() {
  g_object_unref(mContext);
  g_object_unref(mFontMap);
}

PangoLayout* Text::layout(const TextStyle& aStyle, const std::string& aText) const {
  PangoLayout* layout = pango_layout_new(mContext);
  PangoFontDescription* description = pango_font_description_from_string(aStyle.font.c_str());
  // The absolute size replaces any size in the font string and does not depend on the screen
  // resolution. The caller owns the returned layout and must unref it.
  pango_font_description_set_absolute_size(description, REFERENCE_PX * PANGO_SCALE);
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
  if (aStyle.tracking != 0) {
    // A capital is about 0.73 of the font size in the fonts we use.
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes,
                           pango_attr_letter_spacing_new(int(aStyle.tracking * 0.73 * REFERENCE_PX * PANGO_SCALE)));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
  }
  pango_layout_set_text(layout, aText.c_str(), -1);
  return layout;
}

Text::Ink Text::measure(const TextStyle& aStyle, const std::string& aText) const {
  // A capital H in the same style serves as the ruler: the distance from its baseline up to its
  // ink top is the capital height, whatever the text itself contains.
  PangoLayout* capital = layout(aStyle, "H");
  PangoRectangle capitalInk;
  pango_layout_get_extents(capital, &capitalInk, nullptr);
  const double capBaseline = pango_layout_get_baseline(capital);
  g_object_unref(capital);

  PangoLayout* text = layout(aStyle, aText);
  PangoRectangle ink;
  pango_layout_get_extents(text, &ink, nullptr);
  const double baseline = pango_layout_get_baseline(text);
  g_object_unref(text);
  return Ink{double(ink.x) / PANGO_SCALE, double(ink.width) / PANGO_SCALE, double(ink.y) / PANGO_SCALE,
             double(ink.height) / PANGO_SCALE, baseline / PANGO_SCALE, (capBaseline - capitalInk.y) / PANGO_SCALE};
}

double Text::width(const TextStyle& aStyle, const std::string& aText) const {
  const Ink ink = measure(aStyle, aText);
  // Follows the capital height and the width factor alone. The limits append applies through
  // maxWidth and Fit::INK do not enter here.
  return ink.width * aStyle.capHeight / ink.capHeight * aStyle.widthFactor;
}

void Text::append(cairo_t* aCr, const TextStyle& aStyle, const std::string& aText, double aX,
                  double aBaseline) const {
  const Ink ink = measure(aStyle, aText);
  const bool fitInk = aStyle.fit == Fit::INK && ink.height > ink.capHeight;
  // With Fit::INK, text taller than a capital, such as a letter with a tail, is shrunk until all
  // its ink fits. For a wanted height of 60, ink of 180 and capitals of 150 the scale is 0.33
  // instead of 0.4.
  const double scale = aStyle.capHeight / (fitInk ? ink.height : ink.capHeight);
  double scaleX = scale * aStyle.widthFactor;
  // Text that is too wide is squeezed sideways only, so its height still matches its neighbours.
  if (ink.width * scaleX > aStyle.maxWidth) scaleX = aStyle.maxWidth / ink.width;
  const double inkWidth = ink.width * scaleX;
  double left = aX;
  if (aStyle.align == Align::CENTRE) left = aX - inkWidth / 2;
  if (aStyle.align == Align::RIGHT) left = aX - inkWidth;
  // Fitted text rests its lowest ink on aBaseline; other text puts the font's baseline there and
  // lets tails hang below.
  const double inkBottom = fitInk ? ink.top + ink.height : ink.baseline;

  PangoLayout* text = layout(aStyle, aText);
  cairo_matrix_t saved;
  cairo_get_matrix(aCr, &saved);
  // The shift comes before the scaling, so the ink offsets are multiplied by hand. Taking off
  // ink.left puts the visible edge, not the glyph's side bearing, at the wanted place.
  cairo_translate(aCr, left - ink.left * scaleX, aBaseline - inkBottom * scale);
  cairo_scale(aCr, scaleX, scale);
  // Pango puts the layout's top-left corner at the current point, so that must be the new origin,
  // not wherever an earlier path ended.
  cairo_move_to(aCr, 0, 0);
  pango_cairo_layout_path(aCr, text);
  // Path points are already stored in device space, so putting the matrix back does not move the
  // outline.
  cairo_set_matrix(aCr, &saved);
  g_object_unref(text);
}

}  // namespace cardart
