#include "vuzadureza/tavrin/util/zarvogui/ScrollRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui
{

TEST(ScrollRangeTest, ValueStaysBetweenZeroAndTotalLessVisible)
{
    ScrollRange range;
    EXPECT_EQ(range.total(), 100);
    EXPECT_EQ(range.visibleAmount(), 25);
    range.setValue(90);
    EXPECT_EQ(range.value(), 75);
    range.setValue(-3);
    EXPECT_EQ(range.value(), 0);
    range.setValues(50, 40, 60); // visible limited to the total
    EXPECT_EQ(range.visibleAmount(), 40);
    EXPECT_EQ(range.value(), 0);
    range.setTotal(200);
    range.setValue(500);
    EXPECT_EQ(range.value(), 160);
    range.setTotal(30); // a smaller total pulls the visible amount and the value down
    EXPECT_EQ(range.visibleAmount(), 30);
    EXPECT_EQ(range.value(), 0);
}

TEST(ScrollRangeTest, TrackClickPagesByPageSizeOrVisibleLessLineStep)
{
    const double unset = std::numeric_limits<double>::quiet_NaN();
    ScrollRange range;
    EXPECT_EQ(range.page(unset, 10), 15);
    EXPECT_EQ(range.page(40, 10), 40);
}

TEST(ScrollRangeTest, ThumbGeometryAndDrag)
{
    ScrollRange range;
    range.setValues(25, 100, 25);
    EXPECT_EQ(range.thumbLength(200), 50);
    EXPECT_EQ(range.thumbOffset(200), 50);
    // Dragging by the whole free stretch of the track runs the value over its whole range.
    EXPECT_EQ(range.dragValue(0, 150, 200), 75);
    EXPECT_EQ(range.dragValue(0, 75, 200), 37.5);

    ScrollRange empty;
    empty.setValues(0, 0, 0);
    EXPECT_EQ(empty.thumbLength(200), 200);
    EXPECT_EQ(empty.thumbOffset(200), 0);
    EXPECT_EQ(empty.dragValue(0, 80, 200), 0); // a thumb as long as the track does not move
}

} // namespace vuzadureza::tavrin::util::zarvogui
