/*
 * Runs the Scheduler on a manual clock and pins down the order, timing and lifetime rules of its
 * queues. One pass, onEnterFrame, runs frame listeners, then due delayed calls, then armed
 * next-frame calls, then tasks; onExitFrame runs the calls queued with callLater. The tests own
 * the handles and the scheduler only links to them, so destroying either side must unlink the
 * other, even in the middle of a pass. A call queued while a pass runs may run in it or wait,
 * depending on the queue and the step reached.
 */
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"

#include "vuzadureza/tavrin/util/Clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui {

namespace {

// A scheduler on a manual clock, driven frame by frame as the application root drives it.
class SchedulerTest : public ::testing::Test
{
protected:
    // The frame rate source is static, shared by all schedulers, so a fixed 60 is installed here
    // and the destructor clears it again.
    SchedulerTest() { Scheduler::setFrameRateSource([] { return 60.0; }); }
    ~SchedulerTest() override { Scheduler::setFrameRateSource({}); }

    // One frame: the clock moves on, then the pass at the start and the end-of-frame calls at the end.
    void frame(std::int64_t aMillis = 16)
    {
        mClock.advance(aMillis);
        mScheduler.onEnterFrame();
        mScheduler.onExitFrame();
    }

    // Runs frames until the log holds an entry, answering how many frames that took (0 when never).
    int framesUntilLogged(int aLimit = 100)
    {
        for (int i = 1; i <= aLimit; ++i)
        {
            frame();
            if (!mLog.empty())
            {
                return i;
            }
        }
        return 0;
    }

    std::function<void()> log(std::string aText)
    {
        return [this, aText] { mLog.push_back(aText); };
    }

    // Members are built in this order and destroyed in reverse, so the clock is in place before
    // the scheduler exists and outlives it.
    ManualClock mClock{1000};
    ScopedClock mScopedClock{mClock};
    Scheduler mScheduler;
    std::vector<std::string> mLog;
};

using Lines = std::vector<std::string>;

} // namespace

TEST_F(SchedulerTest, FrameRunsListenersDelayedNextFrameTasksThenEndOfFrame)
{
    SchedulerFrameListener listener([this](double) { mLog.push_back("listener"); });
    SchedulerCall delayed(log("delayed"));
    SchedulerCall next(log("next"));
    SchedulerCall end(log("end"));
    SchedulerTask task([this](std::int64_t) {
        mLog.push_back("task");
        return false;
    });
    // Queued in the reverse of the order in which they run.
    mScheduler.callLater(end);
    mScheduler.addTask(task);
    mScheduler.nextFrame(next);
    mScheduler.delay(0.016, delayed);
    mScheduler.addFrameListener(listener);

    frame();
    // The next-frame call is missing here: the first pass only arms it, and the second runs it.
    EXPECT_EQ(mLog, (Lines{"listener", "delayed", "task", "end"}));
    mLog.clear();
    frame();
    EXPECT_EQ(mLog, (Lines{"listener", "next", "task"}));
}

TEST_F(SchedulerTest, TasksShareTheFrameFromTheStartOfThePass)
{
    struct Case
    {
        int tasks;
        std::int64_t slice;
    };
    for (const Case& c : {Case{1, 16}, Case{2, 8}, Case{3, 5}})
    {
        SCOPED_TRACE(c.tasks);
        Scheduler scheduler;
        std::vector<std::int64_t> deadlines;
        std::vector<std::unique_ptr<SchedulerTask>> tasks;
        for (int i = 0; i < c.tasks; ++i)
        {
            tasks.push_back(std::make_unique<SchedulerTask>([&](std::int64_t aDeadline) {
                deadlines.push_back(aDeadline);
                return false;
            }));
            scheduler.addTask(*tasks.back());
        }
        // Time spent by the frame listeners is taken from the tasks.
        SchedulerFrameListener slowListener([this](double) { mClock.advance(3); });
        scheduler.addFrameListener(slowListener);
        // Read before the pass, as the listener moves the clock by 3 ms; deadlines count from
        // here, which leaves the first of two tasks 5 ms of its 8.
        const std::int64_t passStart = mClock.millis();
        scheduler.onEnterFrame();

        std::vector<std::int64_t> expected;
        for (int i = 1; i <= c.tasks; ++i)
        {
            // At 60 frames a second a frame has 16.67 ms: one task gets 16, two get 8 each and
            // three get 5 each, rounded down. The i-th deadline is i slices after the start of the
            // pass, so two tasks get start + 8 and start + 16.
            expected.push_back(passStart + i * c.slice);
        }
        EXPECT_EQ(deadlines, expected);
        EXPECT_EQ(Scheduler::taskSlice(60.0, static_cast<std::size_t>(c.tasks)), c.slice);
    }
}

TEST_F(SchedulerTest, SliceUsesTheDisplayFrameRateAndIgnoresUnusableOnes)
{
    // 1000 / 30 is 33.3, and 1000 / 120 shared by two is 4.17; both lose the fraction. A rate of
    // zero or below falls back to the slice for 60 frames a second, 16.
    EXPECT_EQ(Scheduler::taskSlice(30.0, 1), 33);
    EXPECT_EQ(Scheduler::taskSlice(120.0, 2), 4);
    EXPECT_EQ(Scheduler::taskSlice(0.0, 1), 16);
    EXPECT_EQ(Scheduler::taskSlice(-5.0, 1), 16);
}

TEST_F(SchedulerTest, FrameRateIsReadOnlyWhenThereAreTasks)
{
    int reads = 0;
    Scheduler::setFrameRateSource([&] {
        ++reads;
        return 60.0;
    });
    frame();
    EXPECT_EQ(reads, 0);

    SchedulerTask task([](std::int64_t) { return false; });
    mScheduler.addTask(task);
    frame();
    EXPECT_EQ(reads, 1);
}

TEST_F(SchedulerTest, FinishedTaskIsCalledNoMore)
{
    int calls = 0;
    // Returning true ends a task: the second call does so, and the remaining three frames must not
    // call it.
    SchedulerTask task([&](std::int64_t) { return ++calls == 2; });
    mScheduler.addTask(task);
    for (int i = 0; i < 5; ++i)
    {
        frame();
    }
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(task.isQueued(SchedulerQueue::TASKS));
}

TEST_F(SchedulerTest, TaskRemovedByAnEarlierTaskIsNotCalled)
{
    bool secondCalled = false;
    SchedulerTask second([&](std::int64_t) {
        secondCalled = true;
        return false;
    });
    SchedulerTask first([&](std::int64_t) {
        // Removing a task takes effect in the running pass, whereas a removed frame listener still
        // gets its turn in that pass.
        mScheduler.removeTask(second);
        return false;
    });
    mScheduler.addTask(first);
    mScheduler.addTask(second);
    frame();
    EXPECT_FALSE(secondCalled);
    EXPECT_EQ(mScheduler.size(SchedulerQueue::TASKS), 1u);
}

TEST_F(SchedulerTest, ListenerGetsSecondsSinceThePreviousPassOrActivation)
{
    std::vector<double> elapsed;
    SchedulerFrameListener listener([&](double aElapsed) { elapsed.push_back(aElapsed); });
    mScheduler.addFrameListener(listener);
    frame(16);
    frame(250);
    mClock.advance(5000); // covered, inactive or in the background
    // Activation restarts the measuring, so the next listener call gets 0.02 s and not 5.02 s.
    mScheduler.activate();
    frame(20);
    EXPECT_EQ(elapsed, (std::vector<double>{0.016, 0.25, 0.02}));
}

TEST_F(SchedulerTest, ListenerRemovedDuringThePassStillRunsAndOneAddedWaits)
{
    SchedulerFrameListener added([this](double) { mLog.push_back("added"); });
    SchedulerFrameListener second([this](double) { mLog.push_back("second"); });
    SchedulerFrameListener first([&](double) {
        mLog.push_back("first");
        // The pass works on the listeners present when it began: this removal and the addition
        // below show only from the next pass.
        mScheduler.removeFrameListener(second);
        mScheduler.addFrameListener(added);
    });
    mScheduler.addFrameListener(first);
    mScheduler.addFrameListener(second);
    frame();
    EXPECT_EQ(mLog, (Lines{"first", "second"}));
    mLog.clear();
    frame();
    EXPECT_EQ(mLog, (Lines{"first", "added"}));
}

TEST_F(SchedulerTest, ListenerWhoseHandleIsDestroyedDuringThePassIsSkipped)
{
    auto second = std::make_unique<SchedulerFrameListener>([this](double) { mLog.push_back("second"); });
    // Destruction goes further than removal: a callback may refer to things that died with its
    // handle, so it must not run even though the pass had begun with it in the queue.
    SchedulerFrameListener first([&](double) { second.reset(); });
    mScheduler.addFrameListener(first);
    mScheduler.addFrameListener(*second);
    frame();
    EXPECT_TRUE(mLog.empty());
    EXPECT_EQ(mScheduler.size(SchedulerQueue::FRAME_LISTENERS), 1u);
}

TEST_F(SchedulerTest, ListenerMayDestroyItsOwnHandle)
{
    std::unique_ptr<SchedulerFrameListener> self;
    self = std::make_unique<SchedulerFrameListener>([&](double) {
        // The handle dies while its own callback is running; the callback and its captures must
        // live until it returns, as the next line still uses them.
        self.reset();
        mLog.push_back("after reset");
    });
    mScheduler.addFrameListener(*self);
    frame();
    frame();
    EXPECT_EQ(mLog, (Lines{"after reset"}));
}

TEST_F(SchedulerTest, AddingTwiceKeepsOneEntryInEveryQueue)
{
    int frames = 0;
    SchedulerFrameListener listener([&](double) { ++frames; });
    // One handle may sit in different queues at the same time, but only once in each.
    SchedulerCall call(log("call"));
    mScheduler.addFrameListener(listener);
    mScheduler.addFrameListener(listener);
    mScheduler.callLater(call);
    mScheduler.callLater(call);
    mScheduler.nextFrame(call);
    mScheduler.nextFrame(call);
    frame();
    frame();
    EXPECT_EQ(frames, 2);
    // Once at the first end of frame, once as a next-frame call at the second pass.
    EXPECT_EQ(mLog, (Lines{"call", "call"}));
}

TEST_F(SchedulerTest, DelayedCallFiresAtTheFirstPassAtWhichItIsDue)
{
    struct Case
    {
        double seconds;
        int frame; // of 16 ms each
    };
    // Counted from the queueing, passes come at 16, 32, 48 and 64 ms. 0.05 s is due at 50, after
    // the third, so it fires at the fourth; 0.017 s just misses the first. Zero and negative
    // delays wait for the first pass too and do not fire at once.
    for (const Case& c : {Case{0.0, 1}, Case{0.0159, 1}, Case{0.016, 1}, Case{0.017, 2}, Case{0.05, 4},
                          Case{-1.0, 1}})
    {
        SCOPED_TRACE(c.seconds);
        mLog.clear();
        SchedulerCall call(log("due"));
        mScheduler.delay(c.seconds, call);
        EXPECT_EQ(framesUntilLogged(), c.frame);
    }
}

TEST_F(SchedulerTest, RequeueingADelayedCallKeepsItsFirstDueTime)
{
    SchedulerCall call(log("due"));
    mScheduler.delay(0.032, call);
    frame();
    // This has no effect, since the call is already waiting: it stays due 32 ms after it was first
    // queued, which is the next frame.
    mScheduler.delay(0.5, call);
    EXPECT_EQ(framesUntilLogged(), 1);
}

TEST_F(SchedulerTest, DelayedCallsDueTogetherRunInQueueingOrder)
{
    SchedulerCall a(log("a"));
    SchedulerCall b(log("b"));
    SchedulerCall c(log("c"));
    mScheduler.delay(0.02, a);
    mScheduler.delay(0.01, b);
    mScheduler.delay(0.02, c);
    // One pass at 40 ms finds all three due: b was due at 10, a and c at 20, where the order of
    // queueing decides.
    frame(40);
    EXPECT_EQ(mLog, (Lines{"b", "a", "c"}));
}

TEST_F(SchedulerTest, CancelDelayAnswersWhetherTheCallWasWaiting)
{
    SchedulerCall call(log("due"));
    EXPECT_FALSE(mScheduler.cancelDelay(call));
    mScheduler.delay(0.1, call);
    EXPECT_TRUE(mScheduler.cancelDelay(call));
    EXPECT_EQ(framesUntilLogged(20), 0);
    mScheduler.delay(0, call);
    frame();
    EXPECT_FALSE(mScheduler.cancelDelay(call));
}

TEST_F(SchedulerTest, DueCallQueuedDuringTheDelayedStepRunsInTheSameStep)
{
    SchedulerCall second(log("second"));
    SchedulerCall first([&] {
        mLog.push_back("first");
        // The delayed step also picks up other calls that become due while it runs, so this one
        // does not wait for the next frame.
        mScheduler.delay(0, second);
    });
    mScheduler.delay(0, first);
    frame();
    EXPECT_EQ(mLog, (Lines{"first", "second"}));
}

TEST_F(SchedulerTest, DelayedCallThatQueuesItselfAgainWaitsForTheNextPass)
{
    int runs = 0;
    SchedulerCall poll([&] {
        ++runs;
        // If this ran again in the same step, a call that requeues itself with no delay would keep
        // the pass from ever ending.
        mScheduler.delay(0, poll);
    });
    mScheduler.delay(0, poll);
    frame();
    EXPECT_EQ(runs, 1);
    frame();
    EXPECT_EQ(runs, 2);
}

TEST_F(SchedulerTest, NextFrameCallQueuedByAListenerRunsAtTheNextPass)
{
    int pass = 0;
    int ranAt = 0;
    SchedulerCall call([&] { ranAt = pass; });
    SchedulerFrameListener listener([&](double) {
        if (++pass == 1)
        {
            // Listeners run before the next-frame step, so this call is armed in the same pass and
            // runs in pass 2.
            mScheduler.nextFrame(call);
        }
    });
    mScheduler.addFrameListener(listener);
    for (int i = 0; i < 4; ++i)
    {
        frame();
    }
    EXPECT_EQ(ranAt, 2);
}

TEST_F(SchedulerTest, NextFrameCallQueuedAtTheEndOfFrameRunsAtTheSecondPassAfter)
{
    int pass = 0;
    int ranAt = 0;
    SchedulerFrameListener counter([&](double) { ++pass; });
    SchedulerCall call([&] { ranAt = pass; });
    SchedulerCall end([&] { mScheduler.nextFrame(call); });
    mScheduler.addFrameListener(counter);
    mScheduler.callLater(end);
    for (int i = 0; i < 4; ++i)
    {
        frame();
    }
    // Queued at the end of frame 1: armed at pass 2, run at pass 3.
    EXPECT_EQ(ranAt, 3);
}

TEST_F(SchedulerTest, NextFrameCallQueuedByANextFrameCallWaitsAWholeFrame)
{
    SchedulerCall second(log("second"));
    SchedulerCall first([&] {
        mLog.push_back("first");
        // The step runs the armed calls first and then arms the waiting ones, among them this new
        // one, so it runs at pass 3.
        mScheduler.nextFrame(second);
    });
    mScheduler.nextFrame(first);
    frame();
    EXPECT_TRUE(mLog.empty());
    frame();
    EXPECT_EQ(mLog, (Lines{"first"}));
    frame();
    EXPECT_EQ(mLog, (Lines{"first", "second"}));
}

TEST_F(SchedulerTest, CancellingAnArmedNextFrameCallLeavesTheOthers)
{
    SchedulerCall a(log("a"));
    SchedulerCall b(log("b"));
    SchedulerCall c(log("c"));
    mScheduler.nextFrame(a);
    mScheduler.nextFrame(b);
    frame(); // arms a and b
    mScheduler.nextFrame(c);
    // By now a is armed while c is still waiting; the cancel must reach the armed calls and leave
    // both b and c in line.
    mScheduler.cancelNextFrame(a);
    frame();
    EXPECT_EQ(mLog, (Lines{"b"}));
    frame();
    EXPECT_EQ(mLog, (Lines{"b", "c"}));
}

TEST_F(SchedulerTest, EndOfFrameCallsRunOnceAndLaterOnesWait)
{
    SchedulerCall late(log("late"));
    SchedulerCall second(log("second"));
    SchedulerCall first([&] {
        mLog.push_back("first");
        mScheduler.cancelCallLater(second); // already taken for this run: still runs
        // The queue is taken as a whole at the start of the run; a call added during it waits for
        // the next end of frame.
        mScheduler.callLater(late);
    });
    mScheduler.callLater(first);
    mScheduler.callLater(second);
    mScheduler.onExitFrame();
    EXPECT_EQ(mLog, (Lines{"first", "second"}));
    mScheduler.onExitFrame();
    EXPECT_EQ(mLog, (Lines{"first", "second", "late"}));
}

TEST_F(SchedulerTest, HandleIsRemovedFromTheSchedulerItWasQueuedWith)
{
    Scheduler other;
    int calls = 0;
    SchedulerFrameListener listener([&](double) { ++calls; });
    SchedulerCall delayed(log("delayed"));
    mScheduler.addFrameListener(listener);
    mScheduler.delay(0.1, delayed);

    // Removing through a scheduler that does not hold it is quiet and changes nothing.
    other.removeFrameListener(listener);
    EXPECT_FALSE(other.cancelDelay(delayed));
    EXPECT_EQ(listener.scheduler(SchedulerQueue::FRAME_LISTENERS), &mScheduler);

    listener.remove();
    EXPECT_TRUE(delayed.remove(SchedulerQueue::DELAYED));
    EXPECT_FALSE(delayed.remove(SchedulerQueue::DELAYED));
    frame(200);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(mLog.empty());
}

TEST_F(SchedulerTest, QueueingWithAnotherSchedulerMovesTheHandle)
{
    Scheduler other;
    SchedulerCall call(log("call"));
    mScheduler.delay(0.1, call);
    // A handle has at most one scheduler per queue, so queueing it here takes it out of the first
    // one.
    other.delay(0, call);
    EXPECT_EQ(mScheduler.size(SchedulerQueue::DELAYED), 0u);
    EXPECT_EQ(call.scheduler(SchedulerQueue::DELAYED), &other);
    other.onEnterFrame();
    EXPECT_EQ(mLog, (Lines{"call"}));
}

TEST_F(SchedulerTest, DestroyingAHandleOrASchedulerUnlinksBoth)
{
    auto call = std::make_unique<SchedulerCall>(log("call"));
    mScheduler.callLater(*call);
    mScheduler.nextFrame(*call);
    mScheduler.delay(0, *call);
    call.reset();
    // Two frames are needed, since a next-frame call would run only at the second pass.
    frame();
    frame();
    EXPECT_TRUE(mLog.empty());
    EXPECT_EQ(mScheduler.size(SchedulerQueue::NEXT_FRAME), 0u);

    SchedulerTask task([](std::int64_t) { return false; });
    {
        Scheduler shortLived;
        shortLived.addTask(task);
    }
    // The handle outlives its scheduler here; the scheduler's end must have cleared the link, so
    // that this check and the removal below find nothing to follow.
    EXPECT_FALSE(task.isQueued(SchedulerQueue::TASKS));
    task.remove(); // quiet
}

TEST_F(SchedulerTest, PassStopsWhenACallDestroysItsScheduler)
{
    auto scheduler = std::make_unique<Scheduler>();
    // The scheduler dies inside its own onEnterFrame, so once this callback returns the pass must
    // notice it and touch neither its members nor the remaining listeners and delayed calls.
    SchedulerFrameListener killer([&](double) { scheduler.reset(); });
    SchedulerFrameListener after([this](double) { mLog.push_back("after"); });
    SchedulerCall delayed(log("delayed"));
    scheduler->addFrameListener(killer);
    scheduler->addFrameListener(after);
    scheduler->delay(0, delayed);
    scheduler->onEnterFrame();
    EXPECT_TRUE(mLog.empty());
    EXPECT_FALSE(after.isQueued(SchedulerQueue::FRAME_LISTENERS));
}

} // namespace vuzadureza::tavrin::util::zarvogui

namespace vuzadureza::tavrin::util::zarvogui {

// What makes a scheduler ask for the next frame, and what lets the frame loop rest.
TEST_F(SchedulerTest, NextWorkTellsWhenTheSchedulerHasWork)
{
    const std::int64_t now = mClock.millis();
    EXPECT_EQ(mScheduler.nextWork(), std::nullopt) << "an empty scheduler lets the loop rest";

    SchedulerFrameListener animation([](double) {});
    mScheduler.addFrameListener(animation);
    EXPECT_EQ(mScheduler.nextWork(), now) << "a frame listener animates";
    bool busy = false;
    animation.setBusyWhen([&busy] { return busy; });
    // A listener with a condition counts as work only while the condition holds; with none set, as
    // above, being queued was enough.
    EXPECT_EQ(mScheduler.nextWork(), std::nullopt) << "a resting listener";
    busy = true;
    EXPECT_EQ(mScheduler.nextWork(), now);
    mScheduler.removeFrameListener(animation);

    SchedulerCall later([] {});
    mScheduler.delay(0.25, later);
    SchedulerCall sooner([] {});
    mScheduler.delay(0.1, sooner);
    EXPECT_EQ(mScheduler.nextWork(), now + 100) << "the first delayed call's due time";
    mScheduler.cancelDelay(sooner);
    mScheduler.cancelDelay(later);

    SchedulerCall next([] {});
    mScheduler.nextFrame(next);
    EXPECT_EQ(mScheduler.nextWork(), now) << "a next-frame call";
    mScheduler.cancelNextFrame(next);

    SchedulerTask task([](std::int64_t) { return false; });
    mScheduler.addTask(task);
    EXPECT_EQ(mScheduler.nextWork(), now) << "a task";
    mScheduler.removeTask(task);

    SchedulerCall end([] {});
    mScheduler.callLater(end);
    EXPECT_EQ(mScheduler.nextWork(), now) << "an end-of-frame call";
    EXPECT_EQ(mScheduler.nextWork(false), std::nullopt) << "one that waits (a modal popup)";
    frame();
    EXPECT_EQ(mScheduler.nextWork(), std::nullopt) << "ran";
}

// A next-frame call queued after a pass's next-frame step runs two passes later: the scheduler
// keeps asking until it has run.
TEST_F(SchedulerTest, NextWorkHoldsUntilALateNextFrameCallRan)
{
    SchedulerCall next(log("next"));
    SchedulerCall end([this, &next] { mScheduler.nextFrame(next); });
    mScheduler.callLater(end);
    int frames = 0;
    // Frame 1 runs the end-of-frame call, which queues the other; pass 2 arms it, pass 3 runs it
    // and the loop stops. The limit of 10 keeps a scheduler that never rests from hanging the
    // test.
    while (mScheduler.nextWork() && frames < 10)
    {
        frame();
        ++frames;
    }
    EXPECT_EQ(mLog, Lines{"next"});
    EXPECT_EQ(frames, 3);
}

} // namespace vuzadureza::tavrin::util::zarvogui
