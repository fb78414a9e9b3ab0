/*
 * Checks the colour arithmetic behind the button looks and an order-sensitive comparison of
 * arrays. The two colour tests run over tables whose failure messages print the input colour in
 * hex.
 */
#include "vuzadureza/tavrin/util/zarvogui/ColorUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

struct BrightnessCase
{
    std::uint32_t color;
    double percent;
    std::uint32_t expected;
};

struct ContrastCase
{
    std::uint32_t fill;
    std::uint32_t expected;
};

} // namespace

// A negative percentage scales each channel towards 0 and a positive one closes that share of the
// gap to 255, with fractions cut off. For 0x80, -10 gives 128 · 0.9 = 115.2, so 0x73, and 15 gives
// 128 + 127 · 0.15 = 147.05, so 0x93.
TEST(ColorUtilTest, AdjustBrightness)
{
    const std::vector<BrightnessCase> cases = {
        {0x808080, -10, 0x737373}, // the button's hover and pressed fills and its outline
        {0x808080, -33, 0x555555},  {0x808080, 15, 0x939393},  {0xFFFFFF, -50, 0x7F7F7F},
        {0x0288D1, -100, 0x000000}, {0x0288D1, 100, 0xFFFFFF}, {0x0288D1, 0, 0x0288D1},
        {0xFF0000, 50, 0xFF7F7F}, // channels move independently
        {0x102030, -50, 0x081018},
    };
    for (const BrightnessCase& c : cases)
    {
        EXPECT_EQ(ColorUtil::adjustBrightness(c.color, c.percent), c.expected)
            << std::hex << c.color << " by " << std::dec << c.percent;
    }
}

// Black is expected only for a fill brighter than 50. Yellow 0xFFCC00 gets white: the mean of its
// largest and smallest channel is 127.5, just half of 255.
TEST(ColorUtilTest, ContrastColor)
{
    const std::vector<ContrastCase> cases = {
        {0xFFFFFF, 0x000000}, {0xE0E0E0, 0x000000}, {0x888888, 0x000000},
        {0x808080, 0xFFFFFF}, // brightness exactly 50 is not above 50
        {0x000000, 0xFFFFFF}, {0x0088FF, 0xFFFFFF}, {0xFFCC00, 0xFFFFFF},
    };
    for (const ContrastCase& c : cases)
    {
        EXPECT_EQ(ColorUtil::contrastColor(c.fill), c.expected) << std::hex << c.fill;
    }
}

TEST(ColorUtilTest, ArraysEqual)
{
    const std::vector<std::string> empty;
    const std::vector<std::string> ab = {"a", "b"};
    const std::vector<std::string> abCopy = {"a", "b"};
    const std::vector<std::string> ba = {"b", "a"};
    // Starts with the same two elements as ab, so only a comparison of lengths can tell them
    // apart.
    const std::vector<std::string> abc = {"a", "b", "c"};
    EXPECT_TRUE(ColorUtil::arraysEqual<std::string>(empty, empty));
    EXPECT_TRUE(ColorUtil::arraysEqual<std::string>(ab, abCopy));
    EXPECT_FALSE(ColorUtil::arraysEqual<std::string>(ab, ba));
    EXPECT_FALSE(ColorUtil::arraysEqual<std::string>(ab, abc));
    EXPECT_FALSE(ColorUtil::arraysEqual<std::string>(empty, ab));
}

} // namespace vuzadureza::tavrin::util::zarvogui
