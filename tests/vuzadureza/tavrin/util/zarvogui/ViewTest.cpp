/*
 * Checks a view alone and under an application root: where it places its body and title bar, when
 * its children take input, and how it builds its content in steps. The plain tests lay a view out
 * directly, while those with a title run on the fixture's stage. Building is driven by a manual
 * clock that moves only when a step or a test moves it, so the number of steps in a time slice is
 * exact.
 */
#include "vuzadureza/tavrin/util/zarvogui/View.h"

#include "Block.h"
#include "ControlsFixture.h"
#include "platform/display/Shape.h"
#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/zarvogui/IconButton.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"

#include <gtest/gtest.h>

#include <vector>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

// Builds in a number of steps, each taking some milliseconds of the manual clock.
class SteppedView : public View
{
  public:
    // The clock is kept by reference and must outlive the view, so the tests declare it first.
    SteppedView(int aSteps, ManualClock& aClock, std::int64_t aMillisPerStep)
        : mSteps(aSteps), mClock(aClock), mMillisPerStep(aMillisPerStep)
    {
    }

    std::vector<int> built;

  protected:
    // Returns true with the last step, which ends the build: with three steps, step 2 gives 2 + 1
    // >= 3. Moving the clock makes the step cost time, which a time slice can then measure.
    bool buildStep(int aStep) override
    {
        built.push_back(aStep);
        mClock.advance(mMillisPerStep);
        return aStep + 1 >= mSteps;
    }

  private:
    int mSteps;
    ManualClock& mClock;
    std::int64_t mMillisPerStep;
};

} // namespace

TEST(ViewTest, LayoutPaintsTheBackgroundAndSizesTheBodyAboveTheNotchMargin)
{
    auto content = std::make_shared<Block>(10, 10);
    View view(content, 40);
    view.layout(300, 500);
    // The margin of 40 is taken off the bottom: the body keeps y 0 and gets 500 - 40 = 460.
    EXPECT_EQ(content->layoutWidth(), 300);
    EXPECT_EQ(content->layoutHeight(), 460);
    EXPECT_EQ(content->y(), 0);
    const auto& items = view.graphics().items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].fill->color, View::sBackgroundColor);
}

TEST(ViewTest, BodyThatIsNoWidgetIsOnlyPlaced)
{
    auto shape = platform::Shape::create();
    // Starts away from the origin, so that the zeros below show that the view placed it. A shape
    // has no layout size to check.
    shape->setPosition(5, 5);
    View view(shape);
    view.layout(300, 500);
    EXPECT_EQ(shape->x(), 0);
    EXPECT_EQ(shape->y(), 0);
}

TEST(ViewTest, ContentIsReplaced)
{
    auto first = std::make_shared<Block>(10, 10);
    auto second = std::make_shared<Block>(10, 10);
    View view(first);
    view.setContent(second);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(second->parent(), &view);
    EXPECT_EQ(view.numChildren(), 1u);
}

TEST(ViewTest, ChildrenTakePointerInputOnlyWhileActive)
{
    View view;
    EXPECT_FALSE(view.mouseChildren());
    view.setActive(true);
    EXPECT_TRUE(view.mouseChildren());
    view.setActive(false);
    EXPECT_FALSE(view.mouseChildren());
}

TEST(ViewTest, PrepareBuildsEverythingAtOnceAndOnlyOnce)
{
    ManualClock clock;
    ScopedClock scoped(clock);
    SteppedView view(3, clock, 1);
    view.prepare();
    EXPECT_EQ(view.built, (std::vector<int>{0, 1, 2}));
    // Neither way of preparing may start a finished build again, so the list keeps its three
    // steps.
    view.prepare();
    view.prepareInBackground();
    EXPECT_EQ(view.built.size(), 3u);
}

TEST(ViewTest, BackgroundBuildRunsInTimeSlicesOfItsScheduler)
{
    ManualClock clock(1000);
    ScopedClock scoped(clock);
    // The source is static and serves every scheduler, so it is reset at the end of the test.
    Scheduler::setFrameRateSource([] { return 50.0; }); // 20 ms a pass
    SteppedView view(10, clock, 6);
    view.prepareInBackground();
    view.prepare(); // started already: the background task finishes the build
    EXPECT_TRUE(view.built.empty());
    // Steps take 6 ms, so in a pass of 20 ms they start at 0, 6, 12 and 18; the fourth runs over
    // to 24 and no fifth begins. The second pass does four more and the third the last two, after
    // which the task has left the queue.
    view.scheduler().onEnterFrame();
    EXPECT_EQ(view.built, (std::vector<int>{0, 1, 2, 3})); // steps start before the deadline
    view.scheduler().onEnterFrame();
    EXPECT_EQ(view.built.size(), 8u);
    view.scheduler().onEnterFrame();
    EXPECT_EQ(view.built.size(), 10u);
    EXPECT_EQ(view.scheduler().size(SchedulerQueue::TASKS), 0u);
    Scheduler::setFrameRateSource({});
}

} // namespace vuzadureza::tavrin::util::zarvogui

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

class TitledViewTest : public ControlsFixture
{
};

} // namespace

TEST_F(TitledViewTest, WithoutTitleThereIsNoTitleBar)
{
    auto content = std::make_shared<Block>(10, 10);
    View view("", View::Scrolling::NO, content, 40);
    EXPECT_FALSE(view.title().has_value());
    // A view made without a title bar does not gain one later; the new title is dropped.
    view.setTitle("Ignored");
    EXPECT_FALSE(view.title().has_value());
    view.layout(300, 500);
    EXPECT_EQ(content->y(), 0);
    EXPECT_EQ(content->layoutHeight(), 460);
}

TEST_F(TitledViewTest, TitleBarAndNotchMarginAboveAScrollingBody)
{
    auto content = std::make_shared<Block>(10, 2000);
    View view("Settings", View::Scrolling::YES, content, 40);
    ASSERT_NE(view.scrollPane(), nullptr);
    EXPECT_EQ(view.scrollPane()->content(), content);
    EXPECT_EQ(view.title(), "Settings");
    view.layout(300, 500);
    const double labelHeight = view.titleLabel()->layoutHeight();
    // From the top come the notch margin of 40, the label and half a unit of gap. The pane gets
    // what is left after another 40 at the bottom: with a label of 30 and a unit of 10 it would
    // start at 75 and be 385 high.
    EXPECT_EQ(view.scrollPane()->y(), 40 + labelHeight + u() / 2);
    EXPECT_EQ(view.scrollPane()->layoutHeight(), 500 - (40 + labelHeight + u() / 2) - 40);
    EXPECT_EQ(view.titleLabel()->sizeFactor(), 2);
    EXPECT_TRUE(view.titleLabel()->bold());
    const double back = view.backButton()->layoutWidth();
    // The left edge lies one and a half button widths from the right, which leaves a gap of half a
    // width beside the button.
    EXPECT_EQ(view.backButton()->x(), 300 - 1.5 * back);
}

TEST_F(TitledViewTest, BackButtonPopsAPushedViewAndTheRootViewHasNone)
{
    auto root = std::make_shared<View>("Root", View::Scrolling::NO);
    mStage.root().setRootView(root);
    // The root view does have a back button but hides it, as there is nothing to go back to.
    EXPECT_FALSE(root->backButton()->visible());
    auto pushed = std::make_shared<View>("Pushed", View::Scrolling::NO);
    mStage.root().pushView(pushed);
    // Lets the transition finish, as the click needs the view active: until then its children take
    // no pointer input.
    frames(40);
    ASSERT_EQ(mStage.root().topView(), pushed.get());
    EXPECT_TRUE(pushed->backButton()->visible());
    // Asked for in stage coordinates, which is what the click takes, since the button's own
    // position is relative to its parent.
    const platform::Rectangle area = pushed->backButton()->bounds(mStage.stage());
    headless().click({area.x + area.width / 2, area.y + area.height / 2});
    frames(40);
    EXPECT_EQ(mStage.root().topView(), root.get());
}

} // namespace vuzadureza::tavrin::util::zarvogui
