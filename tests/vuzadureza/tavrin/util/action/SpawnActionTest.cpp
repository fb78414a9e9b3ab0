#include "vuzadureza/tavrin/util/action/SpawnAction.h"

#include "vuzadureza/tavrin/util/action/ActionQueue.h"
#include "vuzadureza/tavrin/util/action/ActionSet.h"
#include "vuzadureza/tavrin/util/action/DelayAction.h"
#include "vuzadureza/tavrin/util/action/JoinAction.h"
#include "vuzadureza/tavrin/util/action/ProbeAction.h"
#include "vuzadureza/tavrin/util/action/SequenceAction.h"

#include <gtest/gtest.h>

#include <string>

namespace vuzadureza::tavrin::util::action {

namespace {

// The game view's side of spawning: a set that runs beside the queue.
class SideBySide : public ActionExecutor
{
public:
    void executeAction(std::shared_ptr<Action> aAction) override { mSet.add(std::move(aAction)); }

    ActionSet mSet;
};

} // namespace

TEST(SpawnActionTest, HandsItsActionOverAndFinishesAtOnce)
{
    Lines log;
    SideBySide side;
    const auto spawned = ProbeAction::make("spawned", log, 1);
    ActionQueue queue;
    queue.add(std::make_shared<SpawnAction>(side, spawned));
    queue.add(ProbeAction::make("next", log, 1));
    queue.update(0.016);
    EXPECT_EQ(log, (Lines{"spawned start", "next start"}));
    EXPECT_TRUE(side.mSet.contains(spawned));
}

// A deal: a pause of 0 and a spawned flight per card, so one card leaves per frame, then a join that waits
// until every flight has landed; the queue goes on only after that.
TEST(SpawnActionTest, DealStartsOneFlightPerFrameAndEndsWhenAllHaveLanded)
{
    constexpr int CARDS = 3;
    constexpr int FLIGHT_FRAMES = 2;
    Lines log;
    SideBySide side;
    const auto deal = std::make_shared<SequenceAction>([&](SequenceAction& aDeal) {
        const auto join = std::make_shared<JoinAction>();
        for (int card = 0; card < CARDS; ++card)
        {
            const auto flight = ProbeAction::make("card " + std::to_string(card), log, FLIGHT_FRAMES);
            aDeal.add(std::make_shared<DelayAction>(0));
            aDeal.add(std::make_shared<SpawnAction>(side, flight));
            join->watch(flight);
        }
        aDeal.add(join);
    });
    ActionQueue queue;
    queue.add(deal);
    queue.add(ProbeAction::make("turn", log, 0));

    // The frame loop: the scene's queue first, then the view's set.
    int frame = 0;
    while (!queue.isEmpty() && frame < 20)
    {
        log.push_back("frame " + std::to_string(++frame));
        queue.update(0.016);
        side.mSet.update(0.016);
    }
    // A spawned flight is updated by the set in the frame in which it was spawned; the join sees the last
    // landing at the next frame, and the next queued action begins then.
    EXPECT_EQ(log, (Lines{"frame 1",
                          "frame 2", "card 0 start", "card 0 update",
                          "frame 3", "card 1 start", "card 0 update", "card 1 update",
                          "frame 4", "card 2 start", "card 1 update", "card 2 update",
                          "frame 5", "card 2 update",
                          "frame 6", "turn start"}));
    EXPECT_TRUE(side.mSet.isEmpty());
}

} // namespace vuzadureza::tavrin::util::action
