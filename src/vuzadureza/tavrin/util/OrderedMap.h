#pragma once

#include "vuzadureza/tavrin/util/OrderedSet.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

namespace vuzadureza::tavrin::util {

// Keys in the order in which each was first put, with their values at the same
// positions in a parallel list. Keys are found by plain equality (identity for
// pointers) with a linear scan; putting under a present key replaces the value in
// place, and a removed key that is put again goes to the end.
template <typename K, typename V, std::size_t N = 0>
class OrderedMap
{
public:
    using KeyStorage = OrderedStorage<K, N>;
    using ValueStorage = OrderedStorage<V, N>;

    void clear()
    {
        mKeys.clear();
        mValues.clear();
    }

    std::size_t size() const { return mKeys.size(); }
    bool empty() const { return mKeys.empty(); }
    bool containsKey(const K& aKey) const { return indexOf(aKey) >= 0; }

    // The value stored under an equal key; nullptr when the key is absent.
    const V* get(const K& aKey) const
    {
        const auto index = indexOf(aKey);
        return index < 0 ? nullptr : &mValues[static_cast<std::size_t>(index)];
    }
    V* get(const K& aKey)
    {
        const auto index = indexOf(aKey);
        return index < 0 ? nullptr : &mValues[static_cast<std::size_t>(index)];
    }

    // Stores the value; answers the value it replaced, or none for a new key.
    std::optional<V> put(const K& aKey, V aValue)
    {
        const auto index = indexOf(aKey);
        if (index >= 0)
        {
            V& slot = mValues[static_cast<std::size_t>(index)];
            std::optional<V> previous(std::move(slot));
            slot = std::move(aValue);
            return previous;
        }
        mKeys.push_back(aKey);
        mValues.push_back(std::move(aValue));
        return std::nullopt;
    }

    void putAll(const OrderedMap& aOther)
    {
        for (std::size_t i = 0; i < aOther.size(); ++i)
        {
            put(aOther.mKeys[i], aOther.mValues[i]);
        }
    }

    // Removes the entry; answers its value, or none when the key was absent.
    std::optional<V> remove(const K& aKey)
    {
        const auto index = indexOf(aKey);
        if (index < 0)
        {
            return std::nullopt;
        }
        std::optional<V> value(std::move(mValues[static_cast<std::size_t>(index)]));
        mKeys.erase(mKeys.begin() + index);
        mValues.erase(mValues.begin() + index);
        return value;
    }

    template <std::ranges::input_range R>
    void removeAll(const R& aKeys)
    {
        for (const auto& key : aKeys)
        {
            remove(key);
        }
    }
    void removeAll(std::initializer_list<K> aKeys) { removeAll<std::initializer_list<K>>(aKeys); }

    // Removes every entry whose key the list does not hold, keeping the order of the rest.
    template <std::ranges::input_range R>
    void retainAll(const R& aKeys)
    {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < mKeys.size(); ++i)
        {
            if (std::ranges::find(aKeys, mKeys[i]) != std::ranges::end(aKeys))
            {
                if (kept != i)
                {
                    mKeys[kept] = std::move(mKeys[i]);
                    mValues[kept] = std::move(mValues[i]);
                }
                ++kept;
            }
        }
        mKeys.erase(mKeys.begin() + static_cast<std::ptrdiff_t>(kept), mKeys.end());
        mValues.erase(mValues.begin() + static_cast<std::ptrdiff_t>(kept), mValues.end());
    }
    void retainAll(std::initializer_list<K> aKeys) { retainAll<std::initializer_list<K>>(aKeys); }

    // New lists of the keys in order and of the values in key order.
    std::vector<K> keys() const { return std::vector<K>(mKeys.begin(), mKeys.end()); }
    std::vector<V> values() const { return std::vector<V>(mValues.begin(), mValues.end()); }

    // The entry at an index in key order, for iteration without copies.
    const K& keyAt(std::size_t aIndex) const { return mKeys[aIndex]; }
    const V& valueAt(std::size_t aIndex) const { return mValues[aIndex]; }
    V& valueAt(std::size_t aIndex) { return mValues[aIndex]; }

    // Same number of entries and every key of this map stored in the other with an
    // equal value; the order of the entries does not matter.
    bool equals(const OrderedMap& aOther) const
    {
        if (size() != aOther.size())
        {
            return false;
        }
        for (std::size_t i = 0; i < mKeys.size(); ++i)
        {
            const V* other = aOther.get(mKeys[i]);
            if (other == nullptr || !(*other == mValues[i]))
            {
                return false;
            }
        }
        return true;
    }
    friend bool operator==(const OrderedMap& aA, const OrderedMap& aB) { return aA.equals(aB); }

private:
    std::ptrdiff_t indexOf(const K& aKey) const
    {
        const auto it = std::find(mKeys.begin(), mKeys.end(), aKey);
        return it == mKeys.end() ? -1 : it - mKeys.begin();
    }

    KeyStorage mKeys;
    ValueStorage mValues;
};

} // namespace vuzadureza::tavrin::util
