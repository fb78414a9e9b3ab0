/*
 * Checks that each kind of move message leads through its id to a text in every embedded language,
 * that arguments end up in that text, and that a lookup without a text is reported as such.
 */
#include "vuzadureza/tavrin/rummi/MoveMessage.h"

#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/rummi/XmlStrings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::rummi {
namespace {

using context::MoveMessageId;

TEST(MoveMessageTest, EveryKindHasItsOwnIdWithATextInEachLanguage)
{
    // Filled for all languages but expected to hold just one id per kind; two kinds sharing an id
    // would make it smaller than the count.
    std::set<std::string_view> ids;
    for (const XmlStrings::Language& language : XmlStrings::LANGUAGES)
    {
        XmlStrings strings(XmlStrings::embeddedFiles(), {});
        strings.setLanguage(language.name);
        for (int kind = 0; kind < context::MOVE_MESSAGE_COUNT; ++kind)
        {
            const auto id = static_cast<MoveMessageId>(kind);
            ids.insert(MoveMessage::id(id));
            const std::optional<std::string> text = MoveMessage::text(strings, id, {});
            ASSERT_TRUE(text) << language.name << ": " << context::moveMessageName(id);
        }
    }
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(context::MOVE_MESSAGE_COUNT));
}

TEST(MoveMessageTest, TheOpeningMinimumIsShownInItsTexts)
{
    GameType rules;
    rules.setFmin(50);
    const std::vector<int> arguments{rules.fmin()};
    for (const XmlStrings::Language& language : XmlStrings::LANGUAGES)
    {
        XmlStrings strings(XmlStrings::embeddedFiles(), {});
        strings.setLanguage(language.name);
        for (const MoveMessageId id : {MoveMessageId::OPEN_FIRST_POINTS, MoveMessageId::OPENING_TOO_LOW})
        {
            // A missing text becomes an empty string, which fails the search for "50" below
            // instead of reading an empty optional.
            const std::string text = MoveMessage::text(strings, id, arguments).value_or("");
            EXPECT_NE(text.find("50"), std::string::npos) << language.name << ": " << text;
            EXPECT_EQ(text.find("{0}"), std::string::npos) << language.name << ": " << text;
        }
    }
}

// The plain base service has no text for the id, and the result is then an empty optional, not an
// empty string.
TEST(MoveMessageTest, AKindWithoutTextGivesNone)
{
    const Strings none;
    EXPECT_FALSE(MoveMessage::text(none, MoveMessageId::NO_FIT, {}));
}

} // namespace
} // namespace vuzadureza::tavrin::rummi
