#pragma once

#include "vuzadureza/tavrin/rummi/LanguageTexts.h"
#include "vuzadureza/tavrin/util/EntityValue.h"

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vuzadureza::tavrin::rummi {

// The language service: every text shown is a language id looked up in the
// current language, with English as fallback. Texts take numbered placeholders
// ("{0}", "{1}") and a text of several paragraphs is stored as numbered ids
// (base.1, base.2, ...). This base knows no text and only the language
// "English"; XmlStrings is the service the game uses. It also serves the
// model's rule summaries and timer texts.
class Strings : public LanguageTexts
{
public:
    // Between the paragraphs that joinNumbered joins.
    static constexpr std::string_view PARAGRAPH_SEPARATOR = "\n\n";
    static constexpr std::string_view ENGLISH = "English";
    // The id every language file carries (the language's own name); a pasted
    // translation must carry it too.
    static constexpr std::string_view VALIDATION_ID = "language";
    // The translation's credit line, empty where there is none.
    static constexpr std::string_view TRANSLATOR_ID = "translator";

    // The id's text in the current language, else in English, else empty.
    std::string get(std::string_view aId) const override;

    // The id's text with its placeholders filled in one pass; with no arguments
    // the text as it stands. Arguments are texts, numbers (in their plain decimal
    // form) or entity values; or one list of texts.
    using LanguageTexts::format;
    std::string format(std::string_view aId) const { return get(aId); }
    template <typename... Arguments>
        requires(sizeof...(Arguments) > 0 &&
                 !(sizeof...(Arguments) == 1 &&
                   (std::same_as<std::remove_cvref_t<Arguments>, std::vector<std::string>> && ...)))
    std::string format(std::string_view aId, const Arguments&... aArguments) const
    {
        return LanguageTexts::format(aId, std::vector<std::string>{argumentText(aArguments)...});
    }

    // The paragraphs base.1, base.2, ... joined by the separator, skipping the
    // numbers left out; the first missing number ends the text.
    std::string joinNumbered(std::string_view aBase, std::span<const int> aLeaveOut = {}) const;

    // A new list of the display names, in the service's order.
    virtual std::vector<std::string> languages() const;
    // The display name of the current language.
    virtual std::string language() const;
    virtual void setLanguage(std::string_view aName);
    // Takes a whole language file from the clipboard, for a translator to try.
    virtual void pasteTranslation();

    static std::string argumentText(std::string_view aText) { return std::string(aText); }
    static std::string argumentText(const std::string& aText) { return aText; }
    static std::string argumentText(const char* aText) { return aText; }
    static std::string argumentText(const util::EntityValue& aValue) { return aValue.toText(); }
    static std::string argumentText(double aNumber);
    template <std::integral Number>
        requires(!std::same_as<Number, bool> && !std::same_as<Number, char>)
    static std::string argumentText(Number aNumber)
    {
        return std::to_string(aNumber);
    }
};

} // namespace vuzadureza::tavrin::rummi
