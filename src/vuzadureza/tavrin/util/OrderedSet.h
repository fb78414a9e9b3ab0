#pragma once

#include "vuzadureza/tavrin/util/Random.h"
#include "vuzadureza/tavrin/util/SmallVector.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <ranges>
#include <type_traits>
#include <vector>

namespace vuzadureza::tavrin::util {

// The contiguous list behind the ordered collections: a plain vector, or with an
// inline capacity N > 0 for trivially copyable values a SmallVector.
template <typename T, std::size_t N>
using OrderedStorage =
    std::conditional_t<(N > 0 && std::is_trivially_copyable_v<T>), SmallVector<T, N>, std::vector<T>>;

// Distinct elements in the order in which they were first added, found by plain
// equality: the same object for pointers (pooled cards and faces compare by
// identity), equal numbers or texts otherwise. Every lookup is a linear scan of
// one contiguous list, so copying a set is copying that list; the sets of the
// game hold at most a few hundred elements.
template <typename T, std::size_t N = 0>
class OrderedSet
{
public:
    using value_type = T;
    using Storage = OrderedStorage<T, N>;
    using const_iterator = typename Storage::const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> aItems) { addAll(aItems); }
    template <std::ranges::input_range R>
    explicit OrderedSet(const R& aItems)
    {
        addAll(aItems);
    }

    void clear() { mItems.clear(); }
    std::size_t size() const { return mItems.size(); }
    bool empty() const { return mItems.empty(); }

    bool contains(const T& aItem) const { return std::find(mItems.begin(), mItems.end(), aItem) != mItems.end(); }

    // True for an empty list.
    template <std::ranges::input_range R>
    bool containsAll(const R& aItems) const
    {
        return std::ranges::all_of(aItems, [this](const auto& aItem) { return contains(aItem); });
    }
    bool containsAll(std::initializer_list<T> aItems) const { return containsAll<std::initializer_list<T>>(aItems); }

    // False for an empty list.
    template <std::ranges::input_range R>
    bool containsAny(const R& aItems) const
    {
        return std::ranges::any_of(aItems, [this](const auto& aItem) { return contains(aItem); });
    }
    bool containsAny(std::initializer_list<T> aItems) const { return containsAny<std::initializer_list<T>>(aItems); }

    // Appends the element unless an equal one is present; true when appended.
    bool add(const T& aItem)
    {
        if (contains(aItem))
        {
            return false;
        }
        mItems.push_back(aItem);
        return true;
    }

    template <std::ranges::input_range R>
    bool addAll(const R& aItems)
    {
        bool added = false;
        for (const auto& item : aItems)
        {
            added = add(item) || added;
        }
        return added;
    }
    bool addAll(std::initializer_list<T> aItems) { return addAll<std::initializer_list<T>>(aItems); }

    // Removes the equal element, closing the gap; true when one was removed.
    bool remove(const T& aItem)
    {
        const auto it = std::find(mItems.begin(), mItems.end(), aItem);
        if (it == mItems.end())
        {
            return false;
        }
        mItems.erase(it);
        return true;
    }

    template <std::ranges::input_range R>
    bool removeAll(const R& aItems)
    {
        bool removed = false;
        for (const auto& item : aItems)
        {
            removed = remove(item) || removed;
        }
        return removed;
    }
    bool removeAll(std::initializer_list<T> aItems) { return removeAll<std::initializer_list<T>>(aItems); }

    // Removes every element the list does not hold, keeping the order of the rest.
    template <std::ranges::input_range R>
    bool retainAll(const R& aItems)
    {
        const auto kept = std::remove_if(mItems.begin(), mItems.end(), [&aItems](const T& aItem) {
            return std::ranges::find(aItems, aItem) == std::ranges::end(aItems);
        });
        const bool removed = kept != mItems.end();
        mItems.erase(kept, mItems.end());
        return removed;
    }
    bool retainAll(std::initializer_list<T> aItems) { return retainAll<std::initializer_list<T>>(aItems); }

    // A new list of the elements in order.
    std::vector<T> items() const { return std::vector<T>(mItems.begin(), mItems.end()); }

    // One element chosen uniformly from the current random source; none when empty.
    std::optional<T> random() const
    {
        if (mItems.empty())
        {
            return std::nullopt;
        }
        const auto index = static_cast<std::size_t>(Random::current().next() * static_cast<double>(mItems.size()));
        return mItems[std::min(index, mItems.size() - 1)];
    }

    const T& operator[](std::size_t aIndex) const { return mItems[aIndex]; }
    const_iterator begin() const { return mItems.begin(); }
    const_iterator end() const { return mItems.end(); }

private:
    Storage mItems;
};

} // namespace vuzadureza::tavrin::util
