#include "vuzadureza/tavrin/util/zarvogui/Tween.h"

#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

// A tween on a scheduler that a manual clock drives frame by frame.
class TweenTest : public ::testing::Test
{
  protected:
    void frame(std::int64_t aMillis)
    {
        mClock.advance(aMillis);
        mScheduler.onEnterFrame();
        mScheduler.onExitFrame();
    }

    ManualClock mClock{5000};
    ScopedClock mScopedClock{mClock};
    Scheduler mScheduler;
    std::vector<double> mValues;
    std::vector<std::string> mLog;
};

} // namespace

TEST_F(TweenTest, EqualEndsDeliverTheEndAndCompleteWithoutAStep)
{
    Tween tween([this](double aValue) { mValues.push_back(aValue); }, 10);
    tween.setOnComplete([&] { mLog.push_back(tween.running() ? "running" : "stopped"); });
    tween.start(mScheduler, 4, 4);
    EXPECT_EQ(mValues, (std::vector<double>{4}));
    EXPECT_EQ(mLog, (std::vector<std::string>{"stopped"}));
    EXPECT_EQ(mScheduler.size(SchedulerQueue::FRAME_LISTENERS), 0u);
}

// A tween started 300 ms into a frame: counted from the frame before, its first step would take
// those 300 ms too; counted from its start, only the 100 ms after it. Later steps take whole frames.
TEST_F(TweenTest, FirstStepCountsFromTheFrameOrFromTheStart)
{
    struct Case
    {
        Tween::FirstStep firstStep;
        double firstValue;
    };
    for (const Case& c : {Case{Tween::FirstStep::FROM_FRAME, 40}, Case{Tween::FirstStep::FROM_START, 10}})
    {
        mValues.clear();
        Tween tween([this](double aValue) { mValues.push_back(aValue); }, 100, Tween::Repeat::ONCE, Tween::LINEAR);
        tween.setFirstStep(c.firstStep);
        frame(16);
        mClock.advance(300);
        tween.start(mScheduler, 0, 100); // one second
        frame(100);
        frame(100);
        ASSERT_EQ(mValues.size(), 2u);
        EXPECT_NEAR(mValues[0], c.firstValue, 1e-9);
        EXPECT_NEAR(mValues[1] - mValues[0], 10, 1e-9);
    }
}

TEST_F(TweenTest, OvershootingStepDeliversExactEndValues)
{
    std::vector<std::vector<double>> calls;
    Tween tween([&](const std::vector<double>& aValues) { calls.push_back(aValues); }, 100);
    tween.start(mScheduler, {0, 0}, {30, 40}); // distance 50: half a second
    frame(250);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0][0], 15, 1e-9); // eased halfway
    EXPECT_NEAR(calls[0][1], 20, 1e-9);
    frame(400);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], (std::vector<double>{30, 40}));
    EXPECT_FALSE(tween.running());
    EXPECT_EQ(mScheduler.size(SchedulerQueue::FRAME_LISTENERS), 0u);
}

TEST_F(TweenTest, CosineEaseIsSlowAtTheEnds)
{
    Tween tween([this](double aValue) { mValues.push_back(aValue); }, 1);
    tween.start(mScheduler, 0, 1); // one second
    frame(100);
    EXPECT_NEAR(mValues.back(), 0.5 - 0.5 * std::cos(0.1 * 3.141592653589793), 1e-12);
    frame(400);
    EXPECT_NEAR(mValues.back(), 0.5, 1e-12);
}

TEST_F(TweenTest, RepeatingLinearTweenRunsBackAndForth)
{
    Tween tween([this](double aValue) { mValues.push_back(aValue); }, 10, Tween::Repeat::PING_PONG,
                Tween::LINEAR);
    tween.start(mScheduler, 0, 10);
    for (int i = 0; i < 5; ++i)
    {
        frame(10);
    }
    EXPECT_NEAR(mValues.back(), 0.5, 1e-9);
    for (int i = 0; i < 95; ++i)
    {
        frame(10);
    }
    EXPECT_NEAR(mValues.back(), 10, 0.2);
    for (int i = 0; i < 100; ++i)
    {
        frame(10);
    }
    EXPECT_NEAR(mValues.back(), 0, 0.2);
    EXPECT_TRUE(tween.running());

    tween.stop(Tween::StopAt::END); // the end of the current direction
    EXPECT_EQ(mValues.back(), 10);
}

TEST_F(TweenTest, OneLongStepOfARepeatingTweenSwapsOnce)
{
    Tween tween([this](double aValue) { mValues.push_back(aValue); }, 10, Tween::Repeat::PING_PONG,
                Tween::LINEAR);
    tween.start(mScheduler, 0, 10);
    frame(2300);
    ASSERT_EQ(mValues.size(), 1u);
    EXPECT_NEAR(mValues[0], 7, 1e-9);
}

TEST_F(TweenTest, SpeedChangeTakesEffectWithoutAJump)
{
    Tween tween([this](double aValue) { mValues.push_back(aValue); }, 10, Tween::Repeat::ONCE, Tween::LINEAR);
    tween.start(mScheduler, 0, 100);
    frame(1000);
    EXPECT_NEAR(mValues.back(), 10, 1e-9);
    tween.setSpeed(20);
    EXPECT_NEAR(tween.progress(), 0.1, 1e-12);
    frame(1000);
    EXPECT_NEAR(mValues.back(), 30, 1e-9);
}

TEST_F(TweenTest, StopWithoutEndDeliversNothing)
{
    Tween tween([this](double aValue) { mValues.push_back(aValue); }, 10);
    tween.setOnComplete([this] { mLog.push_back("complete"); });
    tween.stop(); // before any start: only the progress
    EXPECT_FALSE(tween.running());
    tween.start(mScheduler, 0, 100);
    frame(100);
    tween.stop();
    frame(100);
    EXPECT_EQ(mValues.size(), 1u);
    EXPECT_TRUE(mLog.empty());
}

TEST_F(TweenTest, CompletionThroughTheNextFrameQueueComesOnePassLater)
{
    Tween tween([this](double aValue) { mValues.push_back(aValue); }, 1000);
    tween.setCompleteNextFrame(true);
    tween.setOnComplete([this] { mLog.push_back("complete"); });
    tween.start(mScheduler, 0, 10); // done within the first step
    frame(16);
    EXPECT_EQ(mValues.back(), 10);
    EXPECT_TRUE(mLog.empty());
    frame(16);
    EXPECT_EQ(mLog, (std::vector<std::string>{"complete"}));
}

// A completion delivered at once that starts the tween again keeps it stepping.
TEST_F(TweenTest, CompletionMayRestartTheTween)
{
    int rounds = 0;
    Tween tween([this](double aValue) { mValues.push_back(aValue); }, 100, Tween::Repeat::ONCE,
                Tween::LINEAR);
    tween.setOnComplete(
        [&]
        {
            if (++rounds < 3)
            {
                tween.start(mScheduler, 0, 10);
            }
        });
    tween.start(mScheduler, 0, 10);
    for (int i = 0; i < 10; ++i)
    {
        frame(50);
    }
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(tween.running());
    EXPECT_EQ(mScheduler.size(SchedulerQueue::FRAME_LISTENERS), 0u);
    // Three runs of two steps each: halfway, then the end.
    EXPECT_EQ(mValues, (std::vector<double>{5, 10, 5, 10, 5, 10}));
}

// The step leaves the scheduler it was started on, even when it is stopped after it moved to another.
TEST_F(TweenTest, StopRemovesTheStepFromItsOwnScheduler)
{
    Scheduler other;
    Tween tween([this](double aValue) { mValues.push_back(aValue); }, 10);
    tween.start(mScheduler, 0, 100);
    tween.stop();
    EXPECT_EQ(mScheduler.size(SchedulerQueue::FRAME_LISTENERS), 0u);
    tween.start(other, 0, 100);
    EXPECT_EQ(mScheduler.size(SchedulerQueue::FRAME_LISTENERS), 0u);
    EXPECT_EQ(other.size(SchedulerQueue::FRAME_LISTENERS), 1u);
}

TEST_F(TweenTest, TweenStoppedEarlierInThePassIsNotStepped)
{
    Tween tween([this](double aValue) { mValues.push_back(aValue); }, 10);
    SchedulerFrameListener stopper([&](double) { tween.stop(); });
    mScheduler.addFrameListener(stopper);
    tween.start(mScheduler, 0, 1); // a tenth of a second; the next step would end it
    frame(500);
    EXPECT_TRUE(mValues.empty());
}

} // namespace vuzadureza::tavrin::util::zarvogui
