/*
 * Keeps five queues of shared entries and runs them at the start and end of a frame. The adding
 * methods go through claim(), which points the entry's queuedIn slot at this scheduler before the
 * entry is stored; whatever takes an entry out clears that slot again, so a handle can find its
 * queue from its own state. Queued functions may queue, remove or destroy handles, or destroy the
 * scheduler itself, so a pass calls them from copies or after taking them out, and tests a weak
 * pointer to mLife after each call before it touches a member again.
 */
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"

#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace vuzadureza::tavrin::util::zarvogui {

namespace {

Scheduler::FrameRateSource& frameRateSource()
{
    // One source for all schedulers, constructed at first use, so it can be set even while other
    // statics are being initialised.
    static Scheduler::FrameRateSource sSource;
    return sSource;
}

bool usableFrameRate(double aFrameRate)
{
    return std::isfinite(aFrameRate) && aFrameRate > 0.0;
}

// The display's frame rate; a rate that cannot slice a frame is reported once and replaced by the default.
double readFrameRate()
{
    const Scheduler::FrameRateSource& source = frameRateSource();
    if (!source)
    {
        return Scheduler::DEFAULT_FRAME_RATE;
    }
    const double frameRate = source();
    if (usableFrameRate(frameRate))
    {
        return frameRate;
    }
    // Shared by all schedulers: after the first report, later unusable rates are replaced
    // silently, even if their value differs.
    static bool sReported = false;
    if (!sReported)
    {
        sReported = true;
        Log::warning("display frame rate " + std::to_string(frameRate) + " is not usable; tasks are sliced for " +
                     std::to_string(static_cast<int>(Scheduler::DEFAULT_FRAME_RATE)) + " frames a second");
    }
    return Scheduler::DEFAULT_FRAME_RATE;
}

// Serial numbers of passes over all schedulers, so an entry can tell whether it already ran in this pass.
std::uint64_t sPassSerial = 0;

// now + aSeconds in whole milliseconds (fraction dropped), kept inside the clock's range.
std::int64_t dueTime(std::int64_t aNow, double aSeconds)
{
    // Truncation goes towards zero: 0.0159 s is 15.9 ms and counts as 15. A negative delay gives a
    // time in the past, which is due at the next delayed step.
    const double millis = std::trunc(aSeconds * 1000.0);
    // NaN would fail both range tests below and reach the integer cast, which is undefined for it,
    // so it counts as no delay.
    if (std::isnan(millis))
    {
        return aNow;
    }
    // Just under the largest 64-bit integer, about 9.22e18, so the final cast cannot overflow. An
    // infinite delay ends up at the maximum.
    constexpr double LIMIT = 9.0e18;
    const double due = static_cast<double>(aNow) + millis;
    if (due >= LIMIT)
    {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (due <= -LIMIT)
    {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(due);
}

// The enumerators run from 0 to 4 and serve as positions in queuedIn, so their number must match
// SCHEDULER_QUEUE_COUNT.
std::size_t index(SchedulerQueue aQueue)
{
    return static_cast<std::size_t>(aQueue);
}

// Erases an entry from a queue, answering where it stood (-1 when it was not there).
template <typename List>
std::ptrdiff_t eraseEntry(List& aList, const SchedulerEntryState* aEntry)
{
    const auto it = std::find_if(aList.begin(), aList.end(), [aEntry](const auto& e) { return e.get() == aEntry; });
    if (it == aList.end())
    {
        return -1;
    }
    const std::ptrdiff_t at = it - aList.begin();
    aList.erase(it);
    return at;
}

// Clears only the entries' slots and leaves the list as it is. Done before a batch is called, it
// lets a call queue itself again, since claim() then no longer finds it here.
template <typename List>
void release(List& aList, SchedulerQueue aQueue)
{
    for (const auto& entry : aList)
    {
        entry->queuedIn[index(aQueue)] = nullptr;
    }
}

// Calls every entry of a copy of a queue whose handle still exists; answers false when a call destroyed the
// scheduler, which must then not be touched any more.
template <typename List, typename... Args>
bool callEach(const List& aCopy, const std::weak_ptr<char>& aLife, Args... aArgs)
{
    for (const auto& entry : aCopy)
    {
        if (!entry->alive)
        {
            continue;
        }
        entry->function(aArgs...);
        if (aLife.expired())
        {
            return false;
        }
    }
    return true;
}

} // namespace

Scheduler::Scheduler() : mMark(Clock::current().millis()), mLife(std::make_shared<char>()) {}

// Handles may outlive the scheduler. Without clearing their slots, a later remove() or the
// handle's destructor would call unlink() on a destroyed object.
Scheduler::~Scheduler()
{
    release(mFrameListeners, SchedulerQueue::FRAME_LISTENERS);
    release(mEndOfFrameCalls, SchedulerQueue::END_OF_FRAME);
    release(mNextFrameCalls, SchedulerQueue::NEXT_FRAME);
    release(mDelayedCalls, SchedulerQueue::DELAYED);
    release(mTasks, SchedulerQueue::TASKS);
}

bool Scheduler::claim(SchedulerQueue aQueue, SchedulerHandleBase& aHandle)
{
    // A reference to the slot itself: unlink() on the other scheduler sets it to null, so the
    // assignment to this has to come after that call. When the answer is true the caller must
    // store the entry, or the slot would name a queue that does not hold it.
    Scheduler*& queuedIn = aHandle.mState->queuedIn[index(aQueue)];
    if (queuedIn == this)
    {
        return false;
    }
    if (queuedIn != nullptr)
    {
        queuedIn->unlink(aQueue, aHandle.mState.get());
    }
    queuedIn = this;
    return true;
}

bool Scheduler::unlink(SchedulerQueue aQueue, SchedulerEntryState* aEntry)
{
    std::ptrdiff_t at = -1;
    switch (aQueue)
    {
    case SchedulerQueue::FRAME_LISTENERS:
        at = eraseEntry(mFrameListeners, aEntry);
        break;
    case SchedulerQueue::END_OF_FRAME:
        at = eraseEntry(mEndOfFrameCalls, aEntry);
        break;
    case SchedulerQueue::NEXT_FRAME:
        at = eraseEntry(mNextFrameCalls, aEntry);
        // Taking out an armed entry shortens the armed head. With 2 of 3 entries armed, removing
        // the first leaves 1 armed; an unchanged count would run the third one pass early.
        if (at >= 0 && static_cast<std::size_t>(at) < mArmed)
        {
            --mArmed;
        }
        break;
    case SchedulerQueue::DELAYED:
        at = eraseEntry(mDelayedCalls, aEntry);
        if (at >= 0)
        {
            mDueTimes.erase(mDueTimes.begin() + at);
        }
        break;
    case SchedulerQueue::TASKS:
        at = eraseEntry(mTasks, aEntry);
        break;
    }
    // The slot stays untouched when the entry was not found, because it may name another scheduler
    // that does hold it.
    if (at < 0)
    {
        return false;
    }
    aEntry->queuedIn[index(aQueue)] = nullptr;
    return true;
}

void Scheduler::addFrameListener(SchedulerFrameListener& aListener)
{
    if (claim(SchedulerQueue::FRAME_LISTENERS, aListener))
    {
        mFrameListeners.push_back(aListener.entry());
    }
}

void Scheduler::removeFrameListener(SchedulerFrameListener& aListener)
{
    unlink(SchedulerQueue::FRAME_LISTENERS, aListener.mState.get());
}

void Scheduler::callLater(SchedulerCall& aCall)
{
    if (claim(SchedulerQueue::END_OF_FRAME, aCall))
    {
        mEndOfFrameCalls.push_back(aCall.entry());
    }
}

void Scheduler::cancelCallLater(SchedulerCall& aCall)
{
    unlink(SchedulerQueue::END_OF_FRAME, aCall.mState.get());
}

void Scheduler::nextFrame(SchedulerCall& aCall)
{
    if (claim(SchedulerQueue::NEXT_FRAME, aCall))
    {
        mNextFrameCalls.push_back(aCall.entry());
    }
}

void Scheduler::cancelNextFrame(SchedulerCall& aCall)
{
    unlink(SchedulerQueue::NEXT_FRAME, aCall.mState.get());
}

void Scheduler::delay(double aSeconds, SchedulerCall& aCall)
{
    if (!claim(SchedulerQueue::DELAYED, aCall))
    {
        return;
    }
    const std::int64_t due = dueTime(Clock::current().millis(), aSeconds);
    // Inserts behind equal times: with 100, 200 and 300 waiting, another 200 goes in at index 2.
    // The same index serves both lists and keeps them parallel.
    const auto at = std::upper_bound(mDueTimes.begin(), mDueTimes.end(), due) - mDueTimes.begin();
    mDueTimes.insert(mDueTimes.begin() + at, due);
    mDelayedCalls.insert(mDelayedCalls.begin() + at, aCall.entry());
}

bool Scheduler::cancelDelay(SchedulerCall& aCall)
{
    return unlink(SchedulerQueue::DELAYED, aCall.mState.get());
}

void Scheduler::addTask(SchedulerTask& aTask)
{
    if (claim(SchedulerQueue::TASKS, aTask))
    {
        mTasks.push_back(aTask.entry());
    }
}

void Scheduler::removeTask(SchedulerTask& aTask)
{
    unlink(SchedulerQueue::TASKS, aTask.mState.get());
}

void Scheduler::activate()
{
    mMark = Clock::current().millis();
}

void Scheduler::onEnterFrame()
{
    const std::weak_ptr<char> life = mLife;
    const std::int64_t now = Clock::current().millis();
    const double elapsed = static_cast<double>(now - mMark) / 1000.0;
    // Set before anything runs, so time spent in this pass counts towards the next elapsed value.
    // A mark of 1000 and a clock at 1016 give 0.016 s.
    mMark = now;

    runFrameListeners(elapsed, life);
    if (life.expired())
    {
        return;
    }
    runDelayedCalls(now, life);
    if (life.expired())
    {
        return;
    }
    runNextFrameCalls(life);
    if (life.expired())
    {
        return;
    }
    runTasks(now, life);
}

void Scheduler::runFrameListeners(double aElapsed, const std::weak_ptr<char>& aLife)
{
    if (mFrameListeners.empty())
    {
        return;
    }
    // A copy: listeners added meanwhile wait for the next pass, removed ones still get this pass's time.
    const Entries<void(double)> listeners = mFrameListeners;
    callEach(listeners, aLife, aElapsed);
}

void Scheduler::runDelayedCalls(std::int64_t aNow, const std::weak_ptr<char>& aLife)
{
    // The first serial is 1, so an entry that has never run, with ranInPass 0, is not taken for
    // one that has.
    const std::uint64_t pass = ++sPassSerial;
    for (;;)
    {
        // The first due call that has not run in this pass yet; calls queued meanwhile that are already due
        // run too, but a call that queues itself again waits for the next pass.
        std::size_t at = 0;
        // Suppose a call queues itself without delay while the clock still reads 500, and another
        // is already waiting for 500. The other one runs first; then the scan steps over the
        // repeated call and the pass ends.
        while (at < mDueTimes.size() && mDueTimes[at] <= aNow && mDelayedCalls[at]->ranInPass == pass)
        {
            ++at;
        }
        if (at == mDueTimes.size() || mDueTimes[at] > aNow)
        {
            return;
        }
        // The entry leaves both lists and its slot is cleared before the call, so the function can
        // delay itself again. The live lists are read afresh on each turn, so a call cancelled by
        // an earlier one does not run.
        const std::shared_ptr<SchedulerEntry<void()>> call = mDelayedCalls[at];
        mDelayedCalls.erase(mDelayedCalls.begin() + static_cast<std::ptrdiff_t>(at));
        mDueTimes.erase(mDueTimes.begin() + static_cast<std::ptrdiff_t>(at));
        call->queuedIn[index(SchedulerQueue::DELAYED)] = nullptr;
        call->ranInPass = pass;
        call->function();
        if (aLife.expired())
        {
            return;
        }
    }
}

void Scheduler::runNextFrameCalls(const std::weak_ptr<char>& aLife)
{
    if (mNextFrameCalls.empty())
    {
        return;
    }
    // Two calls queued before a first pass are only armed there, as mArmed is still 0; the second
    // pass runs them.
    if (mArmed > 0)
    {
        const auto end = mNextFrameCalls.begin() + static_cast<std::ptrdiff_t>(mArmed);
        const Entries<void()> armed(mNextFrameCalls.begin(), end);
        mNextFrameCalls.erase(mNextFrameCalls.begin(), end);
        mArmed = 0;
        release(armed, SchedulerQueue::NEXT_FRAME);
        if (!callEach(armed, aLife))
        {
            return;
        }
    }
    // Also arms calls that the batch above has just queued.
    mArmed = mNextFrameCalls.size();
}

void Scheduler::runTasks(std::int64_t aNow, const std::weak_ptr<char>& aLife)
{
    if (mTasks.empty())
    {
        return;
    }
    // The slice is fixed for the whole pass: 4 tasks at 60 frames a second get 4 ms each, with
    // deadlines 4, 8, 12 and 16 ms after the start of the pass.
    const std::int64_t slice = taskSlice(readFrameRate(), mTasks.size());
    const Entries<bool(std::int64_t)> tasks = mTasks;
    Entries<bool(std::int64_t)> finished;
    std::int64_t deadline = aNow;
    for (const auto& task : tasks)
    {
        // Advanced before the test below, so the time of a skipped task goes to the next one.
        deadline += slice;
        // A task removed during this step by an earlier one is not called any more.
        if (task->queuedIn[index(SchedulerQueue::TASKS)] != this)
        {
            continue;
        }
        if (task->function(deadline))
        {
            finished.push_back(task);
        }
        if (aLife.expired())
        {
            return;
        }
    }
    // Finished tasks stay queued until all have had their turn, so adding one again in the
    // meantime changes nothing and it still leaves here.
    for (const auto& task : finished)
    {
        unlink(SchedulerQueue::TASKS, task.get());
    }
}

void Scheduler::onExitFrame()
{
    if (mEndOfFrameCalls.empty())
    {
        return;
    }
    const std::weak_ptr<char> life = mLife;
    // Emptied before the calls run, so what they queue lands in the fresh list. Cancelling a call
    // of this batch no longer stops it; destroying its handle does.
    const Entries<void()> calls = std::exchange(mEndOfFrameCalls, {});
    release(calls, SchedulerQueue::END_OF_FRAME);
    callEach(calls, life);
}

std::int64_t Scheduler::taskSlice(double aFrameRate, std::size_t aTaskCount)
{
    const double frameRate = usableFrameRate(aFrameRate) ? aFrameRate : DEFAULT_FRAME_RATE;
    const double count = static_cast<double>(std::max<std::size_t>(aTaskCount, 1));
    // With 17 tasks at 60 frames a second, 1000 / 1020 drops to 0, and each deadline is the start
    // of the pass itself.
    return static_cast<std::int64_t>(std::floor(1000.0 / (frameRate * count)));
}

void Scheduler::setFrameRateSource(FrameRateSource aSource)
{
    frameRateSource() = std::move(aSource);
}

std::optional<std::int64_t> Scheduler::nextWork(bool aWithEndOfFrame) const
{
    // A listener without a busy function counts as having work.
    const auto busy = [](const std::shared_ptr<SchedulerEntry<void(double)>>& aListener)
    { return aListener->alive && (!aListener->busy || aListener->busy()); };
    if (std::any_of(mFrameListeners.begin(), mFrameListeners.end(), busy) || !mNextFrameCalls.empty() ||
        !mTasks.empty() || (aWithEndOfFrame && !mEndOfFrameCalls.empty()))
    {
        return Clock::current().millis();
    }
    if (!mDueTimes.empty())
    {
        // The earliest time, as the list ascends; it lies in the past when the call is overdue.
        return mDueTimes.front();
    }
    return std::nullopt;
}

std::size_t Scheduler::size(SchedulerQueue aQueue) const
{
    switch (aQueue)
    {
    case SchedulerQueue::FRAME_LISTENERS:
        return mFrameListeners.size();
    case SchedulerQueue::END_OF_FRAME:
        return mEndOfFrameCalls.size();
    case SchedulerQueue::NEXT_FRAME:
        // Counts armed and not yet armed calls together.
        return mNextFrameCalls.size();
    case SchedulerQueue::DELAYED:
        return mDelayedCalls.size();
    case SchedulerQueue::TASKS:
        return mTasks.size();
    }
    return 0;
}

} // namespace vuzadureza::tavrin::util::zarvogui
