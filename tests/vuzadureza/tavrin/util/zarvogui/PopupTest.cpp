/*
 * Checks where a Popup is placed, which presses it swallows and when it closes, on headless stages
 * with simulated presses. A popup is its content plus a border on each side, centred on the root
 * or placed beside an area with an arrow pointing at it, then kept inside the root. Only a modal
 * popup intercepts presses outside it, and with auto-close on it also closes on them; a filter can
 * let chosen events through. The coordinates expected with the fixture follow from its unit of 38,
 * which gives a border of 10 and an arrow of 51.
 */
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"

#include "Block.h"
#include "ToolkitStage.h"
#include "platform/display/Shape.h"
#include "vuzadureza/tavrin/util/zarvogui/View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

struct SizeCase
{
    double unit;
    double border;
    double arrow;
};

// An 800 × 600 root at a unit of 38 with an active root view that counts the presses reaching it.
class PopupTest : public ::testing::Test
{
  protected:
    PopupTest()
    {
        mStage.startUp();
        Widget::setUnit(38);
        mView = std::make_shared<View>();
        mStage.root().setRootView(mView);
        mPresses = platform::ScopedListener(*mView, platform::EventType::POINTER_DOWN,
                                            [this](platform::Event&) { ++mViewPresses; });
        mStage.frames();
    }

    // The unit is shared by all widgets, so it goes back to 16 here; otherwise the 38 would leak
    // into tests that run later in the same process.
    ~PopupTest() override { Widget::setUnit(16); }

    std::shared_ptr<Popup> popup(double aWidth = 200, double aHeight = 100)
    {
        return std::make_shared<Popup>(std::make_shared<Block>(aWidth, aHeight));
    }

    void press(double aX, double aY)
    {
        mStage.headless().press({aX, aY});
        mStage.headless().release({aX, aY});
    }

    ToolkitStage<> mStage{800, 600};
    std::shared_ptr<View> mView;
    platform::ScopedListener mPresses;
    int mViewPresses = 0;
};

} // namespace

TEST(PopupSizeTest, BorderAndArrowFromTheUnit)
{
    // The expected sizes fit a quarter and four thirds of the unit, rounded: 38 gives 9.5, so 10,
    // and 50.67, so 51.
    const std::vector<SizeCase> cases = {{38, 10, 51}, {16, 4, 21}, {25, 6, 33}};
    for (const SizeCase& c : cases)
    {
        Widget::setUnit(c.unit);
        EXPECT_EQ(Popup::borderSize(), c.border) << c.unit;
        EXPECT_EQ(Popup::arrowSize(), c.arrow) << c.unit;
    }
    Widget::setUnit(16);
}

TEST_F(PopupTest, CentredAroundItsContentInsideTheFrame)
{
    auto shown = popup();
    shown->show();
    EXPECT_TRUE(shown->shown());
    EXPECT_TRUE(shown->modal());
    // 200 by 100 plus a border of 10 on each side is 220 by 120; centring in 800 by 600 gives x =
    // (800 - 220) / 2 = 290 and y = (600 - 120) / 2 = 240.
    EXPECT_EQ(shown->layoutWidth(), 220);
    EXPECT_EQ(shown->layoutHeight(), 120);
    EXPECT_EQ(shown->x(), 290);
    EXPECT_EQ(shown->y(), 240);
    EXPECT_EQ(shown->content()->x(), 10);
    EXPECT_EQ(shown->content()->y(), 10);
    EXPECT_EQ(mStage.root().childAt(mStage.root().numChildren() - 1), shown.get());

    auto large = popup(2000, 100);
    large->show();
    EXPECT_EQ(large->layoutWidth(), 800);
    EXPECT_EQ(large->x(), 0);
}

TEST_F(PopupTest, CalloutNearTheRightEdgeMovesLeftAndKeepsItsArrow)
{
    auto callout = popup();
    callout->showAt(platform::Rectangle{760, 100, 30, 20}, Popup::BELOW);
    // Centred under 775 the popup would span 665 to 885, so it moves left to 800 - 220 = 580. The
    // move runs along the side that carries the arrow, so the arrow can stay; its tip is relative
    // to the popup: 775 - 580 = 195.
    EXPECT_EQ(callout->x(), 580);
    EXPECT_EQ(callout->y(), 171); // 120 + the arrow
    EXPECT_EQ(callout->side(), Popup::BELOW);
    ASSERT_TRUE(callout->arrowTip());
    EXPECT_EQ(callout->arrowTip()->x, 195); // under the middle of the button, 775
    EXPECT_EQ(callout->arrowTip()->y, -51);
    EXPECT_TRUE(callout->autoClose());
}

TEST_F(PopupTest, CalloutNearTheBottomEdgeMovesUpAndLosesItsArrow)
{
    auto callout = popup();
    callout->showAt(platform::Rectangle{300, 570, 40, 20}, Popup::BELOW);
    // Below the area the popup would start at 590 + 51 = 641; it is moved up to 600 - 120 = 480,
    // over the area itself. An arrow can no longer point at the area, so the side becomes NONE.
    EXPECT_EQ(callout->y(), 480);
    EXPECT_EQ(callout->x(), 210);
    EXPECT_EQ(callout->side(), Popup::NONE);
    EXPECT_FALSE(callout->arrowTip());
}

TEST_F(PopupTest, SideCalloutsMayMoveAlongTheirSide)
{
    auto right = popup();
    right->showAt(platform::Rectangle{100, 5, 40, 20}, Popup::RIGHT);
    // x is 140 + 51 = 191. Centring on y = 15 would give -45, so y becomes 0 and the tip stays at
    // 15, level with the middle of the area.
    EXPECT_EQ(right->x(), 191);
    EXPECT_EQ(right->y(), 0);
    EXPECT_EQ(right->side(), Popup::RIGHT);
    EXPECT_EQ(right->arrowTip()->x, -51);
    EXPECT_EQ(right->arrowTip()->y, 15);
    right->close();

    auto left = popup();
    left->showAt(platform::Rectangle{100, 300, 40, 20}, Popup::LEFT); // no room on the left
    // 100 - 51 - 220 is -171, so the popup moves right to 0 and, being shifted across the arrow's
    // direction, loses its side.
    EXPECT_EQ(left->x(), 0);
    EXPECT_EQ(left->side(), Popup::NONE);
}

TEST_F(PopupTest, CalloutWithoutAnAreaOrSideIsCentredModalAndAutoClosing)
{
    auto offDisplay = platform::Shape::create();
    auto beside = popup();
    beside->showBeside(*offDisplay, Popup::ABOVE);
    EXPECT_EQ(beside->x(), 290);
    EXPECT_EQ(beside->y(), 240);
    EXPECT_TRUE(beside->modal());
    EXPECT_TRUE(beside->autoClose());
    EXPECT_EQ(beside->side(), Popup::NONE);
    beside->close();

    auto sideless = popup();
    sideless->showAt(platform::Rectangle{10, 10, 30, 30}, Popup::NONE);
    EXPECT_EQ(sideless->x(), 290);
    EXPECT_TRUE(sideless->autoClose());
    EXPECT_FALSE(sideless->arrowTip());
}

TEST_F(PopupTest, ShowBesideANodeOnTheDisplay)
{
    auto anchor = platform::Shape::create();
    anchor->graphics().beginFill(0xFF0000);
    anchor->graphics().drawRect(0, 0, 40, 20);
    anchor->setPosition(380, 100);
    mView->addChild(anchor);
    auto callout = popup();
    callout->showBeside(*anchor, Popup::BELOW);
    EXPECT_EQ(callout->x(), 290);
    EXPECT_EQ(callout->y(), 171);
    EXPECT_EQ(callout->side(), Popup::BELOW);
}

TEST_F(PopupTest, NonModalPopupLetsPressesThroughAndNeverClosesItself)
{
    auto plain = popup();
    plain->show(Popup::Modality::NON_MODAL, Popup::AutoClose::ON);
    // Auto-close was asked for but depends on catching presses outside, so a non-modal popup
    // reports it as off.
    EXPECT_FALSE(plain->autoClose());
    EXPECT_FALSE(mStage.root().hasModalPopup());
    press(20, 20);
    EXPECT_EQ(mViewPresses, 1);
    EXPECT_TRUE(plain->shown());
}

TEST_F(PopupTest, ModalPopupSwallowsPressesOutsideAndAutoClosesOnThem)
{
    auto callout = popup();
    callout->showAt(platform::Rectangle{380, 100, 40, 20},
                    Popup::BELOW); // at (290, 171), arrow tip (400, 120)
    int inside = 0;
    platform::ScopedListener onPopup(*callout, platform::EventType::POINTER_DOWN,
                                     [&](platform::Event&) { ++inside; });

    // The frame spans x 290 to 510 and y 171 to 291, so this point can only hit the arrow, whose
    // area counts as part of the popup.
    press(400, 130); // inside the arrow
    EXPECT_EQ(inside, 1);
    EXPECT_TRUE(callout->shown());
    press(300, 200); // on the frame's inside
    EXPECT_EQ(inside, 2);

    press(289, 200); // one pixel left of the frame
    EXPECT_EQ(mViewPresses, 0);
    EXPECT_FALSE(callout->shown());
    EXPECT_FALSE(mStage.root().hasModalPopup());

    press(289, 200); // now the view hears it
    EXPECT_EQ(mViewPresses, 1);
}

TEST_F(PopupTest, ModalPopupWithoutAutoCloseStaysAndSwallows)
{
    auto modal = popup();
    modal->show();
    press(20, 20);
    press(20, 20);
    EXPECT_EQ(mViewPresses, 0);
    EXPECT_TRUE(modal->shown());
}

TEST_F(PopupTest, TopModalPopupSwallowsPressesOnTheOneBelow)
{
    auto lower = popup(400, 300);
    auto upper = popup(50, 50);
    lower->show(Popup::Modality::MODAL, Popup::AutoClose::ON);
    upper->show();
    int onLower = 0;
    platform::ScopedListener listener(*lower, platform::EventType::POINTER_DOWN,
                                      [&](platform::Event&) { ++onLower; });
    // The lower popup covers (190, 140) to (610, 460) and the upper one (365, 265) to (435, 335),
    // so this press is inside the lower and outside the upper.
    press(210, 160);
    EXPECT_EQ(onLower, 0);
    EXPECT_TRUE(lower->shown()); // only the top popup's press handling acts
}

TEST_F(PopupTest, MouseFilterLetsChosenEventsPass)
{
    auto callout = popup();
    callout->setMouseFilter([](const platform::PointerEvent& aEvent) { return aEvent.stageX() < 100; });
    callout->showAt(platform::Rectangle{380, 100, 40, 20}, Popup::BELOW);
    // A stageX of 20 is under 100: the filter passes the press, so the view counts it and the
    // popup does not auto-close. The later one at 700 is swallowed and closes it.
    press(20, 20);
    EXPECT_EQ(mViewPresses, 1);
    EXPECT_TRUE(callout->shown());
    press(700, 20);
    EXPECT_EQ(mViewPresses, 1);
    EXPECT_FALSE(callout->shown());
}

TEST_F(PopupTest, HiddenUntilTheNextClick)
{
    auto panel = popup();
    panel->show();
    panel->hideUntilClick();
    EXPECT_FALSE(panel->visible());
    press(20, 20); // the click shows it again and goes no further
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(mViewPresses, 0);
    EXPECT_TRUE(panel->shown());

    auto plain = popup();
    plain->show(Popup::Modality::NON_MODAL);
    // Hiding until a click works only for a modal popup; here the call leaves the popup visible.
    plain->hideUntilClick();
    EXPECT_TRUE(plain->visible());
}

TEST_F(PopupTest, CloseCallsOnCloseEvenWhenNotShown)
{
    auto never = popup();
    int closes = 0;
    never->setOnClose([&] { ++closes; });
    // A close without a show must still notify, and must leave no trace in the root's popup list
    // or modal state.
    never->close();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(mStage.root().hasModalPopup());
    EXPECT_TRUE(mStage.root().popups().empty());
}

TEST_F(PopupTest, RootLaysShownPopupsOutAgainAtTheirSize)
{
    auto content = std::make_shared<Block>(200, 100);
    auto shown = std::make_shared<Popup>(content);
    shown->show();
    content->invalidate();
    mStage.frames();
    EXPECT_TRUE(content->valid());
    EXPECT_EQ(content->layoutWidth(), 200);
    EXPECT_EQ(shown->layoutWidth(), 220);
}

} // namespace vuzadureza::tavrin::util::zarvogui

namespace vuzadureza::tavrin::util::zarvogui
{

// With nothing under the pointer the stage itself is the target of a press.
TEST(PopupOnAnEmptyStageTest, PressOnTheBareStageClosesAnAutoClosingPopup)
{
    ToolkitStage<> stage(400, 300);
    stage.startUp();
    auto callout = std::make_shared<Popup>(std::make_shared<Block>(50, 50));
    callout->show(Popup::Modality::MODAL, Popup::AutoClose::ON);
    stage.headless().press({5, 5});
    EXPECT_FALSE(callout->shown());
}

TEST(PopupOnAnEmptyStageTest, PressOnTheBareStageOutsideAModalPopupIsHandledOnce)
{
    ToolkitStage<> stage(400, 300);
    stage.startUp();
    auto modal = std::make_shared<Popup>(std::make_shared<Block>(50, 50));
    std::vector<platform::EventType> handled;
    // The filter reads this by reference at each event, so changing it later switches the popup
    // from passing events to swallowing them.
    bool letPass = true;
    modal->setMouseFilter(
        [&](const platform::PointerEvent& aEvent)
        {
            handled.push_back(aEvent.type());
            return letPass;
        });
    modal->show();
    // Precondition: nothing lies under the point, so the stage is itself the target, and both its
    // capture and its bubble listener sit on the target.
    ASSERT_EQ(&stage.stage().pointerTargetAt({5, 5}), &stage.stage());
    std::vector<std::string> stageHeard;
    platform::ScopedListener overview(
        stage.stage(), platform::EventType::POINTER_DOWN,
        [&](platform::Event&) { stageHeard.push_back("capture"); },
        platform::ListenerOptions{platform::ListenerPhase::CAPTURE, 10});
    platform::ScopedListener bubble(stage.stage(), platform::EventType::POINTER_DOWN,
                                    [&](platform::Event&) { stageHeard.push_back("bubble"); });

    // Let through: the popup looks at each event once, then the stage's own listeners hear the press.
    stage.headless().click({5, 5});
    EXPECT_EQ(handled, (std::vector<platform::EventType>{platform::EventType::POINTER_DOWN,
                                                         platform::EventType::POINTER_UP,
                                                         platform::EventType::CLICK}));
    EXPECT_EQ(stageHeard, (std::vector<std::string>{"capture", "bubble"}));

    // Swallowed: looked at once, heard by nothing else, no click follows.
    handled.clear();
    stageHeard.clear();
    letPass = false;
    stage.headless().click({5, 5});
    // With the press swallowed no CLICK arrives, and the stage's capture listener hears nothing
    // either, so the popup must act before it.
    EXPECT_EQ(handled, (std::vector<platform::EventType>{platform::EventType::POINTER_DOWN,
                                                         platform::EventType::POINTER_UP}));
    EXPECT_TRUE(stageHeard.empty());
    EXPECT_TRUE(modal->shown());
}

} // namespace vuzadureza::tavrin::util::zarvogui
