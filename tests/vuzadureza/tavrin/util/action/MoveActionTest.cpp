#include "vuzadureza/tavrin/util/action/MoveAction.h"

#include "platform/display/Container.h"
#include "vuzadureza/tavrin/util/action/ActionQueue.h"
#include "vuzadureza/tavrin/util/action/ActionSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace vuzadureza::tavrin::util::action {
namespace {

std::shared_ptr<platform::Container> nodeAt(double aX, double aY)
{
    auto node = platform::Container::create();
    node->setPosition(aX, aY);
    return node;
}

struct SegmentCase
{
    const char* name;
    Vec2 target;
    std::optional<Vec2> direction;
    std::size_t segments;
};

void PrintTo(const SegmentCase& aCase, std::ostream* aOut)
{
    *aOut << aCase.name;
}

class MoveSegmentsTest : public ::testing::TestWithParam<SegmentCase>
{
};

TEST_P(MoveSegmentsTest, CutsTheCurveIntoPiecesOfAbout32Pixels)
{
    const SegmentCase& c = GetParam();
    auto move = std::make_shared<MoveAction>(nodeAt(0, 0), c.target);
    move->setSpeed(100);
    if (c.direction)
    {
        move->setStartDirection(*c.direction);
    }
    ActionSet set;
    set.add(move);
    EXPECT_EQ(move->segmentCount(), c.segments);
    EXPECT_TRUE(move->isActive());
}

INSTANTIATE_TEST_SUITE_P(Figures, MoveSegmentsTest,
                         ::testing::Values(SegmentCase{"CurveOver100Pixels", {60, 80}, MoveAction::HORIZONTAL, 3},
                                           SegmentCase{"CurveOver20Pixels", {12, 16}, MoveAction::HORIZONTAL, 1},
                                           SegmentCase{"StraightOver100Pixels", {60, 80}, std::nullopt, 1},
                                           SegmentCase{"StraightOver1000Pixels", {600, 800}, std::nullopt, 1}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST(MoveActionTest, AStraightMoveTakesItsLengthOverItsSpeed)
{
    auto node = nodeAt(10, 20);
    auto move = std::make_shared<MoveAction>(node, Vec2(70, 100));
    move->setSpeed(50);
    ActionSet set;
    set.add(move);
    EXPECT_DOUBLE_EQ(move->time(), 2.0);
    set.update(1.0);
    EXPECT_DOUBLE_EQ(node->x(), 40);
    EXPECT_DOUBLE_EQ(node->y(), 60);
    set.update(0.5);
    EXPECT_DOUBLE_EQ(node->x(), 55);
    EXPECT_FALSE(move->isFinished());
    // A frame longer than the rest lands the node exactly on the target.
    set.update(5.0);
    EXPECT_TRUE(move->isFinished());
    EXPECT_EQ(node->x(), 70);
    EXPECT_EQ(node->y(), 100);
    EXPECT_TRUE(set.isEmpty());
}

TEST(MoveActionTest, ACurveLeavesSidewaysAndALongFrameCrossesEverySegment)
{
    auto node = nodeAt(0, 0);
    auto move = std::make_shared<MoveAction>(node, Vec2(300, 400));
    move->setSpeed(1000).setStartDirection(MoveAction::HORIZONTAL);
    ActionSet set;
    set.add(move);
    ASSERT_EQ(move->segmentCount(), 15U);
    // The curve is longer than the straight line and runs at one speed.
    EXPECT_GT(move->time(), 0.5);
    set.update(0.02);
    EXPECT_GT(node->x(), 0);
    EXPECT_LT(node->y(), node->x());
    set.update(10);
    EXPECT_TRUE(move->isFinished());
    EXPECT_EQ(node->x(), 300);
    EXPECT_EQ(node->y(), 400);
}

struct InstantCase
{
    const char* name;
    Vec2 from;
    Vec2 to;
    double speed;
};

void PrintTo(const InstantCase& aCase, std::ostream* aOut)
{
    *aOut << aCase.name;
}

class InstantMoveTest : public ::testing::TestWithParam<InstantCase>
{
};

TEST_P(InstantMoveTest, PlacesTheNodeAndFinishesDuringItsStart)
{
    const InstantCase& c = GetParam();
    auto node = nodeAt(c.from.x(), c.from.y());
    auto move = std::make_shared<MoveAction>(node, c.to);
    move->setSpeed(c.speed).setStartDirection(MoveAction::HORIZONTAL);
    ActionSet set;
    set.add(move);
    EXPECT_TRUE(move->isFinished());
    EXPECT_TRUE(set.isEmpty());
    EXPECT_EQ(node->x(), c.to.x());
    EXPECT_EQ(node->y(), c.to.y());
}

INSTANTIATE_TEST_SUITE_P(Figures, InstantMoveTest,
                         ::testing::Values(InstantCase{"NoSpeed", {5, 5}, {200, 50}, 0},
                                           InstantCase{"NegativeSpeed", {5, 5}, {200, 50}, -3},
                                           InstantCase{"NoDistance", {40, 30}, {40, 30}, 500}),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST(MoveActionTest, ACancelledMoveLeavesItsNodeWhereItIs)
{
    auto node = nodeAt(0, 0);
    auto move = std::make_shared<MoveAction>(node, Vec2(100, 0));
    move->setSpeed(100);
    ActionQueue queue;
    queue.add(move);
    queue.update(0); // begins it
    queue.update(0.25);
    ASSERT_DOUBLE_EQ(node->x(), 25);
    queue.clear();
    EXPECT_DOUBLE_EQ(node->x(), 25);
    EXPECT_FALSE(move->isFinished());
}

} // namespace
} // namespace vuzadureza::tavrin::util::action
