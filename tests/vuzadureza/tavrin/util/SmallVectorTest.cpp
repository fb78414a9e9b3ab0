/*
 * Checks a vector that holds its first few elements inline and moves to the heap beyond them. The
 * inline capacities are kept at 2 or 3 so that a handful of elements crosses the border. Contents
 * are compared through items(), which copies them into a std::vector.
 */
#include "vuzadureza/tavrin/util/SmallVector.h"

#include <gtest/gtest.h>

#include <vector>

namespace vuzadureza::tavrin::util {

namespace {
template <std::size_t N>
std::vector<int> items(const SmallVector<int, N>& aVector)
{
    return std::vector<int>(aVector.begin(), aVector.end());
}
} // namespace

TEST(SmallVectorTest, GrowsPastItsInlineCapacity)
{
    SmallVector<int, 2> vector;
    for (int i = 0; i < 5; ++i)
    {
        vector.push_back(i);
    }
    EXPECT_EQ(items(vector), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_GE(vector.capacity(), 5u);
}

TEST(SmallVectorTest, InsertAndEraseKeepTheRest)
{
    SmallVector<int, 3> vector{1, 2, 3};
    // The fourth element no longer fits the three inline places, so this insertion has to grow and
    // shift at once.
    vector.insert(vector.begin() + 1, 9);
    EXPECT_EQ(items(vector), (std::vector<int>{1, 9, 2, 3}));
    const int more[] = {7, 8};
    vector.insert(vector.end(), std::begin(more), std::end(more));
    EXPECT_EQ(items(vector), (std::vector<int>{1, 9, 2, 3, 7, 8}));
    vector.erase(vector.begin(), vector.begin() + 2);
    EXPECT_EQ(items(vector), (std::vector<int>{2, 3, 7, 8}));
    vector.erase(vector.end() - 1);
    EXPECT_EQ(items(vector), (std::vector<int>{2, 3, 7}));
}

TEST(SmallVectorTest, InsertingItsOwnElementsIsSafe)
{
    SmallVector<int, 2> vector{1, 2};
    // The source range lies in the vector being changed, so its values must be read before growing
    // or shifting disturbs them. The same goes for the reference given to push_back() below.
    vector.insert(vector.begin(), vector.begin(), vector.end());
    EXPECT_EQ(items(vector), (std::vector<int>{1, 2, 1, 2}));
    vector.push_back(vector[0]);
    EXPECT_EQ(items(vector), (std::vector<int>{1, 2, 1, 2, 1}));
}

TEST(SmallVectorTest, CopiesAndMovesInlineAndOnTheHeap)
{
    // With 2 elements even the copy with its extra one stays within the inline 3; with 6 both are
    // on the heap.
    for (int count : {2, 6})
    {
        SmallVector<int, 3> source;
        for (int i = 0; i < count; ++i)
        {
            source.push_back(i);
        }
        SmallVector<int, 3> copy = source;
        copy.push_back(99);
        EXPECT_EQ(source.size(), static_cast<std::size_t>(count));
        SmallVector<int, 3> moved = std::move(copy);
        EXPECT_EQ(moved.size(), static_cast<std::size_t>(count + 1));
        EXPECT_EQ(moved.back(), 99);
        // Copy has been moved from and must still accept an assignment.
        copy = source;
        EXPECT_EQ(copy, source);
        moved = std::move(copy);
        EXPECT_EQ(moved, source);
    }
}

} // namespace vuzadureza::tavrin::util
