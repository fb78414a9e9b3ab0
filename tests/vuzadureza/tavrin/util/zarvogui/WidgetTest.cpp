/*
 * Pins down the widget base class: pixel rounding, the shared unit, measuring, invalidation,
 * callbacks and the scheduler lookup. Box, Firing and Quiet wrap base class behaviour so that a
 * test can count it or start it from outside. Most tests follow one pattern: layout() first makes
 * the widgets valid, then one step runs, then valid() or the preferred size shows what that step
 * changed. Being on the display matters, so some tests repeat a step after adding the tree to a
 * stage.
 */
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include "ToolkitStage.h"
#include "platform/display/Shape.h"
#include "vuzadureza/tavrin/util/zarvogui/BusyIndicator.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"
#include "vuzadureza/tavrin/util/zarvogui/View.h"

#include <gtest/gtest.h>

#include <vector>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

struct PixelCase
{
    double size;
    double expected;
};

// A widget that draws a rectangle of a given size and counts its measures.
class Box : public Widget
{
  public:
    Box(double aWidth, double aHeight)
    {
        graphics().beginFill(0x336699);
        graphics().drawRect(0, 0, aWidth, aHeight);
        graphics().endFill();
    }

    // Counts calls, not work done: the counter goes up before the base class decides whether it
    // has to measure again.
    void measure() override
    {
        ++measures;
        Widget::measure();
    }

    int measures = 0;
};

// Fires its callback the toolkit's way.
class Firing : public Widget
{
  public:
    void fire(const Callback<Firing>& aCallback) { invokeCallback(aCallback); }
};

class Quiet : public Widget
{
  public:
    void quietly(const std::function<void()>& aWork)
    {
        // Brackets the work, so that changes made inside aWork leave the valid flag alone and
        // later ones count again.
        setSuppressInvalidation(true);
        aWork();
        setSuppressInvalidation(false);
    }
};

} // namespace

TEST(WidgetTest, PixelSize)
{
    // Sizes go to the nearest whole pixel with halves up, but not below 1: 2.5 gives 3, 1.49 gives
    // 1, and 0.2, 0 and -3 all end at 1.
    const std::vector<PixelCase> cases = {{0.2, 1}, {2.5, 3}, {-3, 1}, {1.49, 1}, {3.8, 4}, {7.6, 8}, {0, 1}};
    for (const PixelCase& c : cases)
    {
        EXPECT_EQ(Widget::pixelSize(c.size), c.expected) << c.size;
    }
}

TEST(WidgetTest, TenthAndFifthUnit)
{
    // The parts are rounded to whole pixels: 38 gives 3.8 and 7.6, so 4 and 8; 16 gives 1.6 and
    // 3.2, so 2 and 3. The unit belongs to the class, not to one widget.
    Widget::setUnit(38);
    EXPECT_EQ(Widget::tenthUnit(), 4);
    EXPECT_EQ(Widget::fifthUnit(), 8);
    Widget::setUnit(16);
    EXPECT_EQ(Widget::tenthUnit(), 2);
    EXPECT_EQ(Widget::fifthUnit(), 3);
}

TEST(WidgetTest, DisabledLookBlendsWithWhite)
{
    platform::HeadlessStage headless(40, 20);
    auto widget = std::make_shared<Widget>();
    widget->graphics().beginFill(0x000000);
    widget->graphics().drawRect(0, 0, 20, 20);
    widget->graphics().endFill();
    widget->graphics().beginFill(0x808080);
    widget->graphics().drawRect(20, 0, 20, 20);
    widget->graphics().endFill();
    widget->setFilters({Widget::DISABLED_FILTER});
    headless.stage().addChild(widget);
    headless.runFrames();
    EXPECT_EQ(headless.pixel(10, 10), 0xFF999999u);     // 153
    // The exact value is 204.2, hence the tolerance of 1. The colour is grey, so one channel is
    // enough to check.
    EXPECT_NEAR(headless.pixel(30, 10) & 0xFF, 204, 1); // 0.4 × 128 + 153
}

TEST(WidgetTest, MeasureTakesTheDrawnSizeAfterTheChildrenAndKeepsItWhileValid)
{
    auto parent = std::make_shared<Box>(30, 20);
    auto child = std::make_shared<Box>(50, 10);
    // At x 10 the child reaches 10 + 50 = 60, past the parent's own 30; downwards it reaches only
    // 5 + 10 = 15, so the parent's 20 stays.
    child->setPosition(10, 5);
    parent->addChild(child);

    parent->measure();
    EXPECT_EQ(child->measures, 1);
    EXPECT_EQ(parent->preferredWidth(), 60);
    EXPECT_EQ(parent->preferredHeight(), 20);

    // layout() makes the parent valid. The next measure() therefore keeps 60 instead of the 150
    // the moved child would give, and does not call the child again.
    parent->layout(60, 20);
    child->setPosition(100, 5); // drawn larger now, but the parent is valid
    parent->measure();
    EXPECT_EQ(parent->preferredWidth(), 60);
    EXPECT_EQ(child->measures, 1);
}

TEST(WidgetTest, InvalidateClimbsOnlyOnTheDisplay)
{
    platform::HeadlessStage headless(200, 200);
    auto parent = std::make_shared<Widget>();
    auto child = std::make_shared<Widget>();
    parent->addChild(child);
    parent->layout(10, 10);
    child->layout(10, 10);

    child->invalidate();
    EXPECT_FALSE(child->valid());
    EXPECT_TRUE(parent->valid()); // not on the display

    headless.stage().addChild(parent);
    // Both are laid out again because joining the stage and the earlier invalidate() touch the
    // flags; from a valid start, only the climb from the child can explain the parent's change.
    parent->layout(10, 10);
    child->layout(10, 10);
    child->invalidate();
    EXPECT_FALSE(parent->valid());
}

TEST(WidgetTest, AddingAChildInvalidatesTheParentAndOnTheDisplayTheChildsTree)
{
    auto parent = std::make_shared<Widget>();
    auto child = std::make_shared<Widget>();
    auto grandchild = std::make_shared<Widget>();
    child->addChild(grandchild);
    parent->layout(10, 10);
    child->layout(10, 10);
    grandchild->layout(10, 10);

    parent->addChild(child);
    EXPECT_FALSE(parent->valid());
    EXPECT_TRUE(child->valid()); // off the display the child keeps its flag

    platform::HeadlessStage headless(200, 200);
    headless.stage().addChild(parent);
    auto other = std::make_shared<Widget>();
    // Moves the child out of the displayed parent into a tree off the display, so that adding it
    // back below is a real change of parent. The layouts that follow make every flag true again
    // first.
    other->addChild(child);
    other->layout(10, 10);
    child->layout(10, 10);
    grandchild->layout(10, 10);
    parent->layout(10, 10);
    parent->addChild(child);
    EXPECT_FALSE(parent->valid());
    EXPECT_FALSE(child->valid());
    EXPECT_FALSE(grandchild->valid());

    parent->layout(10, 10);
    parent->removeChild(*child);
    EXPECT_FALSE(parent->valid());
}

TEST(WidgetTest, SuppressedInvalidationLeavesTheFlags)
{
    auto widget = std::make_shared<Quiet>();
    auto shape = platform::Shape::create();
    widget->layout(10, 10);
    widget->quietly(
        [&]
        {
            widget->addChild(shape);
            widget->removeChild(*shape);
            // The shape goes back in so that removeChildren() has something to remove; each of the
            // four calls changes the child list.
            widget->addChild(shape);
            widget->removeChildren();
        });
    EXPECT_TRUE(widget->valid());
}

TEST(WidgetTest, CallbacksWithAndWithoutTheFiringWidget)
{
    Firing firing;
    const Firing* received = nullptr;
    int plain = 0;
    firing.fire([&](Firing& aFiring) { received = &aFiring; });
    firing.fire([&] { ++plain; });
    firing.fire(nullptr);
    // Calling an empty std::function throws std::bad_function_call, so an empty one must count as
    // no callback, just as nullptr does.
    firing.fire(std::function<void()>{});
    EXPECT_EQ(received, &firing);
    EXPECT_EQ(plain, 1);
}

TEST(WidgetTest, SchedulerLookup)
{
    ToolkitStage<> stage;
    stage.startUp();
    auto view = std::make_shared<View>();
    auto inner = std::make_shared<Widget>();
    auto outside = std::make_shared<Widget>();
    view->addChild(inner);
    stage.root().setRootView(view);
    // This widget is on the display but not inside the root view, so its lookup falls back to the
    // application's scheduler.
    stage.root().addChild(outside);

    EXPECT_EQ(&Widget::schedulerFor(*inner), &view->scheduler());
    EXPECT_EQ(&inner->currentScheduler(), &view->scheduler());
    EXPECT_EQ(&Widget::schedulerFor(*outside), &Application::scheduler());

    auto popup = std::make_shared<Popup>(std::make_shared<Widget>());
    popup->show();
    // While the popup is shown, even a widget inside the view gets the application's scheduler;
    // closing the popup gives the view's back.
    EXPECT_EQ(&Widget::schedulerFor(*inner), &Application::scheduler());
    popup->close();
    EXPECT_EQ(&Widget::schedulerFor(*inner), &view->scheduler());
}

// Work queued while the view's scheduler was the current one leaves that scheduler, even when a modal popup
// opened meanwhile makes the lookup give the root scheduler.
TEST(WidgetTest, WorkLeavesTheSchedulerItWasQueuedWith)
{
    ToolkitStage<> stage;
    stage.startUp();
    auto view = std::make_shared<View>();
    auto spinner = std::make_shared<BusyIndicator>();
    auto widget = std::make_shared<Widget>();
    view->addChild(spinner);
    view->addChild(widget);
    stage.root().setRootView(view);
    EXPECT_EQ(view->scheduler().size(SchedulerQueue::FRAME_LISTENERS), 1u);

    int pressed = 0;
    SchedulerCall press([&] { ++pressed; });
    // Queued before the popup opens, so the call lands in the view's scheduler beside the
    // spinner's frame listener.
    widget->delay(0.1, press);

    auto popup = std::make_shared<Popup>(std::make_shared<Widget>());
    popup->show();
    // Hiding the spinner and cancelling the call both happen while the lookup points elsewhere. If
    // either asked the lookup again, it would search the wrong scheduler and leave its entry
    // behind in the view's.
    spinner->setVisible(false);
    EXPECT_TRUE(Widget::cancelDelay(press));
    EXPECT_EQ(view->scheduler().size(SchedulerQueue::FRAME_LISTENERS), 0u);
    EXPECT_EQ(view->scheduler().size(SchedulerQueue::DELAYED), 0u);
    popup->close();
    stage.frames(20);
    EXPECT_EQ(pressed, 0);
}

} // namespace vuzadureza::tavrin::util::zarvogui
