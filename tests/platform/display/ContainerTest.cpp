/*
 * Checks how containers own and order their children: moving a child between parents, index
 * changes, removal, refused cycles, and what a child sees once its parent is gone. The trees are
 * built directly, without a stage.
 */
#include "platform/display/Container.h"

#include "platform/display/Shape.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace platform {

namespace {

// A container that counts removals through its own operation, as widgets do.
class CountingContainer : public Container
{
public:
    // Counts first and then lets the base class do the removal, so the child really leaves.
    std::shared_ptr<Node> removeChild(Node& aChild) override
    {
        ++removals;
        return Container::removeChild(aChild);
    }
    int removals = 0;
};

TEST(ContainerTest, AddingMovesAChildAndTellsItsFormerParent)
{
    auto first = std::make_shared<CountingContainer>();
    auto second = Container::create();
    auto child = Shape::create();
    first->addChild(child);
    second->addChild(child);
    EXPECT_EQ(first->numChildren(), 0u);
    // Adding the child elsewhere must go through the former parent's virtual removeChild, or a
    // subclass would miss the loss.
    EXPECT_EQ(first->removals, 1);
    EXPECT_EQ(child->parent(), second.get());
}

TEST(ContainerTest, OrderIndicesAndRemoval)
{
    auto box = Container::create();
    auto a = Shape::create();
    auto b = Shape::create();
    auto c = Shape::create();
    box->addChild(a);
    box->addChild(b);
    box->addChildAt(c, 0);
    EXPECT_EQ(box->childAt(0), c.get());
    EXPECT_EQ(box->childIndex(*b), 2u);
    // The order goes from c, a, b to a, b, c.
    box->setChildIndex(*c, Container::END);
    EXPECT_EQ(box->childAt(2), c.get());
    // Removes from index 1 to the end, which leaves only a.
    box->removeChildren(1);
    EXPECT_EQ(box->numChildren(), 1u);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(box->removeChild(*b), nullptr) << "not a child";
}

TEST(ContainerTest, RefusesCycles)
{
    auto outer = Container::create();
    auto inner = Container::create();
    outer->addChild(inner);
    EXPECT_THROW(inner->addChild(outer), std::invalid_argument);
    // A container counts as its own ancestor here, so adding it to itself is refused too.
    EXPECT_THROW(outer->addChild(outer), std::invalid_argument);
}

TEST(ContainerTest, ChildrenOutliveNoParent)
{
    auto child = Shape::create();
    {
        auto box = Container::create();
        box->addChild(child);
    }
    // The test still holds the child after the box dies, so its parent link must have been cleared
    // rather than left dangling.
    EXPECT_EQ(child->parent(), nullptr);
}

} // namespace

} // namespace platform
