/*
 * Checks how texts are looked up in the language files, how the start language is chosen, how a
 * pasted translation takes over, and whether the embedded files are complete. The first tests use
 * five small files made here, each with a gap or oddity that a test relies on. The last two read
 * the embedded files and guard them against missing ids and placeholders. A lookup goes to the
 * language in use, then to English, and ends in the empty text.
 */
#include "vuzadureza/tavrin/rummi/XmlStrings.h"

#include "vuzadureza/tavrin/context/MoveMessageId.h"
#include "vuzadureza/tavrin/rummi/GameTypeTexts.h"
#include "vuzadureza/tavrin/rummi/MoveMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::rummi {
namespace {

// Wrats the elements in the data root, without which a text does not count as a language file.
std::string file(const std::string& aBody)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n" + aBody + "</data>\n";
}

// The comment element and the blanks around Undo are there to be skipped and trimmed.
const std::string ENGLISH = file("  <str id=\"language\">English</str>\n"
                                 "  <!-- a comment -->\n"
                                 "  <str id=\"menu.undo\">  Undo\n  </str>\n"
                                 "  <str id=\"main.title\">Choose a table to play</str>\n"
                                 "  <str id=\"only.english\">Only in English</str>\n");
// French lacks main.title, while Dutch below has it as an empty element; the two are treated
// differently.
const std::string FRENCH = file("<str id=\"language\">Fran\xC3\xA7" "ais</str><str id=\"menu.undo\">Annuler</str>");
const std::string DUTCH = file("<str id=\"language\">Nederlands</str>"
                               "<str id=\"menu.undo\">Ongedaan maken</str>"
                               "<str id=\"main.title\"></str>");
const std::string SPANISH = file("<str id=\"language\">Espa\xC3\xB1ol</str>");
const std::string CATALAN = file("<str id=\"language\">Catal\xC3\xA0</str>");

XmlStrings::Files files()
{
    // English comes first because it is the fallback, and a file's place here is its language's
    // index.
    return {ENGLISH, FRENCH, DUTCH, SPANISH, CATALAN};
}

struct StartCase
{
    std::vector<std::string> preferred;
    std::string language;
};

// The preferences are tried in order and matched by the part before the region, so "nl-BE" finds
// Dutch after "de-DE" finds nothing. The match minds the case, so "NL-nl" ends in English, as does
// an empty list.
TEST(XmlStringsTest, TheStartLanguageIsTheFirstPreferredLanguageOfTheTable)
{
    const std::vector<StartCase> cases{
        {{"de-DE", "nl-BE"}, "Nederlands"},
        {{"pt-BR"}, "English"},
        {{}, "English"},
        {{"fr"}, "Fran\xC3\xA7" "ais"},
        {{"ca-ES", "es-ES"}, "Catal\xC3\xA0"},
        {{"NL-nl"}, "English"},
    };
    for (const StartCase& c : cases)
    {
        const XmlStrings strings(files(), c.preferred);
        EXPECT_EQ(strings.language(), c.language) << ::testing::PrintToString(c.preferred);
    }
}

TEST(XmlStringsTest, ATextComesFromTheLanguageElseFromEnglish)
{
    XmlStrings strings(files(), {"nl-BE"});
    EXPECT_EQ(strings.get("menu.undo"), "Ongedaan maken");
    // An empty element counts as translated, so there is no fall back to the English title here.
    EXPECT_EQ(strings.get("main.title"), "") << "an empty Dutch element is the empty text";
    EXPECT_EQ(strings.get("only.english"), "Only in English");
    EXPECT_EQ(strings.get("no.such.id"), "");

    strings.setLanguage("English");
    EXPECT_EQ(strings.get("menu.undo"), "Undo") << "blanks at the ends are dropped";
    // A name that is not in the table leaves English in use, at index 0.
    strings.setLanguage("Klingon");
    EXPECT_EQ(strings.language(), "English");
    EXPECT_EQ(strings.languageIndex(), 0U);
}

TEST(XmlStringsTest, LanguagesGivesANewListEachTime)
{
    const XmlStrings strings(files(), {});
    std::vector<std::string> first = strings.languages();
    const std::vector<std::string> second = strings.languages();
    // Sorting the first list downwards must not reach the strings, so a list fetched later still
    // starts with English.
    std::sort(first.begin(), first.end(), std::greater<>());
    EXPECT_NE(first, second);
    EXPECT_EQ(second.front(), "English");
    EXPECT_EQ(strings.languages(), second);
}

struct PasteCase
{
    std::string clipboard;
    bool switches;
};

// A paste is taken only if it parses, has a data root and holds the language id. The others leave
// French in use: plain words, an empty clipboard, a file without the id, a broken element and a
// wrong root.
TEST(XmlStringsTest, APastedFileWithTheValidationIdSwitchesAtOnce)
{
    const std::vector<PasteCase> cases{
        {file("<str id=\"language\">Test</str><str id=\"menu.undo\">Zurück</str>"), true},
        {"plain words", false},
        {"", false},
        {file("<str id=\"menu.undo\">Zurück</str>"), false},
        {"<data><str id=\"language\">broken</data>", false},
        // Only a data root makes a language file.
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><strings><str id=\"language\">Test</str>"
         "<str id=\"menu.undo\">Zur\xC3\xBC" "ck</str></strings>", false},
    };
    for (const PasteCase& c : cases)
    {
        // The clipboard is a function, read when pasteTranslation() is called and not when the
        // strings are built.
        XmlStrings strings(files(), {"fr-FR"}, [&] { return c.clipboard; });
        strings.pasteTranslation();
        EXPECT_EQ(strings.get("menu.undo"), c.switches ? "Zurück" : "Annuler") << c.clipboard;
        // A pasted file is not one of the listed languages, so language() answers English although
        // the texts are the pasted ones.
        EXPECT_EQ(strings.language(), c.switches ? "English" : "Fran\xC3\xA7" "ais") << c.clipboard;
        if (c.switches)
        {
            EXPECT_EQ(strings.get("main.title"), "Choose a table to play") << "missing ids fall back to English";
            strings.setLanguage("Fran\xC3\xA7" "ais");
            EXPECT_EQ(strings.get("menu.undo"), "Annuler") << "the next switch replaces the pasted file";
        }
    }
}

// The placeholders a text uses, as a set of numbers.
std::set<std::string> placeholders(const std::string& aText)
{
    std::set<std::string> found;
    // Only digits in braces count. As the result is a set, order and repeats do not matter: "{1}
    // of {0}" matches "{0}, {1}".
    const std::regex placeholder("\\{[0-9]+\\}");
    for (auto it = std::sregex_iterator(aText.begin(), aText.end(), placeholder); it != std::sregex_iterator(); ++it)
    {
        found.insert(it->str());
    }
    return found;
}

// The ids are compared both ways, so a translation may neither lack an English id nor bring one of
// its own.
TEST(XmlStringsTest, TheFourTranslationsHoldEveryEnglishIdWithItsPlaceholders)
{
    const XmlStrings::Files embedded = XmlStrings::embeddedFiles();
    const std::vector<std::string> english = XmlStrings::ids(embedded[0]);
    ASSERT_FALSE(english.empty());
    const std::set<std::string> unique(english.begin(), english.end());
    // The set drops repeats, so a smaller set means a repeated id.
    EXPECT_EQ(unique.size(), english.size()) << "an id appears twice in the English file";

    XmlStrings englishTexts(embedded, {"en"});
    for (std::size_t index = 1; index < embedded.size(); ++index)
    {
        const std::string_view name = XmlStrings::LANGUAGES[index].name;
        const std::vector<std::string> ids = XmlStrings::ids(embedded[index]);
        const std::set<std::string> translated(ids.begin(), ids.end());
        XmlStrings texts(embedded, {});
        texts.setLanguage(name);
        EXPECT_EQ(texts.get(Strings::VALIDATION_ID), name);
        for (const std::string& id : english)
        {
            // Asked of the file's own ids, because get() would hide a gap by falling back to
            // English.
            EXPECT_TRUE(translated.contains(id)) << name << " lacks " << id;
            EXPECT_EQ(placeholders(texts.get(id)), placeholders(englishTexts.get(id))) << name << ": " << id;
        }
        for (const std::string& id : ids)
        {
            EXPECT_TRUE(unique.contains(id)) << name << " has " << id << ", which English lacks";
        }
    }
}

TEST(XmlStringsTest, TheEnglishFileHoldsEveryIdInUse)
{
    const XmlStrings strings(XmlStrings::embeddedFiles(), {"en"});
    using T = GameTypeTexts;
    const std::vector<std::string_view> used{
        T::DEAL, T::DEAL_ONE, T::PENALTY_SKIP_ONE, T::SPARE, T::DRAWS, T::DRAWS_UNLIMITED, T::DRAW_ENDS_TURN, T::MUST, T::JOKERS,
        T::JOKERS_REPLACE, T::JOKERS_REPNW, T::JOKERS_FIX, T::JOKERS_REUSE, T::NO_JOKERS, T::ACES_BOTH,
        T::TRADE, T::OPENING, T::OPENING_FREE, T::PENALTY_DRAW, T::PENALTY_SKIP, T::TIMER_NONE,
        T::TIMER_SECONDS, T::TIMER_ONE_MINUTE, T::TIMER_NINETY, T::TIMER_TWO_MINUTES, Strings::VALIDATION_ID};
    for (const std::string_view id : used)
    {
        EXPECT_NE(strings.get(id), "") << id;
    }
    // The message ids are walked by number from 0, so a new one needs an English text as soon as
    // the count includes it.
    for (int kind = 0; kind < context::MOVE_MESSAGE_COUNT; ++kind)
    {
        const auto id = MoveMessage::id(static_cast<context::MoveMessageId>(kind));
        EXPECT_NE(strings.get(id), "") << id;
    }
    const std::vector<std::string> ids = XmlStrings::ids(XmlStrings::embeddedFiles()[0]);
    // The translator's id is present with an empty text. get() answers a missing id with the empty
    // text too, so only the list of ids can show that it is there.
    EXPECT_NE(std::find(ids.begin(), ids.end(), std::string(Strings::TRANSLATOR_ID)), ids.end());
    EXPECT_EQ(strings.get(Strings::TRANSLATOR_ID), "");
}

} // namespace
} // namespace vuzadureza::tavrin::rummi
