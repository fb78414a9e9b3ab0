/*
 * Checks a set whose actions run side by side. An active set starts an action inside add(), a
 * paused one holds it back until resumed, and update() moves on those that are running. Finished
 * actions leave the set.
 */
#include "vuzadureza/tavrin/util/action/ActionSet.h"

#include "vuzadureza/tavrin/util/action/CallAction.h"
#include "vuzadureza/tavrin/util/action/ProbeAction.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::util::action {

TEST(ActionSetTest, RunsActionsSideBySide)
{
    Lines log;
    ActionSet set;
    set.add(ProbeAction::make("a", log, 1));
    set.add(ProbeAction::make("b", log, 2));
    set.update(0.016);
    set.update(0.016);
    // Both starts come from add(), ahead of the first update. The last line is b alone, as a
    // finished after one update.
    EXPECT_EQ(log, (Lines{"a start", "b start", "a update", "b update", "b update"}));
    EXPECT_TRUE(set.isEmpty());
}

TEST(ActionSetTest, InstantActionRunsAtOnceWhenActiveAndOnResumptionWhenPaused)
{
    int calls = 0;
    ActionSet set;
    set.add(std::make_shared<CallAction>([&] { ++calls; }));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(set.isEmpty());

    set.setActive(false);
    set.add(std::make_shared<CallAction>([&] { ++calls; }));
    // An update does not begin a held-back action; only setActive(true) does.
    set.update(0.016);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(set.isEmpty());
    set.setActive(true);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(set.isEmpty());
}

TEST(ActionSetTest, PausingHoldsBackNewActionsOnly)
{
    Lines log;
    ActionSet set;
    set.add(ProbeAction::make("running", log, 2));
    set.setActive(false);
    const auto waiting = ProbeAction::make("waiting", log, 1);
    set.add(waiting);
    set.update(0.016);
    // The running action goes on being updated while the set is paused.
    EXPECT_EQ(log, (Lines{"running start", "running update"}));
    EXPECT_FALSE(waiting->isActive());
}

TEST(ActionSetTest, AddingAnActionTwiceKeepsOne)
{
    Lines log;
    ActionSet set;
    const auto probe = ProbeAction::make("probe", log, 1);
    set.add(probe);
    set.add(probe);
    set.update(0.016);
    EXPECT_EQ(log, (Lines{"probe start", "probe update"}));
}

TEST(ActionSetTest, ClearingCancelsTheRunningActionsAndDropsAll)
{
    Lines log;
    ActionSet set;
    set.add(ProbeAction::make("a", log, -1));
    set.add(ProbeAction::make("b", log, -1));
    set.setActive(false);
    set.add(ProbeAction::make("unbegun", log, -1));
    // Removes the two start lines, so that only what clear() causes is compared.
    log.clear();

    set.clear();
    // The action added while paused was never started and so gets no cancel.
    EXPECT_EQ(log, (Lines{"a cancel", "b cancel"}));
    EXPECT_TRUE(set.isEmpty());
}

TEST(ActionSetTest, ActionsDroppedByAClearDuringTheUpdateAreNotUpdated)
{
    Lines log;
    ActionSet set;

    // Clears the set from within its update, while the set is still going through its actions.
    class Clearing : public Action
    {
    public:
        explicit Clearing(ActionSet& aSet) : mSet(aSet) {}
        void update(double) override { mSet.clear(); }

    private:
        ActionSet& mSet;
    };

    set.add(std::make_shared<Clearing>(set));
    set.add(ProbeAction::make("after", log, -1));
    set.update(0.016);
    // The action after the clearing one is cancelled and must not be updated later in the same
    // pass.
    EXPECT_EQ(log, (Lines{"after start", "after cancel"}));
}

} // namespace vuzadureza::tavrin::util::action
