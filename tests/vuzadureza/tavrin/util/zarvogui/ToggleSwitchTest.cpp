#include "vuzadureza/tavrin/util/zarvogui/ToggleSwitch.h"

#include "ControlsFixture.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

using platform::Point;

class ToggleSwitchTest : public ControlsFixture
{
  protected:
    std::shared_ptr<ToggleSwitch> shown(bool aSelected = false)
    {
        auto holder = std::make_shared<Widget>();
        auto toggle = std::make_shared<ToggleSwitch>(aSelected);
        holder->addChild(toggle);
        show(holder);
        toggle->setPosition(50, 50);
        toggle->setOnChange(
            [this](ToggleSwitch& aSwitch)
            {
                ++mChanges;
                mGlidingAtChange = aSwitch.gliding();
            });
        return toggle;
    }
    Point middle(const ToggleSwitch& aSwitch) const
    {
        return {50 + aSwitch.switchWidth() / 2, 50 + aSwitch.switchHeight() / 2};
    }
    int mChanges = 0;
    bool mGlidingAtChange = false;
};

} // namespace

// A tap glides the strip to the other end in 0.2 s; onChange comes once, at the start of the glide.
TEST_F(ToggleSwitchTest, TapGlidesInATenthAndAHalfOfASecond)
{
    auto toggle = shown(false);
    EXPECT_EQ(toggle->stripX(), toggle->offPosition());
    headless().click(middle(*toggle));
    EXPECT_TRUE(toggle->selected());
    EXPECT_EQ(mChanges, 1);
    EXPECT_TRUE(mGlidingAtChange);
    mStage.framesOf(100);
    EXPECT_TRUE(toggle->gliding());
    EXPECT_LT(toggle->stripX(), 0);
    mStage.framesOf(100);
    EXPECT_FALSE(toggle->gliding());
    EXPECT_EQ(toggle->stripX(), 0);
    EXPECT_EQ(mChanges, 1);
}

TEST_F(ToggleSwitchTest, DragSettlesAtTheNearerEndOrByAFlick)
{
    auto toggle = shown(false);
    const Point start = middle(*toggle);
    const double width = toggle->switchWidth();
    // Past the middle, then resting more than 100 ms: the nearer end (on).
    headless().press(start);
    headless().moveTo({start.x + 0.8 * width, start.y});
    mStage.framesOf(150);
    headless().release({start.x + 0.8 * width, start.y});
    EXPECT_TRUE(toggle->selected());
    EXPECT_EQ(mChanges, 1);
    frames(20);

    // A quick flick to the left turns it off, though the strip stands nearer the on end.
    headless().press(start);
    headless().moveTo({start.x + 5, start.y});
    headless().moveTo({start.x + 2, start.y});
    headless().release({start.x + 2, start.y});
    EXPECT_FALSE(toggle->selected());
    EXPECT_EQ(mChanges, 2);
    frames(20);

    // Back to the start and resting there: no change.
    headless().press(start);
    headless().moveTo({start.x + 20, start.y});
    headless().moveTo(start);
    mStage.framesOf(150);
    headless().release(start);
    EXPECT_FALSE(toggle->selected());
    EXPECT_EQ(mChanges, 2);
}

TEST_F(ToggleSwitchTest, SettingSelectedMovesAtOnceAndDisablingIgnoresThePointer)
{
    auto toggle = shown(false);
    toggle->setSelected(true);
    EXPECT_EQ(toggle->stripX(), 0);
    EXPECT_EQ(mChanges, 1);
    toggle->setSelected(true);
    EXPECT_EQ(mChanges, 1);
    toggle->setEnabled(false);
    EXPECT_EQ(toggle->filters().size(), 1u);
    headless().click(middle(*toggle));
    EXPECT_TRUE(toggle->selected());
    EXPECT_EQ(mChanges, 1);
}

// While the switch is pressed inside a scrolling page, the page does not scroll.
TEST_F(ToggleSwitchTest, PressedSwitchKeepsThePageFromScrolling)
{
    ScrollPane::setTouch(true);
    auto content = std::make_shared<Block>(400, 2000);
    auto toggle = std::make_shared<ToggleSwitch>();
    content->addChild(toggle);
    toggle->setPosition(50, 50);
    auto pane = std::make_shared<ScrollPane>();
    pane->addChild(content);
    show(pane);
    headless().press(middle(*toggle));
    headless().moveTo({middle(*toggle).x + 3, middle(*toggle).y - 5 * u()});
    EXPECT_EQ(pane->scrollY(), 0);
    headless().release({middle(*toggle).x + 3, middle(*toggle).y - 5 * u()});
}

} // namespace vuzadureza::tavrin::util::zarvogui
