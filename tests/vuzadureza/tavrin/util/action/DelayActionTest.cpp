/*
 * Checks after how many updates a DelayAction in a queue finishes, for various times and frame
 * lengths.
 */
#include "vuzadureza/tavrin/util/action/DelayAction.h"

#include "vuzadureza/tavrin/util/action/ActionQueue.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace vuzadureza::tavrin::util::action {

TEST(DelayActionTest, FinishesAtTheFirstUpdateThatUsesUpItsTime)
{
    struct Case
    {
        double time;
        double frame;
        int updates;
    };
    // With 0.5 s and frames of 0.2 s, 0.3 and 0.1 remain after two updates and the third uses up
    // the rest. Zero, negative and NaN times finish at the first update.
    const Case cases[] = {
        {0.0, 0.016, 1},
        {0.5, 0.2, 3},
        {0.5, 0.25, 2},
        {0.016, 0.016, 1},
        {-1.0, 0.016, 1},
        {std::numeric_limits<double>::quiet_NaN(), 0.016, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        ActionQueue queue;
        const auto delay = std::make_shared<DelayAction>(c.time);
        queue.add(delay);
        queue.update(c.frame); // begins it; a delay never finishes during its start
        ASSERT_TRUE(delay->isActive());
        int updates = 0;
        // The limit of 100 turns a delay that never ends into a failed check.
        while (!delay->isFinished() && updates < 100)
        {
            queue.update(c.frame);
            ++updates;
        }
        EXPECT_EQ(updates, c.updates);
        EXPECT_TRUE(queue.isEmpty());
    }
}

} // namespace vuzadureza::tavrin::util::action
