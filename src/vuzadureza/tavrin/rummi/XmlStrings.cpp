/*
 * Looks up the game's texts by id in parsed XML documents. The constructor parses English and
 * picks the start language; setLanguage() then decides which document get() asks first, with
 * English behind it. mIndex and mCurrent change together, and a null mCurrent sends every lookup
 * straight to English. A pasted translation takes the place of mCurrent until the next
 * setLanguage().
 */
#include "vuzadureza/tavrin/rummi/XmlStrings.h"

#include "platform/system/Clipboard.h"
#include "platform/system/SystemInfo.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <pugixml.hpp>

#include <algorithm>
#include <utility>

namespace vuzadureza::embedded {
extern const std::string_view kLanguage_en;
extern const std::string_view kLanguage_fr;
extern const std::string_view kLanguage_nl;
extern const std::string_view kLanguage_es;
extern const std::string_view kLanguage_ca;
} // namespace vuzadureza::embedded

namespace vuzadureza::tavrin::rummi {

namespace {

// STR and ID are also handed on as C strings through data(), which works because each views a
// whole literal that ends in a zero byte.
constexpr std::string_view ROOT = "data";
constexpr std::string_view STR = "str";
constexpr std::string_view ID = "id";

// A parsed language file, or null (logged) for text that is no well-formed XML.
std::unique_ptr<pugi::xml_document> parse(std::string_view aText, std::string_view aWhat, bool aLog)
{
    // load_buffer parses a copy of its own, so the text need not outlive the call.
    auto document = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result result = document->load_buffer(aText.data(), aText.size());
    if (!result)
    {
        if (aLog)
        {
            util::Log::error(std::string(aWhat) + " language file does not parse: " + result.description());
        }
        return nullptr;
    }
    return document;
}

// The first str element of that id directly under the root.
pugi::xml_node find(const pugi::xml_document& aDocument, std::string_view aId)
{
    for (const pugi::xml_node node : aDocument.document_element().children())
    {
        if (node.type() == pugi::node_element && std::string_view(node.name()) == STR &&
            std::string_view(node.attribute(ID.data()).value()) == aId)
        {
            return node;
        }
    }
    return {};
}

// For two blanks, "Hi" and a line break, first is 2 and the last non-blank is 3, so 3 - 2 + 1 = 2
// characters remain. Text of blanks only gives an empty string.
std::string trimmed(std::string_view aText)
{
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = aText.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
    {
        return {};
    }
    return std::string(aText.substr(first, aText.find_last_not_of(BLANKS) - first + 1));
}

// Joins the plain and CDATA pieces directly under the node and trims only the joined text, so
// blanks between pieces survive. Text inside nested elements is left out.
std::string textOf(const pugi::xml_node& aNode)
{
    std::string text;
    for (const pugi::xml_node child : aNode.children())
    {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
        {
            text += child.value();
        }
    }
    return trimmed(text);
}

} // namespace

// The order must match LANGUAGES, because one index selects both the language and its file.
XmlStrings::Files XmlStrings::embeddedFiles()
{
    return {embedded::kLanguage_en, embedded::kLanguage_fr, embedded::kLanguage_nl, embedded::kLanguage_es,
            embedded::kLanguage_ca};
}

XmlStrings::XmlStrings()
    : XmlStrings(embeddedFiles(), platform::SystemInfo::preferredLanguages(), [] { return platform::Clipboard::text(); })
{
}

// mEnglish is parsed from mFiles, so mFiles must stay declared before it.
XmlStrings::XmlStrings(Files aFiles, const std::vector<std::string>& aPreferred, ClipboardText aClipboard)
    : mFiles(aFiles), mClipboard(std::move(aClipboard)), mEnglish(parse(mFiles[0], "English", true))
{
    // An empty document stands in for an English file that does not parse, so get() can
    // dereference mEnglish without a test.
    if (!mEnglish)
    {
        mEnglish = std::make_unique<pugi::xml_document>();
    }
    std::size_t index = 0;
    for (const std::string& tag : aPreferred)
    {
        // The first tag with a known code wins: de-DE, fr-CA, en gives French. With no match the
        // index stays 0, English.
        const std::string_view code = std::string_view(tag).substr(0, 2);
        const auto found = std::find_if(LANGUAGES.begin(), LANGUAGES.end(),
                                        [&](const Language& aLanguage) { return aLanguage.code == code; });
        if (found != LANGUAGES.end())
        {
            index = static_cast<std::size_t>(found - LANGUAGES.begin());
            break;
        }
    }
    setLanguage(LANGUAGES[index].name);
}

// Defined here because the header only declares the document type, and the owning pointers need it
// complete to delete it.
XmlStrings::~XmlStrings() = default;

// Falls back to English only when the id is missing; an element that is present but empty gives an
// empty text.
std::string XmlStrings::get(std::string_view aId) const
{
    if (mCurrent)
    {
        if (const pugi::xml_node node = find(*mCurrent, aId))
        {
            return textOf(node);
        }
    }
    const pugi::xml_node node = find(*mEnglish, aId);
    return node ? textOf(node) : std::string();
}

std::vector<std::string> XmlStrings::languages() const
{
    std::vector<std::string> names;
    for (const Language& language : LANGUAGES)
    {
        names.emplace_back(language.name);
    }
    return names;
}

std::string XmlStrings::language() const
{
    return std::string(LANGUAGES[mIndex].name);
}

void XmlStrings::setLanguage(std::string_view aName)
{
    const auto found = std::find_if(LANGUAGES.begin(), LANGUAGES.end(),
                                    [&](const Language& aLanguage) { return aLanguage.name == aName; });
    // An unknown name selects English. If the chosen file does not parse, mCurrent is null and
    // lookups give English, while language() still names the choice.
    mIndex = found == LANGUAGES.end() ? 0 : static_cast<std::size_t>(found - LANGUAGES.begin());
    mCurrent = mIndex == 0 ? nullptr : parse(mFiles[mIndex], LANGUAGES[mIndex].name, true);
}

void XmlStrings::pasteTranslation()
{
    const std::string text = mClipboard ? mClipboard() : std::string();
    if (text.empty())
    {
        return;
    }
    // Failure is not logged here, since a clipboard may hold any text.
    std::unique_ptr<pugi::xml_document> pasted = parse(text, "pasted", false);
    // A language file: its root is data, and it carries the id every language file has.
    if (!pasted || std::string_view(pasted->document_element().name()) != ROOT || !find(*pasted, VALIDATION_ID))
    {
        return;
    }
    mCurrent = std::move(pasted);
    // language() reports English while a pasted file is in use.
    mIndex = 0;
}

// Repeated ids are kept, and an element without an id adds an empty string, so a check can notice
// both.
std::vector<std::string> XmlStrings::ids(std::string_view aFile)
{
    std::vector<std::string> found;
    const std::unique_ptr<pugi::xml_document> document = parse(aFile, "checked", true);
    if (!document)
    {
        return found;
    }
    for (const pugi::xml_node node : document->document_element().children(STR.data()))
    {
        found.emplace_back(node.attribute(ID.data()).value());
    }
    return found;
}

} // namespace vuzadureza::tavrin::rummi
