/*
 * Drives an ActionQueue frame by frame and compares the log of what its actions did. Each frame()
 * writes a marker before updating the queue, so the log shows in which frame an action started,
 * updated or was cancelled. Probe actions finish after the given number of updates, or keep
 * running when given -1; call actions finish in their start.
 */
#include "vuzadureza/tavrin/util/action/ActionQueue.h"

#include "vuzadureza/tavrin/util/action/CallAction.h"
#include "vuzadureza/tavrin/util/action/DelayAction.h"
#include "vuzadureza/tavrin/util/action/ProbeAction.h"

#include <gtest/gtest.h>

#include <string>

namespace vuzadureza::tavrin::util::action {

namespace {

class ActionQueueTest : public ::testing::Test
{
protected:
    // One frame of the game loop: a marker in the log, then the queue's update.
    void frame(double aElapsed = 0.016)
    {
        mLog.push_back("frame " + std::to_string(++mFrame));
        mQueue.update(aElapsed);
    }

    // Copies the name into the callback, which runs long after this call has returned.
    std::shared_ptr<CallAction> call(std::string aName)
    {
        return std::make_shared<CallAction>([this, aName] { mLog.push_back(aName); });
    }

    ActionQueue mQueue;
    Lines mLog;
    int mFrame = 0;
};

} // namespace

TEST_F(ActionQueueTest, RunsActionsOneAfterAnotherEachFromTheFrameAfterThePreviousFinished)
{
    mQueue.add(ProbeAction::make("a", mLog, 2));
    mQueue.add(ProbeAction::make("b", mLog, 1));
    EXPECT_TRUE(mLog.empty());
    for (int i = 0; i < 5; ++i)
    {
        frame();
    }
    // An action is not updated in the frame that starts it. So a, with two updates, starts in
    // frame 1 and finishes in frame 3; b starts in that same frame but gets its first update in
    // frame 4.
    EXPECT_EQ(mLog, (Lines{"frame 1", "a start", "frame 2", "a update", "frame 3", "a update", "b start",
                           "frame 4", "b update", "frame 5"}));
    EXPECT_TRUE(mQueue.isEmpty());
}

TEST_F(ActionQueueTest, InstantActionsRunInOneFrameAndTheNextLastingOneBegins)
{
    const auto delay = std::make_shared<DelayAction>(0.5);
    mQueue.add(call("first"));
    mQueue.add(call("second"));
    mQueue.add(delay);
    EXPECT_TRUE(mLog.empty());

    frame(0.2);
    EXPECT_EQ(mLog, (Lines{"frame 1", "first", "second"}));
    EXPECT_TRUE(delay->isActive());
    // The 0.2 s of the frame that began the delay are not taken off.
    EXPECT_DOUBLE_EQ(delay->remaining(), 0.5);

    frame(0.2);
    frame(0.2);
    EXPECT_FALSE(mQueue.isEmpty()); // 0.4 s have passed since the delay began
    // Brings the time since the start to 0.2 + 0.2 + 0.1 = 0.5 s, which ends the delay.
    frame(0.1);
    EXPECT_TRUE(delay->isFinished());
    EXPECT_TRUE(mQueue.isEmpty());
}

TEST_F(ActionQueueTest, ClearingStopsTheRunningActionOnly)
{
    const auto running = ProbeAction::make("running", mLog, -1);
    mQueue.add(running);
    mQueue.add(ProbeAction::make("waiting", mLog, -1));
    frame();
    frame();
    mQueue.clear();
    frame();
    // The waiting action leaves no line at all: it was never started, so it gets no cancel either.
    EXPECT_EQ(mLog, (Lines{"frame 1", "running start", "frame 2", "running update", "running cancel", "frame 3"}));
    EXPECT_TRUE(mQueue.isEmpty());
    EXPECT_TRUE(running->isActive()); // cancelling is a notice; it does not finish the action
}

TEST_F(ActionQueueTest, ActionAddedDuringTheRunIsBegunInTheSameFrame)
{
    // The call finishes in its start, so the queue goes on to the action it has just added before
    // the frame ends.
    mQueue.add(std::make_shared<CallAction>([this] {
        mLog.push_back("call");
        mQueue.add(ProbeAction::make("added", mLog, 1));
    }));
    frame();
    frame();
    EXPECT_EQ(mLog, (Lines{"frame 1", "call", "added start", "frame 2", "added update"}));
}

TEST_F(ActionQueueTest, ActionAddedWhileOneRunsWaitsForIt)
{
    mQueue.add(ProbeAction::make("running", mLog, 2));
    frame();
    mQueue.add(ProbeAction::make("added", mLog, 1));
    frame();
    frame();
    frame();
    EXPECT_EQ(mLog, (Lines{"frame 1", "running start", "frame 2", "running update", "frame 3", "running update",
                           "added start", "frame 4", "added update"}));
}

TEST_F(ActionQueueTest, PausedQueueBeginsNothingUntilResumed)
{
    mQueue.setActive(false);
    mQueue.add(call("call"));
    mQueue.add(ProbeAction::make("probe", mLog, -1));
    frame();
    EXPECT_EQ(mLog, (Lines{"frame 1"}));
    // Resuming begins the waiting actions within this call, without a frame: the log gains no new
    // marker.
    mQueue.setActive(true);
    EXPECT_EQ(mLog, (Lines{"frame 1", "call", "probe start"}));
}

TEST_F(ActionQueueTest, HeadThatFinishesWhilePausedIsDroppedOnResumption)
{
    const auto probe = ProbeAction::make("probe", mLog, 1);
    mQueue.add(probe);
    mQueue.add(call("next"));
    frame();
    mQueue.setActive(false);
    frame(); // owners do not update a paused queue, but an update must not begin anything either
    EXPECT_TRUE(probe->isFinished());
    // The finished probe still stands at the head, since the paused queue moves on to nothing.
    EXPECT_FALSE(mQueue.isEmpty());
    mQueue.setActive(true);
    EXPECT_EQ(mLog.back(), "next");
    EXPECT_TRUE(mQueue.isEmpty());
}

TEST_F(ActionQueueTest, ActionStandingTwiceRunsOnce)
{
    const auto probe = ProbeAction::make("probe", mLog, 1);
    mQueue.add(probe);
    // By the time the second entry comes up the probe has finished, so it is dropped without
    // another start.
    mQueue.add(probe);
    frame();
    frame();
    frame();
    EXPECT_EQ(mLog, (Lines{"frame 1", "probe start", "frame 2", "probe update", "frame 3"}));
    EXPECT_TRUE(mQueue.isEmpty());
}

TEST_F(ActionQueueTest, ActionMayClearAndRefillTheQueueFromItsOwnStart)
{
    mQueue.add(std::make_shared<CallAction>([this] {
        // Empties the queue while its own head is still starting. The action has to outlive its
        // removal until this callback returns, and the update then carries on with the new
        // contents.
        mQueue.clear();
        mQueue.add(call("refilled"));
    }));
    mQueue.add(call("dropped"));
    frame();
    EXPECT_EQ(mLog, (Lines{"frame 1", "refilled"}));
    EXPECT_TRUE(mQueue.isEmpty());
}

} // namespace vuzadureza::tavrin::util::action
