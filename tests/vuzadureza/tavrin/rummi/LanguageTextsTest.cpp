/*
 * Checks how numbered placeholders in a text are replaced by arguments, by comparing the filled
 * text of each table row with the expected one.
 */
#include "vuzadureza/tavrin/rummi/LanguageTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vuzadureza::tavrin::rummi {
namespace {

struct FillCase
{
    std::string text;
    std::vector<std::string> arguments;
    std::string filled;
};

TEST(LanguageTextsTest, FillReplacesEveryPlaceholderInOnePass)
{
    // Number n picks argument n, in any order and as often as it occurs, and may have several
    // digits. Braces without a number, or with one past the last argument, stay in the text: with
    // one argument, "{0} of {2}" becomes "a of {2}".
    const std::vector<FillCase> cases{
        {"Play {0} with {1}", {"Speedy", "Ann"}, "Play Speedy with Ann"},
        // An argument that reads like a placeholder is not filled in again.
        {"Play {0} with {1}", {"{1}", "Speedy"}, "Play {1} with Speedy"},
        {"Play {0} with {1}", {"Speedy", "{0}"}, "Play Speedy with {0}"},
        {"{0} and {0}", {"x"}, "x and x"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0} of {2}", {"a"}, "a of {2}"},
        {"{0} {x} {} {12345678901234567890} {", {"a"}, "a {x} {} {12345678901234567890} {"},
        {"no placeholder", {"a"}, "no placeholder"},
        {"{0}", {}, "{0}"},
        {"", {"a"}, ""},
        {"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
    };
    for (const FillCase& c : cases)
    {
        EXPECT_EQ(LanguageTexts::fill(c.text, c.arguments), c.filled) << c.text;
    }
}

} // namespace
} // namespace vuzadureza::tavrin::rummi
