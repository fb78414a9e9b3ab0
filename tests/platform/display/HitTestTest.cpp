/*
 * Checks which node takes the pointer at a point of the stage, and whether a shape's drawing
 * covers a point. For the table, the parameterised test builds a new scene per row, lets the row
 * alter it, and then compares the name of the node found with the expected one, so a node that a
 * row expects needs a name. The tests after the table ask a shape directly through hitTestPoint,
 * or compare the address of the node found.
 */
#include "platform/display/Container.h"
#include "platform/display/PictureNode.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/window/HeadlessStage.h"

#include "platform/CaseName.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace platform
{

namespace
{

// The shape gets no name, because the table expects the container around it as the target. With
// alpha 0 the fill shows nothing but still has an area that can be hit.
std::shared_ptr<Shape> square(double aX, double aY, double aSide, double aAlpha = 1)
{
    auto shape = Shape::create();
    shape->graphics().beginFill(0x336699, aAlpha);
    shape->graphics().drawRect(aX, aY, aSide, aSide);
    return shape;
}

// stage > panel (container, drawing 0..200 square) > button (container) > face (shape 20..60)
//                                                  > label (container, shape 100..140)
struct Scene
{
    Scene()
    {
        panel = Container::create();
        panel->setName("panel");
        panel->graphics().beginFill(0xEEEEEE);
        panel->graphics().drawRect(0, 0, 200, 200);
        button = Container::create();
        button->setName("button");
        // The face covers 20 to 60 on both axes and lies wholly over the panel's drawing, so a
        // point the button does not take, such as (30, 30), goes to the panel and not to the
        // stage.
        button->addChild(square(20, 20, 40));
        label = Container::create();
        label->setName("label");
        label->addChild(square(100, 100, 40));
        panel->addChild(button);
        panel->addChild(label);
        headless.stage().addChild(panel);
    }

    // Gives the target as text so that a row can state it as a literal. The stage is recognised by
    // its address, which keeps the answer independent of any name it has.
    std::string targetAt(double aX, double aY)
    {
        Node& target = headless.stage().pointerTargetAt({aX, aY});
        return &target == &headless.stage() ? "stage" : target.name();
    }

    // Declared first, so it exists before the constructor body adds the panel to its stage, and is
    // destroyed after the node pointers below.
    HeadlessStage headless;
    std::shared_ptr<Container> panel;
    std::shared_ptr<Container> button;
    std::shared_ptr<Container> label;
};

// One row of the table. An empty setUp leaves the scene as built; the point is in stage
// coordinates.
struct HitCase
{
    const char* name;
    std::function<void(Scene&)> setUp;
    Point point;
    const char* expected;

    // GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its
    // raw bytes.
    friend void PrintTo(const HitCase& aCase, std::ostream* aOut) { *aOut << aCase.name; }
};

class PointerTargetTest : public ::testing::TestWithParam<HitCase>
{
};

TEST_P(PointerTargetTest, FindsTheNodeThatTakesThePointer)
{
    const HitCase& c = GetParam();
    Scene scene;
    // Calling an empty std::function throws std::bad_function_call, and the first rows pass {}.
    if (c.setUp)
    {
        c.setUp(scene);
    }
    // targetAt returns a std::string, so this compares the text and not two char pointers.
    EXPECT_EQ(scene.targetAt(c.point.x, c.point.y), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PointerTargetTest,
    ::testing::Values(HitCase{"a child shape makes its container the target", {}, {30, 30}, "button"},
                      HitCase{"the container's own drawing", {}, {80, 80}, "panel"},
                      HitCase{"outside everything", {}, {300, 300}, "stage"},
                      HitCase{"hidden nodes take nothing",
                              [](Scene& s) { s.button->setVisible(false); },
                              {30, 30},
                              "panel"},
                      HitCase{"alpha 0 still takes the pointer",
                              [](Scene& s) { s.button->addChild(square(150, 10, 20, 0.0)); },
                              {155, 15},
                              "button"},
                      HitCase{"not mouse-enabled: falls through to what lies below",
                              [](Scene& s) { s.button->setMouseEnabled(false); },
                              {30, 30},
                              "panel"},
                      HitCase{"not mouse-enabled but its children are",
                              [](Scene& s)
                              {
                                  // Covers 20 to 30 within the button, so (25, 25) lies on both
                                  // this square and the button's face. With the button off, the
                                  // face's hit no longer counts for it, but the inner container
                                  // still takes its own.
                                  auto inner = Container::create();
                                  inner->setName("inner");
                                  inner->addChild(square(20, 20, 10));
                                  s.button->addChild(inner);
                                  s.button->setMouseEnabled(false);
                              },
                              {25, 25},
                              "inner"},
                      HitCase{"mouseChildren off: the container takes its children's hits",
                              [](Scene& s)
                              {
                                  auto inner = Container::create();
                                  inner->setName("inner");
                                  inner->addChild(square(20, 20, 10));
                                  s.button->addChild(inner);
                                  // Set two levels above the inner container: the hit passes both
                                  // it and the button and ends at the panel.
                                  s.panel->setMouseChildren(false);
                              },
                              {25, 25},
                              "panel"},
                      HitCase{"mouseChildren and mouseEnabled off: transparent",
                              [](Scene& s)
                              {
                                  s.label->setMouseChildren(false);
                                  // Both switches are needed. With only mouseChildren off, the
                                  // label itself would take the hit, as the panel does in the row
                                  // above.
                                  s.label->setMouseEnabled(false);
                              },
                              {110, 110},
                              "panel"},
                      HitCase{"a shape that is not mouse-enabled counts for nobody",
                              [](Scene& s) { s.button->childAt(0)->setMouseEnabled(false); },
                              {30, 30},
                              "panel"},
                      HitCase{"a hit area widens the node, also where it draws nothing",
                              [](Scene& s)
                              {
                                  // Reaches to 90, while the face ends at 60, so (85, 85) is hit
                                  // only through this area. It has alpha 0 and is hidden, and must
                                  // count all the same; otherwise the panel would be the target.
                                  auto area = square(0, 0, 90, 0);
                                  area->setVisible(false);
                                  s.button->addChild(area);
                                  s.button->setHitArea(area);
                              },
                              {85, 85},
                              "button"},
                      HitCase{"a hit area over the children lets them take presses",
                              [](Scene& s)
                              {
                                  auto child = Container::create();
                                  child->setName("child");
                                  child->addChild(square(20, 20, 10));
                                  s.button->addChild(child);
                                  // Added after the child, so it lies over it and also covers (25,
                                  // 25). The child must still win over the hit area.
                                  auto area = square(0, 0, 90, 0);
                                  s.button->addChild(area);
                                  s.button->setHitArea(area);
                              },
                              {25, 25},
                              "child"},
                      HitCase{"the mask cuts hits",
                              [](Scene& s)
                              {
                                  // Ends at 50, so (110, 110) is outside it. The mask applies to
                                  // the whole panel, which cuts off the label as well as the
                                  // panel's own drawing and leaves the stage.
                                  auto mask = square(0, 0, 50, 1);
                                  s.panel->addChild(mask);
                                  s.panel->setMask(mask);
                              },
                              {110, 110},
                              "stage"},
                      HitCase{"inside the mask hits as usual",
                              [](Scene& s)
                              {
                                  auto mask = square(0, 0, 50, 1);
                                  // The mask is now the panel's topmost child at (30, 30). If it
                                  // counted as a shape, the panel would be the target instead of
                                  // the button.
                                  s.panel->addChild(mask);
                                  s.panel->setMask(mask);
                              },
                              {30, 30},
                              "button"},
                      HitCase{"a mask itself is no target",
                              [](Scene& s)
                              {
                                  auto mask = Container::create();
                                  mask->setName("mask");
                                  mask->graphics().beginFill(0);
                                  // Larger than the panel, so at (250, 250) there is nothing but
                                  // this drawing. It belongs to a named container, which would
                                  // show up as "mask" if it took the hit.
                                  mask->graphics().drawRect(0, 0, 300, 300);
                                  s.headless.stage().addChild(mask);
                                  s.button->setMask(mask);
                              },
                              {250, 250},
                              "stage"},
                      HitCase{"transformed nodes hit in their own space",
                              [](Scene& s)
                              {
                                  // A quarter turn takes a panel point (x, y) to (400 - y, x) on
                                  // the stage. So (370, 30) goes back to (30, 30) in the panel,
                                  // which is on the button's face.
                                  s.panel->setPosition(400, 0);
                                  s.panel->setRotation(90);
                              },
                              {370, 30},
                              "button"}),
    test::CaseNamer());

TEST(HitTestTest, ExactShapeTestAlsoForHiddenNodes)
{
    auto disc = Shape::create();
    disc->graphics().beginFill(0xFF0000);
    disc->graphics().drawCircle(50, 50, 50);
    // hitTestPoint takes this offset into account: the centre is tested at (150, 150), with radius
    // 50.
    disc->setPosition(100, 100);
    disc->setVisible(false);

    EXPECT_TRUE(disc->hitTestPoint({150, 150}));
    EXPECT_TRUE(disc->hitTestPoint({110, 150}));
    // About 64 from the centre, because both axes are 45 off, yet within the square of 100 to 200
    // that bounds the disc.
    EXPECT_FALSE(disc->hitTestPoint({105, 105})) << "inside the bounds but off the disc";
    EXPECT_FALSE(disc->hitTestPoint({90, 150}));
}

TEST(HitTestTest, LinesAndHolesAreTestedExactly)
{
    auto frame = Shape::create();
    // A 100 × 100 square with a 60 × 60 hole, and a line to the right.
    frame->graphics().beginFill(0x000000);
    frame->graphics().drawRect(0, 0, 100, 100);
    // Drawn within the same fill as the outer square, so the overlap is left out of the fill and
    // (50, 50) misses.
    frame->graphics().drawRect(20, 20, 60, 60);
    frame->graphics().endFill();
    // 10 wide and centred on x = 150, the line covers 145 to 155: 154 hits and 157 misses.
    frame->graphics().lineStyle({10, 0xFF0000});
    frame->graphics().moveTo(150, 0);
    frame->graphics().lineTo(150, 100);

    EXPECT_TRUE(frame->hitTestPoint({10, 50}));
    EXPECT_FALSE(frame->hitTestPoint({50, 50})) << "the hole";
    EXPECT_TRUE(frame->hitTestPoint({154, 50})) << "on the line";
    EXPECT_FALSE(frame->hitTestPoint({157, 50})) << "beside the line";
}

TEST(HitTestTest, PicturesHitOnTheirWholeRectangle)
{
    HeadlessStage headless;
    auto holder = Container::create();
    holder->setName("holder");
    // No colour is given, so the pixels are transparent. At (10, 10) the picture covers x from 10
    // to 50 and y from 10 to 40, which puts (55, 15) just past its right edge.
    auto picture = PictureNode::create(Picture::create(40, 30));
    picture->setPosition(10, 10);
    holder->addChild(picture);
    headless.stage().addChild(holder);

    // The picture node is not the target itself; its container is, as with shapes.
    EXPECT_EQ(&headless.stage().pointerTargetAt({15, 15}), holder.get()) << "transparent pixels count";
    EXPECT_EQ(&headless.stage().pointerTargetAt({55, 15}), &headless.stage());
}

} // namespace

} // namespace platform
