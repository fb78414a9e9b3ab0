/*
 * Translates text formats, sizes and colors between the renderer and pango or cairo. Pango
 * measures in units of 1/PANGO_SCALE pixel, so sizes are multiplied by it on the way in and
 * divided by it on the way out. The caller owns a layout from createLayout() and releases it with
 * g_object_unref().
 */
#include "platform/text/PangoText.h"

#include "platform/text/FontLibrary.h"

#include <algorithm>

namespace platform::pango
{

PangoLayout* createLayout(const std::string& aText, const TextFormat& aFormat)
{
    FontLibrary& library = FontLibrary::current();
    PangoLayout* layout = pango_layout_new(library.context());
    // The length is in bytes, not characters. Pango copies the text, so aText need not outlive the
    // call.
    pango_layout_set_text(layout, aText.data(), static_cast<int>(aText.size()));
    PangoFontDescription* font = pango_font_description_new();
    const std::string family = aFormat.font.empty() ? library.defaultFamily() : aFormat.font;
    pango_font_description_set_family(font, family.c_str());
    // An absolute size is in pixels rather than points, so the screen's density does not change
    // it. Sizes below 1 are raised to 1.
    pango_font_description_set_absolute_size(font, std::max(1.0, aFormat.size) * PANGO_SCALE);
    pango_font_description_set_weight(font, aFormat.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, aFormat.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // The layout keeps its own copy of the description, which is why it can be freed at once.
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    if (aFormat.underline)
    {
        PangoAttrList* attributes = pango_attr_list_new();
        // A new attribute covers the whole text, and the list takes ownership of it; the layout
        // then holds its own reference to the list.
        pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
    }
    switch (aFormat.align)
    {
    case TextAlign::LEFT:
        pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);
        break;
    case TextAlign::CENTER:
        pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
        break;
    case TextAlign::RIGHT:
        pango_layout_set_alignment(layout, PANGO_ALIGN_RIGHT);
        break;
    case TextAlign::JUSTIFY:
        pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);
        pango_layout_set_justify(layout, TRUE);
        break;
    }
    return layout;
}

Extents logicalExtents(PangoLayout* aLayout)
{
    PangoRectangle logical;
    pango_layout_get_extents(aLayout, nullptr, &logical);
    return {static_cast<double>(logical.x) / PANGO_SCALE, static_cast<double>(logical.width) / PANGO_SCALE,
            static_cast<double>(logical.height) / PANGO_SCALE};
}

void setSourceColor(cairo_t* aCairo, std::uint32_t aColor, double aAlpha)
{
    // The color is 0xRRGGBB: 0xB3D7FF gives 179/255, 215/255 and 255/255. Bits above these are
    // ignored, as opacity comes from aAlpha.
    cairo_set_source_rgba(aCairo, ((aColor >> 16) & 0xFF) / 255.0, ((aColor >> 8) & 0xFF) / 255.0,
                          (aColor & 0xFF) / 255.0, aAlpha);
}

} // namespace platform::pango
