/*
 * Checks text lookup, the filling of numbered placeholders and the joining of numbered texts,
 * using a small subclass that answers lookups from a map. Formatting and joining are inherited and
 * get their texts through the overridden lookup.
 */
#include "vuzadureza/tavrin/rummi/Strings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::rummi {
namespace {

// The base service over a table of texts.
class TableStrings final : public Strings
{
public:
    explicit TableStrings(std::map<std::string, std::string, std::less<>> aTexts) : mTexts(std::move(aTexts)) {}

    std::string get(std::string_view aId) const override
    {
        // The map's transparent comparison allows a search by string view without building a
        // string. An unknown id gives an empty text, as in the base.
        const auto found = mTexts.find(aId);
        return found == mTexts.end() ? std::string() : found->second;
    }

private:
    std::map<std::string, std::string, std::less<>> mTexts;
};

// The help texts skip number 3 on purpose, so that the fourth can show where joining stops.
const TableStrings TEXTS({{"main.players.playwith", "Play {0} with {1}"},
                          {"twice", "{0} and {0}"},
                          {"points", "{0} points, {1} %"},
                          {"help.1", "one"},
                          {"help.2", "two"},
                          {"help.4", "four"}});

TEST(StringsTest, TheBaseKnowsNoTextAndOnlyEnglish)
{
    Strings base;
    EXPECT_EQ(base.get("main.title"), "");
    EXPECT_EQ(base.format("main.title", "x"), "");
    EXPECT_EQ(base.languages(), std::vector<std::string>{"English"});
    base.setLanguage("Nederlands");
    base.pasteTranslation();
    EXPECT_EQ(base.language(), "English");
}

TEST(StringsTest, FormatTakesArgumentsOrOneListAndFillsInOnePass)
{
    const std::string playWith = "main.players.playwith";
    EXPECT_EQ(TEXTS.format(playWith, "Speedy", std::string("Ann")), "Play Speedy with Ann");
    EXPECT_EQ(TEXTS.format(playWith, std::vector<std::string>{"Speedy", "Ann"}), "Play Speedy with Ann");
    EXPECT_EQ(TEXTS.format(playWith), "Play {0} with {1}");
    // The first argument itself looks like a placeholder. It stays as it is, because inserted text
    // is not searched again.
    EXPECT_EQ(TEXTS.format(playWith, "{1}", "Speedy"), "Play {1} with Speedy");
    EXPECT_EQ(TEXTS.format("twice", 7), "7 and 7");
    EXPECT_EQ(TEXTS.format("points", 50, 28.5), "50 points, 28.5 %");
    EXPECT_EQ(TEXTS.format("missing", "x"), "");
}

TEST(StringsTest, JoinNumberedStopsAtTheFirstMissingNumber)
{
    const std::string separator(Strings::PARAGRAPH_SEPARATOR);
    EXPECT_EQ(TEXTS.joinNumbered("help"), "one" + separator + "two");
    const std::vector<int> leaveOutTwo{2};
    // Number 2 is left out and number 3 is missing, so "one" stands alone without a trailing
    // separator.
    EXPECT_EQ(TEXTS.joinNumbered("help", leaveOutTwo), "one");
    const std::vector<int> leaveOutOne{1};
    // A number left out does not end the run: 1 is skipped and 2 still follows.
    EXPECT_EQ(TEXTS.joinNumbered("help", leaveOutOne), "two");
    EXPECT_EQ(TEXTS.joinNumbered("none"), "");
}

} // namespace
} // namespace vuzadureza::tavrin::rummi
