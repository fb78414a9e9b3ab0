/*
 * Checks the fills, outlines and text colours that a ButtonPalette derives from one base colour,
 * and how an explicit selected fill overrides the derived one. The table test covers a light and a
 * middle grey, and the second test changes one palette step by step.
 */
#include "vuzadureza/tavrin/util/zarvogui/ButtonPalette.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

struct PaletteCase
{
    std::uint32_t base;
    std::uint32_t fills[3];
    std::uint32_t outlines[3];
    std::uint32_t text;
};

} // namespace

TEST(ButtonPaletteTest, FillsOutlinesAndTextFromTheBaseColour)
{
    // For 0xDDDDDD the hover fill is 221 · 0.9 = 198.9, cut to 0xC6, and its outline goes 15% of
    // the way to white: 198 + 57 · 0.15 = 206.55, cut to 0xCE.
    const std::vector<PaletteCase> cases = {
        {0xDDDDDD, {0xDDDDDD, 0xC6C6C6, 0x949494}, {0xE2E2E2, 0xCECECE, 0xA4A4A4}, 0x000000},
        {0x808080, {0x808080, 0x737373, 0x555555}, {0x939393, 0x888888, 0x6E6E6E}, 0xFFFFFF},
    };
    for (const PaletteCase& c : cases)
    {
        const ButtonPalette palette(c.base);
        for (int look = 0; look < 3; ++look)
        {
            // The cast needs the looks numbered 0 to 2 in the order of the table's columns.
            const auto l = static_cast<ButtonPalette::Look>(look);
            EXPECT_EQ(palette.fill(l), c.fills[look]) << std::hex << c.base << " look " << look;
            EXPECT_EQ(palette.outline(l), c.outlines[look]) << std::hex << c.base << " look " << look;
            EXPECT_EQ(palette.textColor(l), c.text) << std::hex << c.base << " look " << look;
        }
    }
}

TEST(ButtonPaletteTest, AnExplicitPressedFillSurvivesBaseChangesUntilCleared)
{
    ButtonPalette palette(0xDDDDDD);
    palette.setSelectedColor(0x0000BB);
    EXPECT_EQ(palette.fill(ButtonPalette::SELECTED), 0x0000BBu);
    EXPECT_EQ(palette.textColor(ButtonPalette::SELECTED), 0xFFFFFFu);
    palette.setBaseColor(0x808080);
    EXPECT_EQ(palette.fill(ButtonPalette::SELECTED), 0x0000BBu);
    EXPECT_EQ(palette.fill(ButtonPalette::IDLE), 0x808080u);
    // Clearing returns to a fill derived from the current base 0x808080, not from the one the
    // palette was built with.
    palette.setSelectedColor(ButtonPalette::NO_COLOR);
    EXPECT_EQ(palette.fill(ButtonPalette::SELECTED), 0x555555u);
}

} // namespace vuzadureza::tavrin::util::zarvogui
