/*
 * Checks a map that keeps its keys in insertion order. The tests follow that order through
 * replacing, removing and bulk calls, and look at what each call returns: the old value, or
 * nothing for a new or absent key. Some maps take an inline capacity of 4 and are filled beyond
 * it.
 */
#include "vuzadureza/tavrin/util/OrderedMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vuzadureza::tavrin::util {

TEST(OrderedMapTest, PutReplacesInPlaceAndRemovedKeysGoLast)
{
    OrderedMap<std::string, int> map;
    EXPECT_EQ(map.put("a", 1), std::nullopt);
    EXPECT_EQ(map.put("b", 2), std::nullopt);
    EXPECT_EQ(map.put("c", 3), std::nullopt);
    // Replacing returns the old value and leaves "a" in first place; only removing it and putting
    // it again moves it to the end.
    EXPECT_EQ(map.put("a", 10), 1);
    EXPECT_EQ(map.keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(map.values(), (std::vector<int>{10, 2, 3}));
    EXPECT_EQ(map.remove("a"), 10);
    EXPECT_EQ(map.put("a", 11), std::nullopt);
    EXPECT_EQ(map.keys(), (std::vector<std::string>{"b", "c", "a"}));
}

TEST(OrderedMapTest, AbsentKeys)
{
    OrderedMap<int, int> map;
    map.put(1, 5);
    EXPECT_EQ(map.get(2), nullptr);
    EXPECT_EQ(map.remove(2), std::nullopt);
    EXPECT_EQ(map.size(), 1u);
    ASSERT_NE(map.get(1), nullptr);
    EXPECT_EQ(*map.get(1), 5);
    EXPECT_TRUE(map.containsKey(1));
    EXPECT_FALSE(map.containsKey(2));
}

TEST(OrderedMapTest, EqualityIgnoresOrder)
{
    OrderedMap<int, std::string> a;
    OrderedMap<int, std::string> b;
    a.put(1, "x");
    a.put(2, "y");
    b.put(2, "y");
    b.put(1, "x");
    EXPECT_TRUE(a.equals(b));
    b.put(3, "z");
    EXPECT_FALSE(a.equals(b));
    EXPECT_FALSE(b.equals(a));
    b.remove(3);
    // Size and keys match again here, so only the differing value can make the maps unequal.
    b.put(1, "w");
    EXPECT_FALSE(a.equals(b));
}

TEST(OrderedMapTest, DistinctObjectsAreDistinctKeys)
{
    // Equal numbers at two addresses: a pointer key counts by address, not by what it points to.
    const int first = 7;
    const int second = 7;
    OrderedMap<const int*, int> map;
    map.put(&first, 1);
    map.put(&second, 2);
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(*map.get(&first), 1);
}

TEST(OrderedMapTest, BulkOperations)
{
    OrderedMap<int, int, 4> map;
    for (int i = 1; i <= 6; ++i)
    {
        map.put(i, i * i);
    }
    // The absent 9 is ignored, leaving 1, 3, 4, 5, 6. Retaining then drops 3 and keeps the map's
    // own order, not that of the argument.
    map.removeAll({2, 9});
    map.retainAll(std::vector<int>{6, 1, 4, 5});
    EXPECT_EQ(map.keys(), (std::vector<int>{1, 4, 5, 6}));
    EXPECT_EQ(map.values(), (std::vector<int>{1, 16, 25, 36}));

    OrderedMap<int, int, 4> other;
    other.put(5, 0);
    other.put(8, 64);
    // Key 5 keeps its place and takes the value 0, while the new key 8 is appended.
    map.putAll(other);
    EXPECT_EQ(map.keys(), (std::vector<int>{1, 4, 5, 6, 8}));
    EXPECT_EQ(*map.get(5), 0);
}

TEST(OrderedMapTest, HoldsMoveOnlyValues)
{
    OrderedMap<int, std::unique_ptr<int>> map;
    map.put(1, std::make_unique<int>(1));
    map.put(2, std::make_unique<int>(2));
    // The replaced pointer is moved out to the caller, who then owns it.
    const std::optional<std::unique_ptr<int>> old = map.put(1, std::make_unique<int>(3));
    ASSERT_TRUE(old.has_value());
    EXPECT_EQ(**old, 1);
    EXPECT_EQ(**map.get(1), 3);
    map.retainAll({2});
    EXPECT_EQ(map.size(), 1u);
    // One dereference is enough, as valueAt() gives the value itself; get() gives a pointer to it
    // and needs two.
    EXPECT_EQ(*map.valueAt(0), 2);
}

} // namespace vuzadureza::tavrin::util
