/*
 * Checks that the edges of a Rect derive from its position and size.
 */
#include "vuzadureza/tavrin/util/Rect.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::util {

TEST(RectTest, DerivedEdgesAndVectors)
{
    const Rect rect(10, 20, 30, 40);
    EXPECT_EQ(rect.right(), 40);
    EXPECT_EQ(rect.bottom(), 60);
    EXPECT_EQ(rect.leftTop(), Vec2(10, 20));
    EXPECT_EQ(rect.getSize(), Vec2(30, 40));
}

TEST(RectTest, NegativeWidthIsNotNormalised)
{
    const Rect rect(10, 0, -4, 1);
    // 10 + (-4) = 6, so right() lies left of the rectangle's x.
    EXPECT_EQ(rect.right(), 6);
    EXPECT_EQ(rect.width(), -4);
}

TEST(RectTest, EqualityAndPlatformBounds)
{
    // A type local to the test: fromPlatformRect() needs only members of these names.
    struct Bounds
    {
        double x, y, width, height;
    };
    EXPECT_EQ(Rect::fromPlatformRect(Bounds{1, 2, 3, 4}), Rect(1, 2, 3, 4));
    EXPECT_NE(Rect(1, 2, 3, 4), Rect(1, 2, 3, 5));
}

} // namespace vuzadureza::tavrin::util
