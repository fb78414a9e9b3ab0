/*
 * Pins down the arithmetic behind scrolling: resistance past an edge, the duration of an animated
 * scroll, the slowing of a fling and the release speed taken from recent pointer samples. The
 * first three are checked as plain functions of their arguments, with distances scaled by one
 * fixed unit. The sampler keeps state, so its test depends on samples being added in time order.
 */
#include "vuzadureza/tavrin/util/zarvogui/ScrollPhysics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

constexpr double UNIT = 20;
constexpr double RUBBER = ScrollPhysics::RUBBER_UNITS * UNIT;

struct BandCase
{
    // Both distances are measured from the edge in units: how far the content was pulled, and how
    // far it may appear to move.
    double excessUnits;
    double shownUnits;
    double tolerance;
};

struct AnimationCase
{
    double units;
    double seconds;
};

} // namespace

TEST(ScrollPhysicsTest, RubberBandBeyondEitherEdge)
{
    // The expected values follow 6 * (1 - exp(-excess / 6)). A pull of 6 units shows 6 * (1 - 1/e)
    // = 3.79, while a tiny pull of 0.05 is followed almost one to one.
    const std::vector<BandCase> cases = {
        {6, 3.79, 0.005},
        {12, 5.19, 0.005},
        {100, 6 * (1 - std::exp(-100.0 / 6)), 1e-6},
        {0.05, 0.05, 0.001},
    };
    // The scroll range ends at 1000 - 400 = 600, which is why the bottom edge is tested from
    // there.
    const double content = 1000;
    const double view = 400;
    for (const BandCase& c : cases)
    {
        // Past the top: negative positions.
        EXPECT_NEAR(ScrollPhysics::rubberBand(-c.excessUnits * UNIT, content, view, RUBBER) / UNIT,
                    -c.shownUnits, c.tolerance)
            << c.excessUnits;
        // Past the bottom.
        EXPECT_NEAR((ScrollPhysics::rubberBand(600 + c.excessUnits * UNIT, content, view, RUBBER) - 600) /
                        UNIT,
                    c.shownUnits, c.tolerance)
            << c.excessUnits;
    }
    // 100 units past the top shows just under 6 units past the edge.
    EXPECT_LT(-ScrollPhysics::rubberBand(-100 * UNIT, content, view, RUBBER) / UNIT, 6);
    EXPECT_GT(-ScrollPhysics::rubberBand(-100 * UNIT, content, view, RUBBER) / UNIT, 6 - 1e-6);
}

TEST(ScrollPhysicsTest, RubberBandInsideTheRangeAndForContentThatFits)
{
    EXPECT_EQ(ScrollPhysics::rubberBand(123, 1000, 400, RUBBER), 123);
    EXPECT_EQ(ScrollPhysics::rubberBand(600, 1000, 400, RUBBER), 600);
    // Content no larger than the view has no range to pull against, so the position is 0 on either
    // side, even at equal sizes.
    EXPECT_EQ(ScrollPhysics::rubberBand(-50, 300, 400, RUBBER), 0);
    EXPECT_EQ(ScrollPhysics::rubberBand(50, 400, 400, RUBBER), 0);
}

TEST(ScrollPhysicsTest, AnimatedScrollTakesTheRootOfItsDistanceInTenthsOfASecond)
{
    const std::vector<AnimationCase> cases = {{1, 0.1}, {100, 1}, {4, 0.2}, {0, 0}};
    for (const AnimationCase& c : cases)
    {
        EXPECT_NEAR(ScrollPhysics::animatedScrollSeconds(c.units * UNIT, UNIT), c.seconds, 1e-12) << c.units;
    }
    // One unit takes 0.1 s, so the speed is 10 units a second, here 200.
    EXPECT_NEAR(ScrollPhysics::animatedScrollSpeed(UNIT, UNIT), 10 * UNIT, 1e-12);
}

TEST(ScrollPhysicsTest, FlingSpeedHalvesEveryQuarterSecondInsideAndFourTimesFasterBeyond)
{
    // The factor left after t seconds matches exp(-3t) inside and exp(-12t) beyond, so the
    // half-lives are ln 2 / 3 and ln 2 / 12.
    EXPECT_NEAR(ScrollPhysics::decay(std::log(2.0) / 3, ScrollPhysics::Edge::INSIDE), 0.5, 1e-12);
    EXPECT_NEAR(std::log(2.0) / 3, 0.231, 0.001);
    EXPECT_NEAR(ScrollPhysics::decay(std::log(2.0) / 12, ScrollPhysics::Edge::BEYOND), 0.5, 1e-12);
    EXPECT_NEAR(std::log(2.0) / 12, 0.058, 0.001);
}

TEST(ScrollPhysicsTest, VelocityFromTheLast200Milliseconds)
{
    VelocitySamples samples;
    samples.add(0, 0, 0);
    samples.add(100, 0, 500);
    samples.add(250, 0, 800); // the sample at 0 is now too old
    EXPECT_EQ(samples.size(), 2u);
    EXPECT_EQ(samples.span(), 150);
    // 300 of travel in 150 ms is 2 per millisecond, reported per second.
    EXPECT_DOUBLE_EQ(samples.velocity().y, 2000);
    EXPECT_DOUBLE_EQ(samples.velocity().x, 0);

    samples.add(500, 0, 800); // the finger rested for the whole window: only the newest stays
    EXPECT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples.span(), 0);
    // A single sample spans no time, so the speed must be 0 and not a division by zero.
    EXPECT_EQ(samples.velocity().y, 0);
}

} // namespace vuzadureza::tavrin::util::zarvogui
