/*
 * Checks a notation for allowed characters, a table row at a time: each row lists characters the
 * set must accept and ones it must refuse.
 */
#include "platform/text/CharacterSet.h"

#include "platform/CaseName.h"

#include <gtest/gtest.h>

namespace platform
{

namespace
{

struct SetCase
{
    const char* name;
    const char* notation;
    // Both lists end at the first zero, so the zero character itself cannot be tested.
    const char32_t* allowed;
    const char32_t* refused;

    friend void PrintTo(const SetCase& aCase, std::ostream* aOut) { *aOut << aCase.name; }
};

class CharacterSetTest : public ::testing::TestWithParam<SetCase>
{
};

TEST_P(CharacterSetTest, AllowsExactlyItsCharacters)
{
    const SetCase& c = GetParam();
    const CharacterSet set(c.notation);
    for (const char32_t* p = c.allowed; *p != 0; ++p)
    {
        // The cast prints the code point as a number, such as 233 for é.
        EXPECT_TRUE(set.allows(*p)) << c.name << ": " << static_cast<std::uint32_t>(*p);
    }
    for (const char32_t* p = c.refused; *p != 0; ++p)
    {
        EXPECT_FALSE(set.allows(*p)) << c.name << ": " << static_cast<std::uint32_t>(*p);
    }
}

// A leading caret starts from all characters and takes some away; after an inclusion it narrows
// that one, so "a-z^q" also refuses 'A' and '1'. In the notation itself the escapes are single
// backslashes. Ā is U+0100, one past the end of the range at ÿ, U+00FF.
INSTANTIATE_TEST_SUITE_P(Table, CharacterSetTest,
                         ::testing::Values(SetCase{"empty allows all", "", U"a Z-^é€", U""},
                                           SetCase{"ranges and single characters", "A-Za-z0-9 ", U"aqzAQZ09 ",
                                                   U"-_é!"},
                                           SetCase{"exclusion only", "^<>", U"a Z", U"<>"},
                                           SetCase{"exclusion after inclusion", "a-z^q", U"abpz", U"qA1"},
                                           SetCase{"escaped dash and caret", "0-9\\-\\^", U"05-^", U"a+"},
                                           SetCase{"non-ASCII range", "a-zà-ÿ", U"aéü", U"Ā€"}),
                         test::CaseNamer());

} // namespace

} // namespace platform
