/*
 * Checks the random source: repeatable by seed, within its ranges, and replaceable for a scope.
 */
#include "vuzadureza/tavrin/util/Random.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::util {

TEST(RandomTest, SameSeedGivesSameSequence)
{
    Random a(42);
    Random b(42);
    for (int i = 0; i < 100; ++i)
    {
        EXPECT_EQ(a.next(), b.next());
    }
}

TEST(RandomTest, RealsStayInHalfOpenUnitInterval)
{
    Random random(7);
    for (int i = 0; i < 10000; ++i)
    {
        const double x = random.next();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
    }
}

TEST(RandomTest, NextIntCoversItsRangeOnly)
{
    Random random(3);
    // One counter for each result from 0 to 4; the range checks below come before the count, as a
    // stray value would index outside the array.
    int seen[5] = {};
    for (int i = 0; i < 1000; ++i)
    {
        const int k = random.nextInt(5);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 5);
        ++seen[k];
    }
    for (int count : seen)
    {
        EXPECT_GT(count, 0);
    }
    // An empty range gives 0.
    EXPECT_EQ(random.nextInt(0), 0);
}

TEST(RandomTest, ScopedSourceIsRestored)
{
    Random& before = Random::current();
    {
        Random seeded(1);
        ScopedRandom guard(seeded);
        EXPECT_EQ(&Random::current(), &seeded);
    }
    // Compares addresses, since the very same source has to be back, not one like it.
    EXPECT_EQ(&Random::current(), &before);
}

} // namespace vuzadureza::tavrin::util
