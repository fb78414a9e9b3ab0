/*
 * Checks that validation accepts well-formed UTF-8 and refuses broken sequences, and that decoding
 * puts U+FFFD in place of malformed bytes and keeps the text around them.
 */
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

namespace platform
{

namespace
{

TEST(Utf8Test, WellFormedTextIsValid)
{
    EXPECT_TRUE(utf8::isValid(""));
    EXPECT_TRUE(utf8::isValid("plain"));
    EXPECT_TRUE(utf8::isValid("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x83\x8F"));
    // The upper limit: the next sequence in order is the one refused below as past the range.
    EXPECT_TRUE(utf8::isValid("\xF4\x8F\xBF\xBF"));
}

TEST(Utf8Test, MalformedTextIsNotValid)
{
    EXPECT_FALSE(utf8::isValid("\x80"));             // a stray continuation byte
    EXPECT_FALSE(utf8::isValid("\xC3"));             // cut off
    EXPECT_FALSE(utf8::isValid("\xC3("));            // a missing continuation byte
    EXPECT_FALSE(utf8::isValid("\xC0\xAF"));         // overlong
    EXPECT_FALSE(utf8::isValid("\xE0\x80\xAF"));     // overlong
    EXPECT_FALSE(utf8::isValid("\xED\xA0\x80"));     // a surrogate
    EXPECT_FALSE(utf8::isValid("\xF4\x90\x80\x80")); // past U+10FFFF
    EXPECT_FALSE(utf8::isValid("\xFF"));
}

TEST(Utf8Test, DecodeReplacesWhatIsMalformed)
{
    EXPECT_EQ(utf8::decode("a\xC3\xA9"), U"a\u00E9");
    EXPECT_EQ(utf8::decode("\x80z"), U"\uFFFDz");
    // Both bytes of the overlong form together give one replacement, not two, and decoding resumes
    // at the z.
    EXPECT_EQ(utf8::decode("\xC0\xAFz"), U"\uFFFDz");
    EXPECT_EQ(utf8::decode("z\xE2\x82"), U"z\uFFFD");
}

} // namespace

} // namespace platform
