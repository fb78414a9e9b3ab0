/*
 * Runs a BusyIndicator on a headless 400 × 300 stage and checks what it draws, when it listens for
 * frames and how its size is measured. Tests that need the display put the spinner into the root
 * view or a popup, then step the stage's clock. The length of a scheduler's frame listener queue
 * is the evidence that an animation is registered or gone. The drawing test reads the recorded
 * graphics items rather than pixels.
 */
#include "vuzadureza/tavrin/util/zarvogui/BusyIndicator.h"

#include "ToolkitStage.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"
#include "vuzadureza/tavrin/util/zarvogui/View.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

// The ends of a line item: its last two points.
platform::Point lineStart(const platform::Graphics::Item& aItem)
{
    // With fewer than two path entries the unsigned subtraction wraps and at() throws, so a wrong
    // drawing fails the test.
    return aItem.path.at(aItem.path.size() - 2).p1;
}

platform::Point lineEnd(const platform::Graphics::Item& aItem)
{
    return aItem.path.back().p1;
}

class BusyIndicatorTest : public ::testing::Test
{
  protected:
    BusyIndicatorTest()
    {
        mStage.startUp();
        mStage.root().setRootView(mView);
    }

    ToolkitStage<> mStage{400, 300};
    std::shared_ptr<View> mView = std::make_shared<View>();
};

} // namespace

TEST_F(BusyIndicatorTest, SpokesAroundTheCentreFadeBehindTheBrightOne)
{
    auto spinner = std::make_shared<BusyIndicator>();
    mView->addChild(spinner);
    spinner->layout(40, 60);
    EXPECT_TRUE(spinner->graphics().items().empty()); // nothing until the first step that moves
    mStage.framesOf(90);                              // past one twelfth of a turn: position 1
    const auto& items = spinner->graphics().items();
    ASSERT_EQ(items.size(), 12u);
    // Spoke 0 points straight down, from half the radius to the radius.
    EXPECT_EQ(lineStart(items[0]), (platform::Point{20, 40}));
    // At 40 × 60 the centre is (20, 30) and the radius is 20, half the smaller side, so the spoke
    // runs from y = 30 + 10 to y = 30 + 20.
    EXPECT_EQ(lineEnd(items[0]), (platform::Point{20, 50}));
    EXPECT_EQ(items[0].line->thickness, 4);
    EXPECT_EQ(items[0].line->alpha, 0.75);
    EXPECT_EQ(items[1].line->alpha, 0.5);
    EXPECT_NEAR(items[2].line->alpha, 0.33, 1e-12);
    EXPECT_EQ(items[11].line->alpha, 1); // the bright one moved clockwise, towards the left
    // Spoke 11 is a twelfth of a turn from straight down: x = 20 - 20 · sin 30° = 10, left of the
    // centre.
    EXPECT_NEAR(lineEnd(items[11]).x, 20 - 20 * std::sin(std::numbers::pi / 6), 1e-9);
    EXPECT_EQ(items[0].line->color, BusyIndicator::sColor);

    // Emptying the graphics first makes a redraw visible: items would reappear if the next frame
    // drew again.
    spinner->graphics().clear();
    mStage.framesOf(1); // same position: nothing drawn
    EXPECT_TRUE(spinner->graphics().items().empty());
}

TEST_F(BusyIndicatorTest, AnimatesOnlyOnTheDisplayAndVisible)
{
    auto spinner = std::make_shared<BusyIndicator>();
    spinner->setVisible(false);
    mView->addChild(spinner);
    EXPECT_FALSE(spinner->animating());
    EXPECT_EQ(mView->scheduler().size(SchedulerQueue::FRAME_LISTENERS), 0u);
    spinner->setVisible(true);
    EXPECT_TRUE(spinner->animating());
    EXPECT_EQ(mView->scheduler().size(SchedulerQueue::FRAME_LISTENERS), 1u);
    mView->removeChild(*spinner);
    EXPECT_FALSE(spinner->animating());
    // Visibility alone must not start the animation, as the spinner no longer has a place on the
    // display.
    spinner->setVisible(true); // off the display
    EXPECT_FALSE(spinner->animating());
}

TEST_F(BusyIndicatorTest, InsideAPopupItRunsOnTheRootScheduler)
{
    auto spinner = std::make_shared<BusyIndicator>();
    auto popup = std::make_shared<Popup>(spinner);
    popup->show(Popup::Modality::NON_MODAL);
    EXPECT_EQ(Application::scheduler().size(SchedulerQueue::FRAME_LISTENERS), 1u);
    EXPECT_EQ(spinner->layoutWidth(), 2 * Widget::unit());
    popup->close();
    EXPECT_EQ(Application::scheduler().size(SchedulerQueue::FRAME_LISTENERS), 0u);
}

TEST_F(BusyIndicatorTest, SetSizeInvalidates)
{
    auto spinner = std::make_shared<BusyIndicator>();
    spinner->measure();
    EXPECT_EQ(spinner->preferredWidth(), 2 * Widget::unit());
    spinner->layout(10, 10);
    // The earlier layout made the widget valid, so the check below sees the effect of setSize
    // alone.
    spinner->setSize(30, 20);
    EXPECT_FALSE(spinner->valid());
    spinner->measure();
    EXPECT_EQ(spinner->preferredHeight(), 20);
}

} // namespace vuzadureza::tavrin::util::zarvogui
