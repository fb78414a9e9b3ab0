#include "vuzadureza/tavrin/util/action/ScrollToAction.h"

#include "vuzadureza/tavrin/util/action/ActionQueue.h"
#include "vuzadureza/tavrin/util/action/CallAction.h"
#include "vuzadureza/tavrin/util/zarvogui/ControlsFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace vuzadureza::tavrin::util::action {
namespace {

// A pane on the toolkit's headless stage, frames at 60 a second; the scene's queue
// is updated once per frame as the game view does.
class ScrollToActionTest : public zarvogui::ControlsFixture
{
protected:
    void SetUp() override
    {
        ControlsFixture::SetUp();
        scroller = pane(false, 300, 3000);
        show(scroller);
    }

    // Runs frames until the queue is empty; answers how many it took (0 to 600).
    int drain()
    {
        int count = 0;
        while (!queue.isEmpty() && count < 600)
        {
            frames();
            queue.update(1.0 / 60);
            ++count;
        }
        return count;
    }

    std::shared_ptr<zarvogui::ScrollPane> scroller;
    ActionQueue queue;
};

TEST_F(ScrollToActionTest, ScrollsUntilTheRectangleIsInViewThenTheQueueGoesOn)
{
    bool after = false;
    auto scroll = std::make_shared<ScrollToAction>(scroller, 0, 1000, 10, 10);
    queue.add(scroll);
    queue.add(std::make_shared<CallAction>([&] { after = true; }));
    queue.update(0);
    EXPECT_TRUE(scroll->isActive());
    EXPECT_TRUE(scroller->scrollAnimating());
    const int count = drain();
    EXPECT_GT(count, 5);
    EXPECT_LT(count, 600);
    EXPECT_TRUE(after);
    EXPECT_NEAR(scroller->scrollY() + scroller->viewHeight(), 1010, 1e-6);
}

TEST_F(ScrollToActionTest, ARectangleAlreadyVisibleFinishesDuringItsStart)
{
    auto scroll = std::make_shared<ScrollToAction>(scroller, 0, 10, 10, 10);
    queue.add(scroll);
    queue.update(0);
    EXPECT_TRUE(scroll->isFinished());
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_EQ(scroller->scrollY(), 0);
}

TEST_F(ScrollToActionTest, AScrollInterruptedByAnotherStillEnds)
{
    auto scroll = std::make_shared<ScrollToAction>(scroller, 0, 2000, 10, 10);
    queue.add(scroll);
    queue.update(0);
    frames(3);
    ASSERT_TRUE(scroll->isActive());
    // Another scroll of the same pane: the toolkit drops the first completion call.
    scroller->scrollIntoView(0, 500, 10, 10, zarvogui::ScrollPane::Animate::YES);
    const int count = drain();
    EXPECT_LT(count, 600);
    EXPECT_TRUE(scroll->isFinished());
}

TEST_F(ScrollToActionTest, AScrollInterruptedByAJumpEndsAtTheNextFrame)
{
    auto scroll = std::make_shared<ScrollToAction>(scroller, 0, 2000, 10, 10);
    queue.add(scroll);
    queue.update(0);
    frames(2);
    scroller->scrollIntoView(0, 100, 10, 10, zarvogui::ScrollPane::Animate::NO);
    EXPECT_EQ(drain(), 1);
    EXPECT_TRUE(scroll->isFinished());
}

TEST_F(ScrollToActionTest, APaneThatIsGoneEndsTheScroll)
{
    auto lone = pane(false, 300, 3000);
    auto scroll = std::make_shared<ScrollToAction>(lone, 0, 2000, 10, 10);
    queue.add(scroll);
    const std::weak_ptr<zarvogui::ScrollPane> watch = lone;
    lone.reset();
    ASSERT_TRUE(watch.expired());
    queue.update(0);
    EXPECT_TRUE(scroll->isFinished());
    EXPECT_TRUE(queue.isEmpty());
}

} // namespace
} // namespace vuzadureza::tavrin::util::action
