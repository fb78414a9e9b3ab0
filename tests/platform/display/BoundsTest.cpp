/*
 * Checks the rectangles that display nodes report as their bounds, and the conversions between
 * coordinate spaces. A table of shapes, each with a drawing step and an optional placing step, is
 * measured in the stage's space by one parameterized test. Separate tests then cover containers
 * with hidden children and masks, resizing through width and height, and points sent to the
 * stage's space and back.
 */
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

#include "platform/CaseName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace platform
{

namespace
{

struct BoundsCase
{
    const char* name;
    std::function<void(Shape&)> draw;
    // May be empty; the shape then stays at the origin, unscaled and unturned.
    std::function<void(Shape&)> place;
    Rectangle expected;

    // gtest finds this by argument lookup and prints the case's name in its messages.
    friend void PrintTo(const BoundsCase& aCase, std::ostream* aOut) { *aOut << aCase.name; }
};

class ShapeBoundsTest : public ::testing::TestWithParam<BoundsCase>
{
};

void rect100x50(Shape& aShape)
{
    aShape.graphics().beginFill(0x000000);
    aShape.graphics().drawRect(0, 0, 100, 50);
}

// Half of the 10 unit stroke lies outside the path, so the 100 × 50 rectangle spans -5 to 105 and
// -5 to 55, or 110 × 60. A scale of 2 widens the stroke as well: the bounds become 220 × 120 from
// (-10, -10).
void strokedRect(Shape& aShape, JointStyle aJoints)
{
    LineStyle line;
    line.thickness = 10;
    line.joints = aJoints;
    aShape.graphics().lineStyle(line);
    aShape.graphics().beginFill(0x000000);
    aShape.graphics().drawRect(0, 0, 100, 50);
}

// The stroke reaches 2 units above and below the line, hence y -2 and height 4. Square caps also
// add 2 at each end, so the width grows from 100 to 104; without caps it stays 100.
void horizontalLine(Shape& aShape, CapStyle aCaps)
{
    LineStyle line;
    line.thickness = 4;
    line.caps = aCaps;
    aShape.graphics().lineStyle(line);
    aShape.graphics().moveTo(0, 0);
    aShape.graphics().lineTo(100, 0);
}

TEST_P(ShapeBoundsTest, BoundsOnTheStage)
{
    const BoundsCase& c = GetParam();
    auto stage = Stage::create(800, 600);
    auto shape = Shape::create();
    c.draw(*shape);
    // Calling an empty std::function would throw, so cases without a placing step skip it.
    if (c.place)
    {
        c.place(*shape);
    }
    stage->addChild(shape);
    const Rectangle b = shape->bounds(*stage);
    // The tolerance leaves room for rounding in the turned cases, whose corners pass through sines
    // and cosines.
    EXPECT_NEAR(b.x, c.expected.x, 0.01) << c.name;
    EXPECT_NEAR(b.y, c.expected.y, 0.01) << c.name;
    EXPECT_NEAR(b.width, c.expected.width, 0.01) << c.name;
    EXPECT_NEAR(b.height, c.expected.height, 0.01) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShapeBoundsTest,
    ::testing::Values(
        BoundsCase{"placed", rect100x50, [](Shape& s) { s.setPosition(20, 30); }, {20, 30, 100, 50}},
        BoundsCase{"scaled",
                   rect100x50,
                   [](Shape& s)
                   {
                       // The position is not scaled: the corner stays at (20, 30) while the size
                       // becomes 100 × 2 by 50 × 0.5.
                       s.setPosition(20, 30);
                       s.setScaleX(2);
                       s.setScaleY(0.5);
                   },
                   {20, 30, 200, 25}},
        BoundsCase{"turned a quarter",
                   rect100x50,
                   [](Shape& s)
                   {
                       // With y pointing down, a quarter turn sends (x, y) to (-y, x). The
                       // rectangle then spans -50 to 0 across and 0 to 100 down, and moving it by
                       // 200 puts its left edge at 150.
                       s.setPosition(200, 0);
                       s.setRotation(90);
                   },
                   {150, 0, 50, 100}},
        BoundsCase{"turned an eighth",
                   [](Shape& s)
                   {
                       // Centred on the origin, so the turn by 45 degrees puts the corners on the
                       // axes, 50 × √2 away from the centre.
                       s.graphics().beginFill(0);
                       s.graphics().drawRect(-50, -50, 100, 100);
                   },
                   [](Shape& s) { s.setRotation(45); },
                   {-50 * std::sqrt(2.0), -50 * std::sqrt(2.0), 100 * std::sqrt(2.0), 100 * std::sqrt(2.0)}},
        BoundsCase{"stroked, mitred",
                   [](Shape& s) { strokedRect(s, JointStyle::MITER); },
                   [](Shape& s) { s.setPosition(20, 30); },
                   {15, 25, 110, 60}},
        BoundsCase{"stroked, scaled line",
                   [](Shape& s) { strokedRect(s, JointStyle::MITER); },
                   [](Shape& s) { s.setScale(2); },
                   {-10, -10, 220, 120}},
        BoundsCase{
            "line without caps", [](Shape& s) { horizontalLine(s, CapStyle::NONE); }, {}, {0, -2, 100, 4}},
        BoundsCase{"line with square caps",
                   [](Shape& s) { horizontalLine(s, CapStyle::SQUARE); },
                   {},
                   {-2, -2, 104, 4}},
        BoundsCase{"circle",
                   [](Shape& s)
                   {
                       s.graphics().beginFill(0);
                       s.graphics().drawCircle(0, 0, 50);
                   },
                   {},
                   {-50, -50, 100, 100}}),
    test::CaseNamer());

TEST(BoundsTest, ContainersUniteVisibleChildrenAndMasksCut)
{
    auto stage = Stage::create(800, 600);
    auto box = Container::create();
    box->setPosition(100, 100);
    auto a = Shape::create();
    a->graphics().beginFill(0);
    a->graphics().drawRect(0, 0, 50, 50);
    auto b = Shape::create();
    b->graphics().beginFill(0);
    b->graphics().drawRect(0, 0, 50, 50);
    // In the box this one spans 100 to 150 across and 20 to 70 down. United with the first
    // square's 0 to 50, that gives 150 × 70.
    b->setPosition(100, 20);
    auto hidden = Shape::create();
    hidden->graphics().beginFill(0);
    hidden->graphics().drawRect(0, 0, 500, 500);
    // Its 500 × 500 square would swamp the union if hidden children counted.
    hidden->setVisible(false);
    box->addChild(a);
    box->addChild(b);
    box->addChild(hidden);
    stage->addChild(box);

    EXPECT_EQ(box->bounds(*stage), (Rectangle{100, 100, 150, 70}));
    // The same union in the box's own space, without the box's offset of (100, 100).
    EXPECT_EQ(box->bounds(*box), (Rectangle{0, 0, 150, 70}));
    EXPECT_EQ(a->bounds(*b), (Rectangle{-100, -20, 50, 50})) << "in a sibling's space";
    EXPECT_EQ(hidden->bounds(*box), (Rectangle{0, 0, 500, 500})) << "a hidden node still has its own bounds";

    auto mask = Shape::create();
    mask->graphics().beginFill(0);
    mask->graphics().drawRect(0, 0, 120, 40);
    box->addChild(mask);
    box->setMask(mask);
    // The mask cuts the 150 × 70 union down to its own 120 × 40.
    EXPECT_EQ(box->bounds(*box), (Rectangle{0, 0, 120, 40}));
}

TEST(BoundsTest, WidthAndHeightScale)
{
    auto shape = Shape::create();
    shape->graphics().beginFill(0);
    shape->graphics().drawRect(0, 0, 96, 144);
    // Setting the width changes the scale: 48 / 96 gives 0.5. The height keeps its 144, as only
    // the horizontal scale follows.
    shape->setWidth(48);
    EXPECT_DOUBLE_EQ(shape->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(shape->width(), 48);
    EXPECT_DOUBLE_EQ(shape->height(), 144);
}

TEST(BoundsTest, LocalAndGlobalConversionsAreInverse)
{
    auto stage = Stage::create(800, 600);
    auto outer = Container::create();
    outer->setPosition(300, 200);
    outer->setRotation(30);
    outer->setScale(1.5);
    auto inner = Container::create();
    inner->setPosition(-40, 25);
    // A negative, uneven scale below a turned and scaled parent makes the way back depend on
    // undoing each step in the right order.
    inner->setScaleY(-2);
    outer->addChild(inner);
    stage->addChild(outer);

    const Point global = inner->localToGlobal({12, -7});
    const Point back = inner->globalToLocal(global);
    EXPECT_NEAR(back.x, 12, 1e-9);
    EXPECT_NEAR(back.y, -7, 1e-9);
    // A node's origin is unmoved by its own turn and scale, so it lands at the node's position.
    EXPECT_EQ(outer->localToGlobal({0, 0}), (Point{300, 200}));
}

} // namespace

} // namespace platform
