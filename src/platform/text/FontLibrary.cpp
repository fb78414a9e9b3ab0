/*
 * Builds a fontconfig configuration from the system's fonts, hands it to a pango font map and adds
 * font files to it as they are registered. Layouts made on the shared context find their fonts
 * through that map. Registration keeps two records: canonical paths to recognize repeats, and
 * family and style to answer questions about the game's own fonts.
 */
#include "platform/text/FontLibrary.h"

#include "vuzadureza/tavrin/util/Log.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>

namespace platform
{

namespace util = vuzadureza::tavrin::util;

struct FontLibrary::Config
{
    FcConfig* config = nullptr;
};

FontLibrary& FontLibrary::current()
{
    static FontLibrary sLibrary;
    return sLibrary;
}

FontLibrary::FontLibrary() : mConfig(std::make_unique<Config>())
{
    // The system's fonts, to which the game's own are added.
    mConfig->config = FcInitLoadConfigAndFonts();
    mFontMap = pango_cairo_font_map_new();
    // Cairo's font map need not be based on fontconfig; the configuration can be attached only
    // when it is.
    if (mConfig->config != nullptr && PANGO_IS_FC_FONT_MAP(mFontMap))
    {
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(mFontMap), mConfig->config);
    }
    mContext = pango_font_map_create_context(mFontMap);
    // Outlines without hinting of metrics: a text measures the same at every scale, so a
    // measured width holds wherever the text is drawn.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(mContext, options);
    // Pango has made its own copy of the options, so they can be freed here.
    cairo_font_options_destroy(options);
}

FontLibrary::~FontLibrary()
{
    // Released in the reverse order of creation: the context uses the map, and the map uses the
    // configuration.
    g_object_unref(mContext);
    g_object_unref(mFontMap);
    if (mConfig->config != nullptr)
    {
        FcConfigDestroy(mConfig->config);
    }
}

void FontLibrary::configChanged()
{
    if (PANGO_IS_FC_FONT_MAP(mFontMap))
    {
        // Pango caches font lookups, so without this call a family looked up earlier could keep
        // its old substitute after its file is added.
        pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(mFontMap));
    }
    pango_context_changed(mContext);
}

bool FontLibrary::registerFont(const std::filesystem::path& aFile)
{
    std::error_code code;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(aFile, code);
    // Paths are compared in canonical form, so "fonts/a.ttf" and "fonts/../fonts/a.ttf" count as
    // one file. A repeat succeeds without adding the font again.
    if (std::find(mFiles.begin(), mFiles.end(), canonical) != mFiles.end())
    {
        return true;
    }
    const auto* file = reinterpret_cast<const FcChar8*>(aFile.c_str());
    if (mConfig->config == nullptr || !FcConfigAppFontAddFile(mConfig->config, file))
    {
        util::Log::warning("cannot load font " + aFile.string());
        return false;
    }
    // Read the family and style from the file itself.
    int count = 0;
    FcBlanks* blanks = nullptr;
    FcPattern* pattern = FcFreeTypeQuery(file, 0, blanks, &count);
    if (pattern != nullptr)
    {
        FontInfo info;
        FcChar8* family = nullptr;
        if (FcPatternGetString(pattern, FC_FAMILY, 0, &family) == FcResultMatch)
        {
            // The string belongs to the pattern, so it is copied before the pattern is destroyed
            // below.
            info.family = reinterpret_cast<const char*>(family);
        }
        // The preset value stays when the pattern holds no such number, so a font without these
        // entries counts as regular and upright.
        int weight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(pattern, FC_WEIGHT, 0, &weight);
        int slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(pattern, FC_SLANT, 0, &slant);
        // Weights heavier than bold count as bold too, and oblique counts as italic.
        info.bold = weight >= FC_WEIGHT_BOLD;
        info.italic = slant != FC_SLANT_ROMAN;
        FcPatternDestroy(pattern);
        mEmbedded.push_back(std::move(info));
    }
    mFiles.push_back(canonical);
    configChanged();
    return true;
}

int FontLibrary::registerGameFonts(const std::filesystem::path& aFolder)
{
    int found = 0;
    for (const std::string_view name : {GAME_REGULAR_FILE, GAME_BOLD_FILE})
    {
        if (registerFont(aFolder / name))
        {
            // A file registered earlier counts as well, so a second call for the same folder
            // returns the same number.
            ++found;
        }
    }
    return found;
}

bool FontLibrary::isEmbedded(std::string_view aFamily) const
{
    return std::any_of(mEmbedded.begin(), mEmbedded.end(),
                       [aFamily](const FontInfo& f) { return f.family == aFamily; });
}

std::string FontLibrary::defaultFamily() const
{
    // The first font registered decides, so the order of registration matters.
    return mEmbedded.empty() ? std::string("sans-serif") : mEmbedded.front().family;
}

} // namespace platform
