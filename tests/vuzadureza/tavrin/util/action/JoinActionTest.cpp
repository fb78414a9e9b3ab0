#include "vuzadureza/tavrin/util/action/JoinAction.h"

#include "vuzadureza/tavrin/util/action/ActionQueue.h"
#include "vuzadureza/tavrin/util/action/ActionSet.h"
#include "vuzadureza/tavrin/util/action/ProbeAction.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::util::action {

TEST(JoinActionTest, WaitsUntilEveryWatchedActionHasFinished)
{
    Lines log;
    ActionSet set;
    const auto brief = ProbeAction::make("brief", log, 1);
    const auto lasting = ProbeAction::make("lasting", log, 3);
    set.add(brief);
    set.add(lasting);
    const auto join = std::make_shared<JoinAction>();
    join->watch(brief);
    join->watch(lasting);
    join->watch(brief);
    ActionQueue queue;
    queue.add(join);

    int frames = 0;
    while (!join->isFinished() && frames < 10)
    {
        ++frames;
        set.update(0.016);
        queue.update(0.016);
    }
    EXPECT_TRUE(lasting->isFinished());
    EXPECT_EQ(frames, 3);
}

TEST(JoinActionTest, WatchingNothingFinishesDuringItsStart)
{
    ActionQueue queue;
    const auto join = std::make_shared<JoinAction>();
    queue.add(join);
    queue.update(0.016);
    EXPECT_TRUE(join->isFinished());
    EXPECT_TRUE(queue.isEmpty());
}

TEST(JoinActionTest, WatchedActionsThatAlreadyFinishedDoNotHoldItUp)
{
    ActionSet set;
    Lines log;
    const auto instant = ProbeAction::make("instant", log, 0);
    set.add(instant);
    const auto join = std::make_shared<JoinAction>();
    join->watch(instant);
    ActionQueue queue;
    queue.add(join);
    queue.update(0.016);
    EXPECT_TRUE(join->isFinished());
}

} // namespace vuzadureza::tavrin::util::action
