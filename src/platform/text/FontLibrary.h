#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

typedef struct _PangoContext PangoContext;
typedef struct _PangoFontMap PangoFontMap;

namespace platform
{

// A font that the game ships and registered, by family and style.
struct FontInfo
{
    std::string family;
    bool bold = false;
    bool italic = false;
};

// The fonts texts are drawn with: the game's own font files, registered at start, and the
// system's fonts by family. One library serves the whole program.
class FontLibrary
{
  public:
    // The family of the game's own regular and bold font files (DejaVu Sans).
    static constexpr std::string_view GAME_FONT = "DejaVu Sans";
    static constexpr std::string_view GAME_REGULAR_FILE = "DejaVuSans.ttf";
    static constexpr std::string_view GAME_BOLD_FILE = "DejaVuSans-Bold.ttf";

    static FontLibrary& current();

    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Adds a font file for the game's own use. Logs and returns false when it cannot be read.
    bool registerFont(const std::filesystem::path& aFile);
    // Registers the game's regular and bold font from a folder; returns how many were found.
    int registerGameFonts(const std::filesystem::path& aFolder);
    // The fonts registered so far.
    const std::vector<FontInfo>& embeddedFonts() const { return mEmbedded; }
    bool isEmbedded(std::string_view aFamily) const;
    // The family used for an empty font name.
    std::string defaultFamily() const;

    // For the text renderer.
    PangoFontMap* fontMap() const { return mFontMap; }
    PangoContext* context() const { return mContext; }

  private:
    FontLibrary();
    void configChanged();

    struct Config;
    std::unique_ptr<Config> mConfig;
    PangoFontMap* mFontMap = nullptr;
    PangoContext* mContext = nullptr;
    std::vector<FontInfo> mEmbedded;
    std::vector<std::filesystem::path> mFiles;
};

} // namespace platform
