#include "vuzadureza/tavrin/util/zarvogui/SliderRange.h"

#include <gtest/gtest.h>

#include <vector>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

struct SnapCase
{
    double minimum;
    double maximum;
    double interval;
    double written;
    double expected;
};

} // namespace

TEST(SliderRangeTest, SnapsToTheNearestStepFromTheMinimum)
{
    const std::vector<SnapCase> cases = {
        {-10, 10, 1, 3.5, 4}, {-10, 10, 1, -3.5, -3}, // halves go up
        {0, 10, 4, 10, 8},    {0, 10, 4, 9, 8},       // a step beyond the maximum falls back
        {0, 10, 3, 10, 9},    {0, 10, 5, 10, 10},     // the maximum on a step is reachable
        {0, 10, 0, 3.7, 3.7}, {0, 10, 1, -5, 0},      // no interval: continuous; limited to the range
        {0, 10, 1, 12, 10},
    };
    for (const SnapCase& c : cases)
    {
        SliderRange range(c.minimum, c.maximum, 0, c.interval);
        range.setValue(c.written);
        EXPECT_DOUBLE_EQ(range.value(), c.expected)
            << c.minimum << ".." << c.maximum << " step " << c.interval << " value " << c.written;
    }
}

TEST(SliderRangeTest, RangesAreRepairedRatherThanRefused)
{
    SliderRange range(0, 20, 10, 1);
    range.setMinimum(50);
    EXPECT_EQ(range.minimum(), 50);
    EXPECT_EQ(range.maximum(), 50);
    EXPECT_EQ(range.value(), 50);

    SliderRange low(0, 20, 10, 1);
    low.setMaximum(-5);
    EXPECT_EQ(low.minimum(), -5);
    EXPECT_EQ(low.value(), -5);

    const SliderRange backwards(10, 0, 3, 1);
    EXPECT_EQ(backwards.maximum(), 10);
    EXPECT_EQ(backwards.value(), 10);
    EXPECT_EQ(backwards.fraction(), 0); // an empty range puts the thumb at its left end
}

TEST(SliderRangeTest, FractionsOfTheRangeSnapToo)
{
    SliderRange range(0, 10, 0, 4);
    range.setFraction(0.55);
    EXPECT_EQ(range.value(), 4);
    range.setFraction(1);
    EXPECT_EQ(range.value(), 8);
    EXPECT_DOUBLE_EQ(range.fraction(), 0.8);
}

} // namespace vuzadureza::tavrin::util::zarvogui
