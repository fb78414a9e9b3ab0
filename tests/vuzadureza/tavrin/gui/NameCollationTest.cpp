/*
 * Compares pairs of names that differ in base letter, accent, case or length, and asks for each
 * pair in both directions.
 */
#include "vuzadureza/tavrin/gui/NameCollation.h"

#include <gtest/gtest.h>

#include <string>

namespace vuzadureza::tavrin::gui {
namespace {

TEST(NameCollationTest, LettersGoByBaseLetterThenAccentThenCase)
{
    struct Case
    {
        std::string before;
        std::string after;
    };
    // "éclair" must precede "fig" although its first UTF-8 byte, 0xC3, is greater than that of
    // "f", 0x66, so comparing bytes would fail here.
    for (const Case& c : {Case{"eagle", "éclair"}, Case{"éclair", "fig"}, Case{"Eagle", "éclair"},
                          Case{"eagle", "Eagle"}, Case{"Ñandú", "Zebra"}, Case{"nandu", "Ñandú"}, Case{"Kessa", "Kessa 2"},
                          Case{"Ab", "ac"}, Case{"ångström", "Ångström"}, Case{"e", "é"}, Case{"Łódź", "Lyon"}})
    {
        EXPECT_TRUE(NameCollation::less(c.before, c.after)) << c.before << " < " << c.after;
        EXPECT_FALSE(NameCollation::less(c.after, c.before)) << c.after << " !< " << c.before;
    }
    EXPECT_EQ(NameCollation::compare("fig", "fig"), 0);
}

} // namespace
} // namespace vuzadureza::tavrin::gui
