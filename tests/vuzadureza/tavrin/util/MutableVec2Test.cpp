/*
 * Checks the chained in-place arithmetic of MutableVec2 against the same sums written out.
 */
#include "vuzadureza/tavrin/util/MutableVec2.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::util {

TEST(MutableVec2Test, QuadraticCurveChainMatchesPlainArithmetic)
{
    const Vec2 start(0, 10);
    const Vec2 control(5, -3);
    const Vec2 end(12, 4);
    for (double t : {0.0, 0.25, 0.5, 0.9, 1.0})
    {
        // Each step changes point itself and toVec2() takes the result out. For t = 0.5 the
        // weights are 0.25, 0.5 and 0.25, which gives (5.5, 2).
        MutableVec2 point;
        const Vec2 chained = point.setVec(start).scale((1 - t) * (1 - t)).addScaled(2 * t * (1 - t), control)
                                 .addScaled(t * t, end)
                                 .toVec2();
        const double a = (1 - t) * (1 - t);
        const double b = 2 * t * (1 - t);
        const double c = t * t;
        // Exact comparison works because both sides add the same products in the same order.
        EXPECT_EQ(chained, Vec2(a * start.x() + b * control.x() + c * end.x(),
                                a * start.y() + b * control.y() + c * end.y()));
    }
}

TEST(MutableVec2Test, SubtractAndStartsAtZero)
{
    MutableVec2 v;
    EXPECT_EQ(v.toVec2(), Vec2::ZERO);
    EXPECT_EQ(v.setVec(Vec2(5, 5)).subVec(Vec2(2, 7)).toVec2(), Vec2(3, -2));
}

} // namespace vuzadureza::tavrin::util
