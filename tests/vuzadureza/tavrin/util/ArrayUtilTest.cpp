/*
 * Checks padding, shuffling, array comparison and the time reading of ArrayUtil against fixed
 * expected results. Chance and time are brought under control by installing a seeded generator or
 * a manual clock through a scoped guard, which has to be alive while the call under test runs.
 */
#include "vuzadureza/tavrin/util/ArrayUtil.h"

#include "vuzadureza/tavrin/util/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vuzadureza::tavrin::util {

TEST(ArrayUtilTest, Pad)
{
    // The result is the last length characters of the repeated fill followed by the value. "123"
    // to 2 loses its front and gives "23", zero and negative lengths give "", and "5" to 4 with
    // fill "xy" gives "yxy5".
    struct Case
    {
        std::string value;
        int length;
        const char* fill;
        const char* padded;
    } cases[] = {
        {"7", 3, "0", "007"},   {"480", 3, "0", "480"}, {"123", 2, "0", "23"}, {"123", 0, "0", ""},
        {"", 2, "0", "00"},     {"ab", 4, " ", "  ab"}, {"5", 4, "xy", "yxy5"}, {"9", -1, "0", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value + " to " + std::to_string(c.length));
        EXPECT_EQ(ArrayUtil::pad(c.value, c.length, c.fill), c.padded);
    }
    EXPECT_EQ(ArrayUtil::pad(7, 3), "007");
    EXPECT_EQ(ArrayUtil::pad(123, 2), "23");
    EXPECT_EQ(ArrayUtil::pad(1.5, 4), "01.5");
    // A whole double is written without its fraction, so 2.0 is the single character "2" and gets
    // two zeros.
    EXPECT_EQ(ArrayUtil::pad(2.0, 3), "002");
}

TEST(ArrayUtilTest, ShuffleIsForwardFisherYatesOnTheCurrentSource)
{
    std::vector<int> list = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<int> expected = list;
    {
        Random seeded(11);
        ScopedRandom guard(seeded);
        ArrayUtil::shuffle(list);
    }
    Random replay(11);
    // The replay must make the same draws in the same order, so it stops before the last element:
    // ten elements take nine draws.
    for (std::size_t i = 0; i + 1 < expected.size(); ++i)
    {
        // The element swapped in comes from position i or later. At i = 8 two elements are left,
        // and a draw of 0.5 gives 8 + 1 = 9.
        const std::size_t j = i + static_cast<std::size_t>(replay.next() * static_cast<double>(expected.size() - i));
        std::swap(expected[i], expected[j]);
    }
    EXPECT_EQ(list, expected);
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(ArrayUtilTest, ShortListsDrawNothing)
{
    Random seeded(3);
    Random reference(3);
    ScopedRandom guard(seeded);
    std::vector<int> empty;
    std::vector<int> one = {4};
    ArrayUtil::shuffle(empty);
    ArrayUtil::shuffle(one);
    EXPECT_EQ(one, std::vector<int>{4});
    // Equal next draws show that neither shuffle moved the generator on.
    EXPECT_EQ(seeded.next(), reference.next());
}

TEST(ArrayUtilTest, ArraysEqual)
{
    const int a = 1;
    const int b = 1;
    EXPECT_TRUE(ArrayUtil::arraysEqual(std::vector<int>{1, 2}, std::vector<int>{1, 2}));
    EXPECT_FALSE(ArrayUtil::arraysEqual(std::vector<int>{1, 2}, std::vector<int>{2, 1}));
    EXPECT_FALSE(ArrayUtil::arraysEqual(std::vector<int>{1, 2}, std::vector<int>{1}));
    EXPECT_TRUE(ArrayUtil::arraysEqual(std::vector<int>{}, std::vector<int>{}));
    // Pointers are compared by address, so two variables that both hold 1 still differ.
    EXPECT_FALSE(ArrayUtil::arraysEqual(std::vector<const int*>{&a}, std::vector<const int*>{&b}));
}

TEST(ArrayUtilTest, NowIsWholeSecondsOfTheWallClock)
{
    // The 999 milliseconds are cut off; rounding would give a second more.
    ManualClock clock(0, 1'700'000'000'999);
    ScopedClock guard(clock);
    EXPECT_EQ(ArrayUtil::now(), 1'700'000'000.0);
}

} // namespace vuzadureza::tavrin::util
