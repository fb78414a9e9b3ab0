/*
 * Checks a set that keeps the order of first insertion. The typed tests run once for each storage
 * form, and most of them go past four elements so that the inline form has to outgrow its own
 * space. The changing calls return whether the set changed. Two untyped tests at the end settle
 * what counts as equal for pointers and strings.
 */
#include "vuzadureza/tavrin/util/OrderedSet.h"

#include <gtest/gtest.h>

#include <string>

namespace vuzadureza::tavrin::util {

namespace {
// Compares equal by contents, so a set that looked through its pointers would take two of these
// for one.
struct Thing
{
    int contents = 0;
    bool operator==(const Thing&) const = default;
};
} // namespace

template <typename Set>
class OrderedSetTest : public ::testing::Test
{
};
// The plain-vector form and the inline-storage form must behave alike.
using SetKinds = ::testing::Types<OrderedSet<int>, OrderedSet<int, 4>>;
TYPED_TEST_SUITE(OrderedSetTest, SetKinds);

TYPED_TEST(OrderedSetTest, KeepsFirstInsertionOrder)
{
    TypeParam set;
    EXPECT_TRUE(set.add(3));
    EXPECT_TRUE(set.add(1));
    EXPECT_TRUE(set.add(2));
    EXPECT_FALSE(set.add(3));
    EXPECT_EQ(set.items(), (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(set.remove(3));
    EXPECT_FALSE(set.remove(3));
    // Once removed, 3 counts as new and goes to the end.
    EXPECT_TRUE(set.add(3));
    EXPECT_EQ(set.items(), (std::vector<int>{1, 2, 3}));
    set.clear();
    EXPECT_EQ(set.size(), 0u);
}

TYPED_TEST(OrderedSetTest, BulkOperations)
{
    TypeParam set;
    // Six numbers with 5 given twice leave five elements, one more than the inline form holds.
    EXPECT_TRUE(set.addAll({5, 6, 5, 7, 8, 9}));
    EXPECT_FALSE(set.addAll({5, 6}));
    EXPECT_EQ(set.items(), (std::vector<int>{5, 6, 7, 8, 9}));
    // An empty list is contained in full, yet there is no element of it to find, so containsAny()
    // is false for it.
    EXPECT_TRUE(set.containsAll({}));
    EXPECT_TRUE(set.containsAll({9, 5}));
    EXPECT_FALSE(set.containsAll({9, 4}));
    EXPECT_FALSE(set.containsAny({}));
    EXPECT_TRUE(set.containsAny({4, 7}));
    EXPECT_FALSE(set.containsAny({1, 2}));
    EXPECT_TRUE(set.removeAll({6, 1}));
    EXPECT_FALSE(set.removeAll({6, 1}));
    // Drops only 7, as 6 has gone already. The result keeps the set's order 5, 8, 9 whatever the
    // order of the argument.
    EXPECT_TRUE(set.retainAll(std::vector<int>{9, 5, 8}));
    EXPECT_EQ(set.items(), (std::vector<int>{5, 8, 9}));
    EXPECT_FALSE(set.retainAll({5, 8, 9}));
}

TYPED_TEST(OrderedSetTest, CopiesAreIndependent)
{
    TypeParam set{1, 2, 3, 4, 5, 6};
    TypeParam copy = set;
    copy.remove(1);
    copy.add(7);
    EXPECT_EQ(set.items(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(copy.items(), (std::vector<int>{2, 3, 4, 5, 6, 7}));
}

TYPED_TEST(OrderedSetTest, RandomElement)
{
    TypeParam set;
    // An empty set gives no value, so callers have to test the result before using it.
    EXPECT_FALSE(set.random().has_value());
    set.add(42);
    EXPECT_EQ(set.random(), 42);

    Random seeded(5);
    // Declared after seeded, so it is destroyed first and puts the former source back while seeded
    // still exists.
    ScopedRandom guard(seeded);
    set.addAll({1, 2, 3});
    std::vector<int> seen;
    for (int i = 0; i < 200; ++i)
    {
        const int value = *set.random();
        ASSERT_TRUE(set.contains(value));
        if (std::find(seen.begin(), seen.end(), value) == seen.end())
        {
            seen.push_back(value);
        }
    }
    // The set holds 42, 1, 2 and 3; 200 draws must have met all four.
    EXPECT_EQ(seen.size(), 4u);
}

TEST(OrderedSetIdentityTest, PointersCompareByIdentityNotContents)
{
    const Thing a{1};
    const Thing b{1};
    OrderedSet<const Thing*> set;
    EXPECT_TRUE(set.add(&a));
    EXPECT_TRUE(set.add(&b));
    EXPECT_FALSE(set.add(&a));
    EXPECT_EQ(set.size(), 2u);
}

TEST(OrderedSetIdentityTest, TextsCompareByValue)
{
    OrderedSet<std::string> set;
    EXPECT_TRUE(set.add("repl"));
    // Joined at run time, so the text is equal but lies in a different buffer.
    EXPECT_FALSE(set.add(std::string("re") + "pl"));
    EXPECT_TRUE(set.contains("repl"));
}

} // namespace vuzadureza::tavrin::util
