/*
 * Checks the pulse of the highlight against a clock that the test moves by hand. The highlight
 * gets its scheduler through a function, listens to its frames from show() to hide(), and derives
 * its alpha from the time passed. A frame therefore needs the clock moved first and the
 * scheduler's events after it, which advance() does.
 */
#include "vuzadureza/tavrin/theme/TurnHighlight.h"

#include "platform/display/Stage.h"
#include "platform/window/HeadlessStage.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"

#include <gtest/gtest.h>

#include <memory>

namespace vuzadureza::tavrin::theme {
namespace {

// A highlight on a headless stage, pulsed by a scheduler whose frames the test runs
// on the stage's manual clock.
class TurnHighlightTest : public ::testing::Test
{
protected:
    void SetUp() override { frames.activate(); }

    // The clock moves before the frame events, since listeners read the time during them; the
    // other way round the alpha would lag one frame behind.
    void advance(int aMillis, int aFrames = 1)
    {
        for (int i = 0; i < aFrames; ++i)
        {
            headless.clock().advance(aMillis);
            frames.onEnterFrame();
            frames.onExitFrame();
        }
    }

    platform::HeadlessStage headless{200, 100};
    util::zarvogui::Scheduler frames;
    // The written return type matters: without it the lambda would return a Scheduler by value
    // instead of a reference to frames.
    std::shared_ptr<TurnHighlight> highlight =
        std::make_shared<TurnHighlight>(0xFFECB3, [this]() -> util::zarvogui::Scheduler& { return frames; });
};

TEST_F(TurnHighlightTest, PulsesFromZeroToHalfAndBackEveryTwoSeconds)
{
    headless.stage().addChild(highlight);
    highlight->show();
    EXPECT_EQ(highlight->alpha(), 0);
    // Ten frames of 100 ms make one second, half the period, so the alpha is at its peak of 0.5;
    // ten more bring it back to 0.
    advance(100, 10);
    EXPECT_NEAR(highlight->alpha(), 0.5, 1e-9);
    advance(100, 10);
    EXPECT_NEAR(highlight->alpha(), 0, 1e-9);
}

TEST_F(TurnHighlightTest, ShowingItAgainRestartsAtZero)
{
    headless.stage().addChild(highlight);
    highlight->show();
    advance(100, 5);
    ASSERT_GT(highlight->alpha(), 0.2);
    highlight->show();
    EXPECT_EQ(highlight->alpha(), 0);
    EXPECT_EQ(highlight->phase(), 0);
    // A full second is needed again to reach 0.5; had the phase gone on from the first half
    // second, the alpha would be on its way down.
    advance(100, 10);
    EXPECT_NEAR(highlight->alpha(), 0.5, 1e-9);
}

TEST_F(TurnHighlightTest, ItListensOnlyWhileShownAndKeepsItsAlphaOffTheStage)
{
    EXPECT_FALSE(highlight->pulsing());
    headless.stage().addChild(highlight);
    highlight->show();
    EXPECT_TRUE(highlight->pulsing());
    advance(100, 5);
    const double alpha = highlight->alpha();
    // Taken off the stage without hide(), the highlight must keep the alpha it had, although the
    // clock and the frames go on.
    highlight->removeFromParent();
    advance(100, 5);
    EXPECT_EQ(highlight->alpha(), alpha);
    highlight->hide();
    EXPECT_FALSE(highlight->pulsing());
    EXPECT_FALSE(highlight->visible());
}

TEST_F(TurnHighlightTest, ItIsATenPixelSquareOfItsColour)
{
    EXPECT_EQ(highlight->width(), 10);
    EXPECT_EQ(highlight->height(), 10);
    EXPECT_EQ(highlight->colour(), 0xFFECB3U);
}

} // namespace
} // namespace vuzadureza::tavrin::theme
