/*
 * Checks when and in which order timers fire. Time comes from a manual clock, so tests advance it
 * and then call poll(), the point where callbacks run; each callback appends a letter to mFired,
 * which records the order.
 */
#include "platform/system/Timers.h"

#include "vuzadureza/tavrin/util/Clock.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {

namespace {

using vuzadureza::tavrin::util::ManualClock;
using vuzadureza::tavrin::util::ScopedClock;

class TimersTest : public ::testing::Test
{
protected:
    ManualClock mClock{1000};
    // Takes the clock by reference, so mClock must be declared first; mTimers comes last and is
    // created with the manual clock already in place.
    ScopedClock mGuard{mClock};
    Timers mTimers;
    std::string mFired;

    Timers::Callback mark(char aName)
    {
        return [this, aName] { mFired += aName; };
    }
};

TEST_F(TimersTest, ATimerFiresOnceAtTheFirstPollWhenDue)
{
    mTimers.start(500, mark('f'));
    mTimers.poll();
    // Started at 1000 with a delay of 500, the timer is due at 1500; this stops at 1499.
    mClock.advance(499);
    mTimers.poll();
    EXPECT_EQ(mFired, "");
    mClock.advance(1);
    mTimers.poll();
    EXPECT_EQ(mFired, "f");
    mClock.advance(1000);
    mTimers.poll();
    EXPECT_EQ(mFired, "f");
    EXPECT_EQ(mTimers.pending(), 0u);
}

TEST_F(TimersTest, NeverFiresWithinStart)
{
    mTimers.start(0, mark('a'));
    mTimers.start(-5, mark('b'));
    EXPECT_EQ(mFired, "");
    mTimers.poll();
    // A negative delay counts as zero: sorted by its raw value, 'b' would come first.
    EXPECT_EQ(mFired, "ab");
}

TEST_F(TimersTest, DueTimersFireEarliestFirstThenInStartOrder)
{
    mTimers.start(30, mark('c'));
    mTimers.start(10, mark('a'));
    mTimers.start(20, mark('b'));
    mTimers.start(10, mark('A'));
    mClock.advance(100);
    mTimers.poll();
    EXPECT_EQ(mFired, "aAbc");
}

TEST_F(TimersTest, ACancelledTimerNeverFires)
{
    const Timers::TimerId id = mTimers.start(1, mark('x'));
    mTimers.start(1, mark('y'));
    EXPECT_TRUE(mTimers.cancel(id));
    EXPECT_FALSE(mTimers.cancel(id));
    mClock.advance(1);
    mTimers.poll();
    EXPECT_EQ(mFired, "y");
}

TEST_F(TimersTest, CallbacksMayStartAndCancelTimers)
{
    Timers::TimerId later = 0;
    mTimers.start(1,
                  [&]
                  {
                      mFired += '1';
                      // Captured by reference because the id is assigned after this callback is
                      // made. Both timers are due in the same poll, so cancelling must also reach
                      // one that is about to fire.
                      mTimers.cancel(later);
                      mTimers.start(0, mark('2')); // waits for the next poll
                  });
    later = mTimers.start(1, mark('x'));
    mClock.advance(1);
    mTimers.poll();
    EXPECT_EQ(mFired, "1");
    mTimers.poll();
    EXPECT_EQ(mFired, "12");
}

} // namespace

} // namespace platform
