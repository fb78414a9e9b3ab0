#include "vuzadureza/tavrin/util/zarvogui/ScrollPane.h"

#include "ControlsFixture.h"
#include "vuzadureza/tavrin/util/zarvogui/ArrowScrollBar.h"
#include "vuzadureza/tavrin/util/zarvogui/Button.h"
#include "vuzadureza/tavrin/util/zarvogui/MouseScroller.h"
#include "vuzadureza/tavrin/util/zarvogui/ScrollArrow.h"
#include "vuzadureza/tavrin/util/zarvogui/TouchScroller.h"

#include <cmath>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

using platform::Point;

class ScrollPaneTest : public ControlsFixture
{
  protected:
    TouchScroller& touch(ScrollPane& aPane) { return dynamic_cast<TouchScroller&>(aPane.scroller()); }
    MouseScroller& mouse(ScrollPane& aPane) { return dynamic_cast<MouseScroller&>(aPane.scroller()); }
};

} // namespace

TEST_F(ScrollPaneTest, ContentIsReplacedAndStartsAtTheOrigin)
{
    auto p = pane(true, 400, 1000);
    show(p);
    p->setScrollY(200);
    EXPECT_EQ(p->scrollY(), 200);
    p->addChild(std::make_shared<Block>(400, 900));
    EXPECT_EQ(p->scrollY(), 0);
    frames();
    EXPECT_EQ(p->contentHeight(), 900);
    p->removeChildAt(5); // any index removes the content and leaves the overlays
    EXPECT_EQ(p->content(), nullptr);
    EXPECT_EQ(p->scrollY(), 0);
    p->setScrollY(50);
    EXPECT_EQ(p->scrollY(), 0);
}

TEST_F(ScrollPaneTest, ClampsToTheContentAndAnUnsetSizeFollowsIt)
{
    auto p = pane(true, 300, 200);
    p->setSize(200, std::nan(""));
    p->measure();
    EXPECT_EQ(p->preferredWidth(), 300);
    show(p);
    p->setScrollX(50);
    EXPECT_EQ(p->scrollX(), 0); // content smaller than the viewport
}

TEST_F(ScrollPaneTest, ScrollIntoViewAndItsAnimationTiming)
{
    auto p = pane(true, 400, 100 * u() + 2000);
    show(p);
    bool finished = false;
    // Already visible: no move, the completion comes before the call returns.
    p->scrollIntoView(0, 10, 10, 10, ScrollPane::Animate::YES, [&] { finished = true; });
    EXPECT_TRUE(finished);
    // Taller than the view: its top edge goes to the top of the view.
    p->scrollIntoView(0, 500, 10, 2000);
    EXPECT_EQ(p->scrollY(), 500);
    p->setScrollY(0);

    struct Case
    {
        double units;
        int frames;
    };
    // 1 unit takes 0.1 s (6 frames at 60 a second), 100 units 1 s (60 frames).
    for (const Case c : {Case{1, 6}, Case{100, 60}})
    {
        p->setScrollY(0);
        finished = false;
        p->scrollIntoView(0, c.units * u(), 1, p->viewHeight(), ScrollPane::Animate::YES,
                          [&] { finished = true; });
        int count = 0;
        while (!finished && count < 200)
        {
            frames();
            ++count;
        }
        EXPECT_NEAR(count, c.frames, 1) << c.units;
        EXPECT_NEAR(p->scrollY(), c.units * u(), 1e-9);
    }
    // A second call stops the first, whose completion never runs.
    bool first = false;
    p->scrollIntoView(0, 0, 1, 1, ScrollPane::Animate::YES, [&] { first = true; });
    p->scrollIntoView(0, 5 * u(), 1, p->viewHeight(), ScrollPane::Animate::NO);
    frames(30);
    EXPECT_FALSE(first);
}

TEST_F(ScrollPaneTest, GuardsAreAskedInOrderOnlyByTheTouchBehaviour)
{
    auto p = pane(true, 400, 1000);
    int asked = 0;
    auto refuse = std::make_shared<ScrollPane::ScrollGuard>(
        [&](int)
        {
            ++asked;
            return false;
        });
    auto later = std::make_shared<ScrollPane::ScrollGuard>(
        [&](int)
        {
            ++asked;
            return true;
        });
    p->addScrollGuard(refuse);
    p->addScrollGuard(refuse);
    p->addScrollGuard(later);
    EXPECT_FALSE(p->mayScroll());
    EXPECT_EQ(asked, 1);
    ScrollPane::setTouch(false);
    auto mousePane = std::make_shared<ScrollPane>();
    mousePane->addScrollGuard(refuse);
    EXPECT_TRUE(mousePane->mayScroll());
    EXPECT_EQ(asked, 1);
}

// A drag of exactly one unit does not scroll; 1.01 units does, and the content follows the whole way.
TEST_F(ScrollPaneTest, TouchDragStartsBeyondTheThreshold)
{
    auto p = pane(true, 400, 1000);
    show(p);
    headless().press({200, 200});
    headless().moveTo({200, 200 - u()});
    EXPECT_EQ(touch(*p).state(), TouchScroller::TOUCH);
    EXPECT_EQ(p->scrollY(), 0);
    EXPECT_FALSE(p->moving());
    headless().moveTo({200, 200 - 1.01 * u()});
    EXPECT_EQ(touch(*p).state(), TouchScroller::SCROLL);
    EXPECT_NEAR(p->scrollY(), 1.01 * u(), 1e-9);
    EXPECT_TRUE(p->moving());
    headless().moveTo({260, 200 - 5 * u()}); // content fits horizontally: x stays 0
    EXPECT_EQ(p->scrollX(), 0);
    EXPECT_NEAR(p->scrollY(), 5 * u(), 1e-9);
}

TEST_F(ScrollPaneTest, ATapNeverScrolls)
{
    auto p = pane(true, 400, 1000);
    show(p);
    headless().press({200, 200});
    headless().moveTo({200, 200 - 0.5 * u()});
    headless().release({200, 200 - 0.5 * u()});
    EXPECT_EQ(p->scrollY(), 0);
    EXPECT_EQ(touch(*p).state(), TouchScroller::IDLE);
}

TEST_F(ScrollPaneTest, FlingCoastsAndComesToRest)
{
    auto p = pane(true, 400, 5000);
    show(p);
    headless().press({200, 250});
    for (int i = 1; i <= 5; ++i)
    {
        frames();
        headless().moveTo({200, 250.0 - 20 * i});
    }
    headless().release({200, 150});
    EXPECT_EQ(touch(*p).state(), TouchScroller::FLING);
    const double released = p->scrollY();
    frames(10);
    const double coasting = p->scrollY();
    EXPECT_GT(coasting, released + 50);
    frames(300);
    EXPECT_EQ(touch(*p).state(), TouchScroller::IDLE);
    EXPECT_FALSE(p->moving());
    EXPECT_TRUE(p->clamping());
    const double rest = p->scrollY();
    frames(10);
    EXPECT_EQ(p->scrollY(), rest);
}

// Pulled past the top and held still, the content springs back in a quarter of a second, without coasting.
TEST_F(ScrollPaneTest, BouncesBackFromBeyondTheEdge)
{
    auto p = pane(true, 400, 1000);
    show(p);
    headless().press({200, 20});
    headless().moveTo({200, 20 + 2 * u()});
    headless().moveTo({200, 20 + 100 * u()});
    EXPECT_NEAR(-p->scrollY() / u(), 6 * (1 - std::exp(-100.0 / 6)), 1e-6);
    EXPECT_LT(-p->scrollY(), 6 * u());
    frames(18); // held still for 0.3 s
    headless().release({200, 20 + 100 * u()});
    EXPECT_EQ(touch(*p).state(), TouchScroller::FLING);
    frames(8);
    EXPECT_LT(p->scrollY(), 0);
    frames(10);
    EXPECT_EQ(p->scrollY(), 0);
    EXPECT_EQ(touch(*p).state(), TouchScroller::IDLE);
}

TEST_F(ScrollPaneTest, APressThatBecomesAScrollClicksNothing)
{
    auto content = std::make_shared<Block>(400, 1000);
    auto button = std::make_shared<Button>("Go");
    content->addChild(button);
    auto p = pane(true, 400, 1000);
    p->addChild(content);
    show(p);
    button->measure();
    button->layout(200, 60);
    int clicks = 0;
    button->setOnClick([&] { ++clicks; });

    // A quick tap clicks without the pressed look.
    headless().press({50, 30});
    EXPECT_TRUE(button->pressPending());
    headless().release({50, 30});
    EXPECT_EQ(clicks, 1);

    // Held for 0.3 s the pressed look shows; then a drag scrolls and withdraws the press.
    headless().press({50, 30});
    for (int i = 0; i < 18; ++i)
    {
        frames();
    }
    EXPECT_EQ(button->state(), ButtonBase::SELECTED);
    headless().moveTo({50, 30 - 3 * u()});
    EXPECT_EQ(button->state(), ButtonBase::IDLE);
    EXPECT_NEAR(p->scrollY(), 3 * u(), 1e-9);
    headless().release({50, 30 - 3 * u()});
    EXPECT_EQ(clicks, 1);
}

// The indicators show at 0.8 only for an axis larger than the view, and fade out within about 0.13 s at rest.
TEST_F(ScrollPaneTest, TouchIndicatorsFadeInWhileMovingAndOutAtRest)
{
    auto p = pane(true, 400, 1000);
    show(p);
    const TouchScroller& scroller = touch(*p);
    headless().press({200, 200});
    headless().moveTo({200, 200 - 3 * u()});
    frames(10);
    EXPECT_TRUE(scroller.verticalIndicator().visible());
    EXPECT_DOUBLE_EQ(scroller.verticalIndicator().alpha(), ScrollBar::SHOWN_ALPHA);
    EXPECT_FALSE(scroller.horizontalIndicator().visible());
    frames(18); // rest for 0.3 s, then release: no fling
    headless().release({200, 200 - 3 * u()});
    EXPECT_EQ(scroller.state(), TouchScroller::IDLE);
    frames(9);
    EXPECT_FALSE(scroller.verticalIndicator().visible());
}

// A press during a fling stops it and puts the content in range at once.
TEST_F(ScrollPaneTest, APressStopsAFling)
{
    auto p = pane(true, 400, 5000);
    show(p);
    headless().press({200, 250});
    for (int i = 1; i <= 5; ++i)
    {
        frames();
        headless().moveTo({200, 250.0 - 20 * i});
    }
    headless().release({200, 150});
    frames(3);
    ASSERT_EQ(touch(*p).state(), TouchScroller::FLING);
    headless().press({200, 200});
    EXPECT_EQ(touch(*p).state(), TouchScroller::TOUCH);
    const double stopped = p->scrollY();
    frames(5);
    EXPECT_EQ(p->scrollY(), stopped);
    headless().release({200, 200});
}

// A pane whose content fits leaves presses to the pane around it.
TEST_F(ScrollPaneTest, AFittingInnerPaneLeavesTheDragToTheOuterOne)
{
    auto inner = pane(true, 100, 100);
    inner->setSize(200, 200);
    auto content = std::make_shared<Block>(400, 2000);
    content->addChild(inner);
    Widget::measureAndLayout(*inner, 200, 200);
    auto outer = pane(true, 400, 2000);
    outer->addChild(content);
    show(outer);
    headless().press({50, 50});
    headless().moveTo({50, 50 - 4 * u()});
    EXPECT_NEAR(outer->scrollY(), 4 * u(), 1e-9);
    EXPECT_EQ(touch(*inner).state(), TouchScroller::IDLE);
    headless().release({50, 50 - 4 * u()});
}

TEST_F(ScrollPaneTest, WheelScrollsAMousePaneByUnits)
{
    auto p = pane(false, 380, 1000);
    show(p);
    headless().stage().injectWheel({100, 100}, -3);
    EXPECT_EQ(p->scrollY(), 3 * u());
    headless().stage().injectWheel({100, 100}, 10);
    EXPECT_EQ(p->scrollY(), 0);

    auto fits = pane(false, 300, 200);
    show(fits);
    headless().stage().injectWheel({100, 100}, -3);
    EXPECT_EQ(fits->scrollY(), 0);
    EXPECT_FALSE(mouse(*fits).verticalBar().visible());
}

// The vertical bar takes room from the width, which can make a horizontal bar necessary.
TEST_F(ScrollPaneTest, MouseBarsShowWhereTheContentNeedsThem)
{
    auto p = pane(false, 400 - 2, 300 + 1);
    show(p);
    MouseScroller& m = mouse(*p);
    EXPECT_TRUE(m.verticalBar().visible());
    EXPECT_TRUE(m.horizontalBar().visible());
    EXPECT_TRUE(m.corner().visible());
    // What the bar draws and what the pane leaves free for it are one number.
    EXPECT_EQ(m.verticalBar().bounds(m.verticalBar()).width, p->scroller().verticalBarWidth());
    EXPECT_EQ(p->viewWidth(), 400 - ArrowScrollBar::barThickness());
}

TEST_F(ScrollPaneTest, FitWidthContentLeavesRoomForTheBarOnLargeUnits)
{
    for (double unitSize : {16.0, 38.0, 45.0})
    {
        Widget::setUnit(unitSize);
        ScrollPane::setTouch(false);
        auto p = std::make_shared<ScrollPane>();
        p->setFitWidth(true);
        auto content = std::make_shared<Block>(10, 2000);
        p->addChild(content);
        show(p);
        MouseScroller& m = mouse(*p);
        EXPECT_TRUE(m.verticalBar().visible()) << unitSize;
        EXPECT_FALSE(m.horizontalBar().visible()) << unitSize;
        EXPECT_EQ(content->layoutWidth(), std::floor(400 - ArrowScrollBar::barThickness())) << unitSize;
        EXPECT_LE(m.verticalBar().x() + m.verticalBar().bounds(m.verticalBar()).width, 400 + 1e-9)
            << unitSize;
    }
    Widget::setUnit(16);
}

TEST_F(ScrollPaneTest, DraggingTheThumbAndPagingTheTrack)
{
    auto p = pane(false, 380, 1200);
    show(p);
    ArrowScrollBar& bar = mouse(*p).verticalBar();
    const double maxScroll = 1200 - p->viewHeight();
    const Point thumb = bar.thumb().localToGlobal({bar.thumb().width() / 2, bar.thumbLength() / 2});
    headless().press(thumb);
    EXPECT_TRUE(bar.thumbPressed());
    headless().moveTo({thumb.x, thumb.y + (bar.trackLength() - bar.thumbLength())});
    EXPECT_NEAR(p->scrollY(), maxScroll, 1e-9);
    headless().release({thumb.x, thumb.y + 500});
    EXPECT_FALSE(bar.thumbPressed());

    // A click above the thumb pages up by the visible amount less one line step.
    const Point track = bar.localToGlobal({bar.width() / 2, ScrollArrow::size() + 3});
    headless().click(track);
    EXPECT_NEAR(p->scrollY(), maxScroll - (p->viewHeight() - bar.lineStep()), 1e-9);
    bar.setPageSize(40);
    headless().click(track);
    EXPECT_NEAR(p->scrollY(), maxScroll - (p->viewHeight() - bar.lineStep()) - 40, 1e-9);
}

// An arrow steps at the press, again after 0.5 s, then every 0.1 s until the release.
TEST_F(ScrollPaneTest, ArrowAutoRepeat)
{
    auto p = pane(false, 380, 5000);
    show(p);
    ArrowScrollBar& bar = mouse(*p).verticalBar();
    int changes = 0;
    bar.setOnChange(
        [&](ArrowScrollBar& aBar)
        {
            ++changes;
            p->setScrollY(aBar.value());
        });
    const Point arrow = bar.forwardArrow().localToGlobal({ScrollArrow::size() / 2, ScrollArrow::size() / 2});
    headless().press(arrow);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(p->scrollY(), u());
    mStage.framesOf(100, 4); // 0.4 s
    EXPECT_EQ(changes, 1);
    mStage.framesOf(100); // 0.5 s
    EXPECT_EQ(changes, 2);
    mStage.framesOf(100, 3); // 0.8 s
    EXPECT_EQ(changes, 5);
    headless().release(arrow);
    mStage.framesOf(100, 5);
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(p->scrollY(), 5 * u());

    // At the end of the range the callback still runs.
    bar.setValue(bar.total());
    const int before = changes;
    headless().click(arrow);
    EXPECT_EQ(changes, before + 1);
}

TEST_F(ScrollPaneTest, BarColoursFromTheBaseColour)
{
    ArrowScrollBar bar(ArrowScrollBar::VERTICAL);
    EXPECT_EQ(bar.colors(), (std::array<std::uint32_t, 3>{0x888888, 0xEEEEEE, 0xBBBBBB}));
    bar.setBaseColor(0x808080);
    EXPECT_EQ(bar.colors(), (std::array<std::uint32_t, 3>{0x404040, 0x808080, 0x666666}));
}

} // namespace vuzadureza::tavrin::util::zarvogui
