#pragma once

#include "vuzadureza/tavrin/util/zarvogui/GridPanel.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vuzadureza::tavrin::rummi {

class LanguageTexts;

// The grid container every dialog, callout, result panel and menu page is built
// on: rows of cells under column rules, plus one shared full-width rule and
// helpers for section headers, styled labels and language texts.
class FormGroup : public util::zarvogui::GridPanel
{
public:
    static constexpr std::uint32_t HEADER_COLOR = 0x3C7698;
    static constexpr double HEADER_SIZE = 1.1;

    FormGroup();
    ~FormGroup() override;

    // The language texts s() and fieldLabel() read; the application installs
    // its language service at start. Without one every text is empty.
    static void setTexts(const LanguageTexts* aTexts) { sTexts = aTexts; }
    static const LanguageTexts* texts() { return sTexts; }

    // One cell across the whole width, side paddings included, its content
    // stretched; made on first use and shared by every full-width row.
    const std::shared_ptr<util::zarvogui::ColumnRule>& fullRow();

    // A new full-width clear row holding a header band: white bold text, centred,
    // on 0x3C7698. A negative top padding means the row gap.
    std::shared_ptr<util::zarvogui::Label> addHeader(const std::string& aText, double aPaddingTop = -1);

    // A label in that style, not added to any row. aColor -1 is the toolkit's
    // default text colour; an indent above 0 becomes its left padding.
    std::shared_ptr<util::zarvogui::Label> label(const std::string& aText, double aIndent = 0, bool aBold = false,
                                                 bool aItalic = false, bool aUnderline = false, int aColor = -1,
                                                 double aSizeFactor = 1) const;

    // The language text of an id with {0}, {1}, ... filled in; fieldLabel adds ":".
    template <typename... Rest> static std::string s(std::string_view aId, const Rest&... aRest)
    {
        return text(aId, {toText(aRest)...});
    }
    template <typename... Rest> static std::string fieldLabel(std::string_view aId, const Rest&... aRest)
    {
        return s(aId, aRest...) + ":";
    }
    static std::string text(std::string_view aId, const std::vector<std::string>& aArguments);

    // Bitmap caching of every direct child, on or off.
    void cacheChildren(bool aCache);

private:
    static std::string toText(const std::string& aText) { return aText; }
    static std::string toText(std::string_view aText) { return std::string(aText); }
    static std::string toText(const char* aText) { return aText; }
    template <typename Number> static std::string toText(Number aNumber) { return std::to_string(aNumber); }

    static const LanguageTexts* sTexts;
    std::shared_ptr<util::zarvogui::ColumnRule> mFullRow;
};

} // namespace vuzadureza::tavrin::rummi
