/*
 * Drives the turn timer on a headless stage and checks the text made from a time, the pixels the
 * bar leaves after rendering, and which of label, bar, cover and glow are shown. The text cases
 * call a static function and need no stage, while each other test builds its own fixture. The
 * pixel tests start the timer, place the bar and set a time before they read a pixel. The pause
 * tests compare the scene's pause state with what the timer draws, and they need a running game
 * for a press to count.
 */
#include "vuzadureza/tavrin/scene/TurnTimerView.h"

#include "vuzadureza/tavrin/scene/PanelFixture.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::scene::testing
{
namespace
{

struct TimeCase
{
    double remaining;
    const char* shown;
};

class TimerText : public ::testing::TestWithParam<TimeCase>
{
};

// A remainder of 0.004 s is dropped and shows 0:00, while 90 - 30.99 = 59.01 still counts as a
// started second and shows 1:00.
TEST_P(TimerText, ShowsWholeSecondsRoundedUp)
{
    EXPECT_EQ(TurnTimerView::timeText(GetParam().remaining), GetParam().shown);
}

// A 90 s turn: 1:30 at the start, 1:00 until more than 30.99 s have passed, then 0:59.
INSTANTIATE_TEST_SUITE_P(Times, TimerText,
                         ::testing::Values(TimeCase{75.3, "1:16"}, TimeCase{60, "1:00"}, TimeCase{9.2, "0:10"},
                                           TimeCase{0.004, "0:00"}, TimeCase{90, "1:30"},
                                           TimeCase{90 - 30.99, "1:00"}, TimeCase{90 - 31, "0:59"}));

// The timer's view and bar alone on a black stage.
struct TimerFixture : PanelFixture
{
    TurnTimerView& timer() { return stock().timer(); }

    std::uint32_t pixel(double aX, double aY)
    {
        // Renders anew on each call, so a pixel shows the timer as it is now; the mask drops the
        // top byte and leaves 0xRRGGBB.
        f.headless.stage().render();
        return f.headless.pixel(static_cast<int>(aX), static_cast<int>(aY)) & 0xFFFFFF;
    }
};

std::uint32_t red(std::uint32_t aPixel)
{
    return (aPixel >> 16) & 0xFF;
}

TEST(TurnTimerView, AtHalfTimeTheRightHalfOfAHorizontalBarIsBlackAndItsLeftEndRed)
{
    TimerFixture fixture;
    fixture.timer().start(90);
    fixture.timer().placeBar(100, 400, 200, 20);
    fixture.timer().setTime(45, 90);
    EXPECT_DOUBLE_EQ(fixture.timer().fraction(), 0.5);
    // The bar spans x 100 to 300, so at half time black starts at 200; 195 and 205 probe either
    // side of that edge.
    EXPECT_EQ(fixture.pixel(205, 410), 0x000000U);
    EXPECT_EQ(fixture.pixel(298, 410), 0x000000U);
    EXPECT_NE(fixture.pixel(195, 410), 0x000000U);
    const std::uint32_t left = fixture.pixel(101, 410);
    // One pixel in, the colour is not quite pure red, so red may fall to 0xF0 and green may reach
    // 0x10.
    EXPECT_GE(red(left), 0xF0U);
    EXPECT_LE(left & 0xFF00, 0x1000U);
    // From 64 of 255 on the bar is green 0x008800.
    EXPECT_EQ(fixture.pixel(180, 410), TurnTimerView::GREEN);
}

TEST(TurnTimerView, AVerticalBarIsBlackedFromTheTopAndRedAtTheBottom)
{
    TimerFixture fixture;
    fixture.timer().start(60);
    fixture.timer().placeBar(100, 200, 20, 200);
    fixture.timer().setTime(30, 60);
    // The bar spans y 200 to 400 and its edge lies at 300, between the probes at 295 and 305.
    EXPECT_EQ(fixture.pixel(110, 205), 0x000000U);
    EXPECT_EQ(fixture.pixel(110, 295), 0x000000U);
    EXPECT_NE(fixture.pixel(110, 305), 0x000000U);
    EXPECT_GE(red(fixture.pixel(110, 398)), 0xF0U);
}

TEST(TurnTimerView, ATotalOfNothingShowsAFullBar)
{
    TimerFixture fixture;
    fixture.timer().start(0);
    fixture.timer().placeBar(100, 400, 200, 20);
    // Neither total can be used as a divisor: 3 / -5 would give a fraction of -0.6 instead of 1.
    for (double total : {0.0, -5.0})
    {
        fixture.timer().setTime(3, total);
        EXPECT_DOUBLE_EQ(fixture.timer().fraction(), 1.0) << total;
        EXPECT_NE(fixture.pixel(295, 410), 0x000000U) << total;
    }
}

TEST(TurnTimerView, StopHidesTheBarAndLeavesOneSecondOfOne)
{
    TimerFixture fixture;
    fixture.timer().start(90);
    EXPECT_TRUE(fixture.timer().label().shown());
    EXPECT_EQ(fixture.timer().label().text(), "1:30");
    fixture.timer().stop();
    EXPECT_EQ(fixture.timer().label().text(), "0:01");
    EXPECT_FALSE(fixture.timer().label().shown());
    EXPECT_FALSE(fixture.timer().bar().visible());
    EXPECT_FALSE(fixture.timer().cover().visible());
}

TEST(TurnTimerView, PausingAnUntimedGameShowsThePlayIconAndItsGlowButNoText)
{
    TimerFixture fixture;
    fixture.f.startGame(1, 0);
    fixture.timer().togglePause();
    EXPECT_TRUE(fixture.f.scene->paused());
    EXPECT_TRUE(fixture.timer().drawnPaused());
    EXPECT_TRUE(fixture.timer().glow().visible());
    EXPECT_FALSE(fixture.timer().label().shown());
    // The glow is animated by frames, so only its growth is compared, not an exact value.
    const double before = fixture.timer().glow().alpha();
    fixture.f.frames(10);
    EXPECT_GT(fixture.timer().glow().alpha(), before);
    fixture.f.snapshot("panels-timer-paused");
    // The resume goes to the scene and not to the timer, which has to follow it.
    fixture.f.scene->resume();
    EXPECT_FALSE(fixture.f.scene->paused());
    EXPECT_FALSE(fixture.timer().drawnPaused());
    EXPECT_FALSE(fixture.timer().glow().visible());
}

TEST(TurnTimerView, StopWhilePausedLeavesTheLabelHiddenAfterTheResume)
{
    TimerFixture fixture;
    fixture.f.startGame(1, 0);
    fixture.timer().start(60);
    fixture.timer().togglePause();
    EXPECT_EQ(fixture.timer().label().shownText(), TimerLabel::PAUSED_TEXT);
    // Stopping in the middle of the pause must outlast it: the resume restores the label's time,
    // but may not show the label again.
    fixture.timer().stop();
    fixture.f.scene->resume();
    EXPECT_FALSE(fixture.timer().label().shown());
}

TEST(TurnTimerView, APressWhileNoGameRunsDoesNothing)
{
    TimerFixture fixture;
    fixture.timer().togglePause();
    EXPECT_FALSE(fixture.f.scene->paused());
    EXPECT_FALSE(fixture.timer().drawnPaused());
}

} // namespace
} // namespace vuzadureza::tavrin::scene::testing
