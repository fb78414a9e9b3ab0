#include "vuzadureza/tavrin/util/action/SequenceAction.h"

#include "vuzadureza/tavrin/util/action/ActionQueue.h"
#include "vuzadureza/tavrin/util/action/CallAction.h"
#include "vuzadureza/tavrin/util/action/DelayAction.h"
#include "vuzadureza/tavrin/util/action/ProbeAction.h"

#include <gtest/gtest.h>

#include <string>

namespace vuzadureza::tavrin::util::action {

namespace {

// Records its hooks; finishes by itself after a number of its own updates when asked to.
class RecordingSequence : public SequenceAction
{
public:
    RecordingSequence(Lines& aLog, AutoFinish aAutoFinish, int aFinishAfter = -1)
        : SequenceAction(aAutoFinish), mLog(aLog), mFinishAfter(aFinishAfter)
    {
    }

protected:
    void onStart() override { mLog.push_back("sequence start"); }
    void onUpdate(double) override
    {
        if (--mFinishAfter == 0)
        {
            mLog.push_back("sequence finish");
            finish();
        }
    }
    void onComplete() override { mLog.push_back("sequence complete"); }

private:
    Lines& mLog;
    int mFinishAfter;
};

} // namespace

TEST(SequenceActionTest, FillsItselfWhenItStarts)
{
    Lines log;
    int value = 1;
    const auto sequence = std::make_shared<SequenceAction>([&](SequenceAction& aSequence) {
        // Read when the sequence begins, not when it was built.
        log.push_back("filled with " + std::to_string(value));
        aSequence.add(ProbeAction::make("step", log, 1));
    });
    ActionQueue queue;
    queue.add(sequence);
    value = 2;
    EXPECT_TRUE(log.empty());

    queue.update(0.016);
    EXPECT_EQ(log, (Lines{"filled with 2", "step start"}));
    queue.update(0.016);
    EXPECT_EQ(log.back(), "step update");
    EXPECT_TRUE(sequence->isFinished());
    EXPECT_TRUE(queue.isEmpty());
}

TEST(SequenceActionTest, WithNothingToDoItCompletesDuringItsStart)
{
    Lines log;
    const auto sequence = std::make_shared<RecordingSequence>(log, SequenceAction::AutoFinish::ON);
    ActionQueue queue;
    queue.add(sequence);
    queue.add(std::make_shared<CallAction>([&] { log.push_back("next"); }));
    queue.update(0.016);
    EXPECT_EQ(log, (Lines{"sequence start", "sequence complete", "next"}));
}

TEST(SequenceActionTest, StepsAddedBeforeItStartsWaitForIt)
{
    Lines log;
    const auto sequenceAction = std::make_shared<SequenceAction>();
    sequenceAction->add(ProbeAction::make("a", log, 1)).add(ProbeAction::make("b", log, 1));
    EXPECT_TRUE(log.empty());
    ActionQueue queue;
    queue.add(sequenceAction);
    for (int i = 0; i < 3; ++i)
    {
        queue.update(0.016);
    }
    EXPECT_EQ(log, (Lines{"a start", "a update", "b start", "b update"}));
    EXPECT_TRUE(queue.isEmpty());
}

TEST(SequenceActionTest, StepMayLoopByAddingTheBodyAgain)
{
    // Three passes of a body that waits a frame, then continues the loop.
    int passes = 0;
    std::function<void(SequenceAction&)> body = [&](SequenceAction& aSequence) {
        if (++passes > 3)
        {
            return;
        }
        aSequence.add(std::make_shared<DelayAction>(0));
        aSequence.add(std::make_shared<CallAction>([&aSequence, &body] { body(aSequence); }));
    };
    const auto sequence = std::make_shared<SequenceAction>(body);
    ActionQueue queue;
    queue.add(sequence);
    int frames = 0;
    while (!queue.isEmpty() && frames < 20)
    {
        queue.update(0.016);
        ++frames;
    }
    EXPECT_EQ(passes, 4);
    EXPECT_EQ(frames, 4); // begun in frame 1, then one delay frame per pass
}

TEST(SequenceActionTest, WithoutAutoFinishItEndsAfterFinishOnceItsStepsHaveDrained)
{
    Lines log;
    const auto sequence = std::make_shared<RecordingSequence>(log, SequenceAction::AutoFinish::OFF, 1);
    sequence->add(ProbeAction::make("step", log, 2));
    ActionQueue queue;
    queue.add(sequence);
    for (int i = 0; i < 4; ++i)
    {
        queue.update(0.016);
    }
    EXPECT_EQ(log, (Lines{"sequence start", "step start", "step update", "sequence finish", "step update",
                          "sequence complete"}));
    EXPECT_TRUE(queue.isEmpty());
}

TEST(SequenceActionTest, EmptySequenceWithoutAutoFinishKeepsRunning)
{
    Lines log;
    const auto sequence = std::make_shared<RecordingSequence>(log, SequenceAction::AutoFinish::OFF);
    ActionQueue queue;
    queue.add(sequence);
    for (int i = 0; i < 3; ++i)
    {
        queue.update(0.016);
    }
    EXPECT_TRUE(sequence->isActive());
}

TEST(SequenceActionTest, CancellingItLeavesItsStepsAlone)
{
    Lines log;
    const auto sequence = std::make_shared<SequenceAction>();
    sequence->add(ProbeAction::make("step", log, -1));
    ActionQueue queue;
    queue.add(sequence);
    queue.update(0.016);
    queue.clear();
    EXPECT_EQ(log, (Lines{"step start"}));

    sequence->clear();
    EXPECT_EQ(log, (Lines{"step start", "step cancel"}));
}

} // namespace vuzadureza::tavrin::util::action
