#pragma once

#include "vuzadureza/tavrin/rummi/Strings.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace vuzadureza::tavrin::rummi {

// The language service of the game: five languages from XML files embedded in
// the program (a root `data` of `str` elements, each with an `id` and its text).
// The English file is parsed once and is the fallback of every lookup; another
// language's file is parsed afresh at each switch. The start language is the
// first of the system's preferred languages whose first two letters are a code
// of the table. A translator can paste a whole file from the clipboard to try it.
class XmlStrings final : public Strings
{
public:
    struct Language
    {
        std::string_view name;
        std::string_view code;
    };
    static constexpr std::array<Language, 5> LANGUAGES{{{"English", "en"},
                                                         {"Fran\xC3\xA7" "ais", "fr"},
                                                         {"Nederlands", "nl"},
                                                         {"Espa\xC3\xB1ol", "es"},
                                                         {"Catal\xC3\xA0", "ca"}}};

    // The text of each language's file, in table order.
    using Files = std::array<std::string_view, LANGUAGES.size()>;
    // Reads the clipboard's plain text.
    using ClipboardText = std::function<std::string()>;

    // The embedded files.
    static Files embeddedFiles();

    // The service on the embedded files, the system's preferred languages and clipboard.
    XmlStrings();
    // The service on these files, preferred language tags ("nl-BE") and clipboard.
    XmlStrings(Files aFiles, const std::vector<std::string>& aPreferred, ClipboardText aClipboard = {});
    ~XmlStrings() override;

    std::string get(std::string_view aId) const override;
    std::vector<std::string> languages() const override;
    std::string language() const override;
    void setLanguage(std::string_view aName) override;
    void pasteTranslation() override;

    std::size_t languageIndex() const { return mIndex; }
    // Every id of a file, in file order (for checks of the translations).
    static std::vector<std::string> ids(std::string_view aFile);

private:
    Files mFiles;
    ClipboardText mClipboard;
    std::unique_ptr<pugi::xml_document> mEnglish;
    // Null while the English document is current.
    std::unique_ptr<pugi::xml_document> mCurrent;
    std::size_t mIndex = 0;
};

} // namespace vuzadureza::tavrin::rummi
