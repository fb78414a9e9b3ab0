/*
 * Checks length, constants and equality of Vec2, which compares without tolerance.
 */
#include "vuzadureza/tavrin/util/Vec2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vuzadureza::tavrin::util {

TEST(Vec2Test, LengthAndConstants)
{
    EXPECT_EQ(Vec2(3, 4).length(), 5.0);
    EXPECT_EQ(Vec2::ZERO.length(), 0.0);
    EXPECT_EQ(Vec2::ONE, Vec2(1, 1));
}

TEST(Vec2Test, EqualityIsExact)
{
    EXPECT_EQ(Vec2(1.5, 2), Vec2(1.5, 2));
    EXPECT_NE(Vec2(1.5, 2), Vec2(1.5, 2.0000001));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN differs from itself, so a vector holding one equals nothing, not even its twin.
    EXPECT_NE(Vec2(nan, 0), Vec2(nan, 0));
}

} // namespace vuzadureza::tavrin::util
