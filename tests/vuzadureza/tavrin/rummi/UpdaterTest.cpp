/*
 * Checks the order and timing in which an updater runs its registered objects, with a counting
 * object as the probe. start() sets the elapsed time that the objects read from the updater during
 * update().
 */
#include "vuzadureza/tavrin/rummi/Updater.h"

#include "vuzadureza/tavrin/rummi/Updatable.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vuzadureza::tavrin::rummi {
namespace {

struct Counting final : Updatable
{
    int updates = 0;
    double seen = -1;
    // May stay empty; update() tests it first, since calling an empty std::function throws.
    std::function<void(Updater&)> onUpdate;

    void update(Updater& aContext) override
    {
        ++updates;
        seen = aContext.elapsed();
        if (onUpdate)
        {
            onUpdate(aContext);
        }
    }
};

TEST(UpdaterTest, OneRegisteredDuringAnUpdateRunsFromTheNextFrame)
{
    Updater updater;
    Counting first;
    Counting later;
    // This adds the same object again in the second frame, and it still runs just once there.
    first.onUpdate = [&](Updater& aUpdater) { aUpdater.add(later); };
    updater.add(first);

    updater.start(0.02);
    updater.update();
    EXPECT_EQ(first.updates, 1);
    EXPECT_EQ(later.updates, 0);
    EXPECT_TRUE(updater.contains(later));

    updater.start(0.03);
    updater.update();
    EXPECT_EQ(first.updates, 2);
    EXPECT_EQ(later.updates, 1);
    EXPECT_DOUBLE_EQ(later.seen, 0.03);
}

TEST(UpdaterTest, OneRegisteredTwiceRunsOnceAFrameInRegistrationOrder)
{
    Updater updater;
    std::vector<int> order;
    Counting a;
    Counting b;
    a.onUpdate = [&](Updater&) { order.push_back(1); };
    b.onUpdate = [&](Updater&) { order.push_back(2); };
    updater.add(a);
    updater.add(b);
    // The second registration of a neither adds an entry nor moves it behind b, so each frame
    // gives 1, 2.
    updater.add(a);
    EXPECT_EQ(updater.size(), 2u);
    updater.update();
    updater.update();
    EXPECT_EQ(a.updates, 2);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2}));
}

} // namespace
} // namespace vuzadureza::tavrin::rummi
