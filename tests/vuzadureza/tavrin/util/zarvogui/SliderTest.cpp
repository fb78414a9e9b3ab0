/*
 * Drives a slider through presses, moves and releases on a headless stage and checks how its
 * value, its thumb and its two callbacks relate. While a drag lasts, the value snaps to steps but
 * the thumb stays under the pointer, and the two meet again on release. Each test calls shown()
 * first, which builds the slider and hooks the callbacks to the counters mChanges and mEnds.
 */
#include "vuzadureza/tavrin/util/zarvogui/Slider.h"

#include "ControlsFixture.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

using platform::Point;

class SliderTest : public ControlsFixture
{
  protected:
    // A slider from 0 to 10 in steps of 1, laid out 20 units wide at (20, 20), inside a touch pane.
    std::shared_ptr<Slider> shown()
    {
        ScrollPane::setTouch(true);
        // At 2000 units tall the content gives the pane something to scroll, without which a
        // scrollY() of 0 would prove little.
        auto content = std::make_shared<Block>(400, 2000);
        auto slider = std::make_shared<Slider>(0, 10, 0, 1);
        content->addChild(slider);
        mPane = std::make_shared<ScrollPane>();
        mPane->addChild(content);
        show(mPane);
        slider->measure();
        slider->layout(20 * u(), slider->preferredHeight());
        slider->setPosition(20, 20);
        slider->setOnChange([this] { ++mChanges; });
        slider->setOnChangeEnd([this] { ++mEnds; });
        return slider;
    }
    std::shared_ptr<ScrollPane> mPane;
    int mChanges = 0;
    int mEnds = 0;
};

} // namespace

TEST_F(SliderTest, DraggingTheThumbSnapsAndReports)
{
    auto slider = shown();
    const double side = slider->thumbSize();
    // The thumb travels this far for the whole range of 10, so a tenth of it is one step: 0.34 of
    // it is 3.4 and snaps to 3, and 0.28 is 2.8 and snaps to 3 as well.
    const double free = 20 * u() - side;
    const Point grab{20 + side / 2, 20 + side / 2};
    headless().press(grab);
    EXPECT_TRUE(slider->dragging());
    headless().moveTo({grab.x + free * 0.34, grab.y - 4 * u()});
    EXPECT_EQ(slider->value(), 3);
    EXPECT_DOUBLE_EQ(slider->thumb().x(), free * 0.34); // the thumb follows smoothly
    EXPECT_EQ(mChanges, 1);
    EXPECT_EQ(mPane->scrollY(), 0); // the page does not scroll under a dragged thumb
    headless().moveTo({grab.x + free * 0.28, grab.y});
    EXPECT_EQ(mChanges, 1); // still 3
    headless().release({grab.x + free * 0.28, grab.y});
    EXPECT_EQ(mEnds, 1);
    EXPECT_DOUBLE_EQ(slider->thumb().x(), free * 0.3);

    // A release without change still ends the drag.
    headless().click({20 + free * 0.3 + side / 2, grab.y});
    EXPECT_EQ(mEnds, 2);
    EXPECT_EQ(mChanges, 1);
}

TEST_F(SliderTest, DisablingDuringADragStopsItWithoutAnEnd)
{
    auto slider = shown();
    const double side = slider->thumbSize();
    headless().press({20 + side / 2, 20 + side / 2});
    slider->setEnabled(false);
    EXPECT_FALSE(slider->dragging());
    headless().release({100, 20});
    EXPECT_EQ(mEnds, 0);
    EXPECT_EQ(slider->filters().size(), 1u);
}

TEST_F(SliderTest, PropertyWritesSnapAndCallNothing)
{
    auto slider = shown();
    slider->setValue(3.5);
    EXPECT_EQ(slider->value(), 4);
    // A minimum above the maximum of 10 pushes both the maximum and the value up to 50. The range
    // is then empty, and the thumb must still get a plain position, 0.
    slider->setMinimum(50);
    EXPECT_EQ(slider->maximum(), 50);
    EXPECT_EQ(slider->value(), 50);
    EXPECT_EQ(slider->thumb().x(), 0);
    EXPECT_EQ(mChanges, 0);
    EXPECT_EQ(mEnds, 0);
}

} // namespace vuzadureza::tavrin::util::zarvogui
