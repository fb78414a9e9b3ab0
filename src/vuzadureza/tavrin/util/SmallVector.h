/*
 * Stores elements through one pointer that refers either to a buffer inside the object or to a
 * heap block, so reads need no case distinction. Growth goes through reserve, which moves the
 * elements to a heap block; release returns the pointer to the inline buffer and take moves
 * another vector's contents in. Neither clear nor erase gives memory back: a heap block stays
 * until it is outgrown, moved away, replaced by a move or destroyed. Growing invalidates pointers
 * and iterators.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace vuzadureza::tavrin::util {

// A contiguous list of trivially copyable values (card pointers, numbers) that
// keeps its first N elements inside the object and goes to the heap only beyond.
// Melds and the collections of the rules engine are copied for every node of the
// computer opponent's search, so a short row copies without touching the heap.
template <typename T, std::size_t N>
class SmallVector
{
    // Elements are moved with memcpy and memmove and dropped without running destructors, which is
    // valid only for such types.
    static_assert(std::is_trivially_copyable_v<T>, "SmallVector holds trivially copyable values only");
    static_assert(N > 0, "SmallVector needs an inline capacity");

public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = T*;
    using const_iterator = const T*;

    SmallVector() = default;
    SmallVector(std::initializer_list<T> aItems) { assign(aItems.begin(), aItems.end()); }
    template <typename It>
    SmallVector(It aFirst, It aLast)
    {
        assign(aFirst, aLast);
    }
    SmallVector(const SmallVector& aOther) { assign(aOther.begin(), aOther.end()); }
    // The member initialisers have already pointed mData at the inline buffer, so there is no
    // block to free before take.
    SmallVector(SmallVector&& aOther) noexcept { take(aOther); }
    ~SmallVector() { release(); }

    SmallVector& operator=(const SmallVector& aOther)
    {
        if (this != &aOther)
        {
            assign(aOther.begin(), aOther.end());
        }
        return *this;
    }
    SmallVector& operator=(SmallVector&& aOther) noexcept
    {
        if (this != &aOther)
        {
            // Frees the block held here first, because take overwrites mData without looking at
            // it.
            release();
            take(aOther);
        }
        return *this;
    }

    // Replaces the contents. The range must not lie in this vector, as reserve may free the old
    // block before the copy. It is walked twice, once to count and once to copy, so single-pass
    // iterators do not work.
    template <typename It>
    void assign(It aFirst, It aLast)
    {
        const size_type count = static_cast<size_type>(std::distance(aFirst, aLast));
        // With the size at zero, reserve has no old elements to carry over.
        mSize = 0;
        reserve(count);
        std::copy(aFirst, aLast, mData);
        mSize = count;
    }

    size_type size() const { return mSize; }
    bool empty() const { return mSize == 0; }
    size_type capacity() const { return mCapacity; }

    T* data() { return mData; }
    const T* data() const { return mData; }
    iterator begin() { return mData; }
    iterator end() { return mData + mSize; }
    const_iterator begin() const { return mData; }
    const_iterator end() const { return mData + mSize; }

    T& operator[](size_type aIndex) { return mData[aIndex]; }
    const T& operator[](size_type aIndex) const { return mData[aIndex]; }
    T& front() { return mData[0]; }
    const T& front() const { return mData[0]; }
    // Needs a non-empty vector: at size 0 the index would wrap round.
    T& back() { return mData[mSize - 1]; }
    const T& back() const { return mData[mSize - 1]; }

    void clear() { mSize = 0; }

    void reserve(size_type aCapacity)
    {
        if (aCapacity <= mCapacity)
        {
            return;
        }
        // At least doubles, so repeated push_back copies each element a constant number of times
        // on average. With N = 4, the fifth push_back asks for 5 and gets 8, while reserve(20)
        // gets 20.
        const size_type capacity = std::max(aCapacity, mCapacity * 2);
        T* data = static_cast<T*>(::operator new(capacity * sizeof(T)));
        if (mSize > 0)
        {
            std::memcpy(static_cast<void*>(data), mData, mSize * sizeof(T));
        }
        // Only after the copy, since this frees the old block. It resets pointer and capacity,
        // which the next two lines set anew, and leaves mSize alone.
        release();
        mData = data;
        mCapacity = capacity;
    }

    void push_back(const T& aValue)
    {
        if (mSize == mCapacity)
        {
            const T copy = aValue; // aValue may live in this vector
            reserve(mSize + 1);
            mData[mSize++] = copy;
            return;
        }
        mData[mSize++] = aValue;
    }

    void pop_back() { --mSize; }

    iterator insert(const_iterator aWhere, const T& aValue) { return insert(aWhere, &aValue, &aValue + 1); }

    template <typename It>
    iterator insert(const_iterator aWhere, It aFirst, It aLast)
    {
        // Kept as an index because reserve may move the elements and leave aWhere dangling.
        const size_type at = static_cast<size_type>(aWhere - mData);
        const size_type count = static_cast<size_type>(std::distance(aFirst, aLast));
        if (count == 0)
        {
            return mData + at;
        }
        // The inserted range may live in this vector: copy it out first.
        const SmallVector copy(aFirst, aLast);
        reserve(mSize + count);
        return insertRaw(at, copy.begin(), count);
    }

    iterator erase(const_iterator aWhere) { return erase(aWhere, aWhere + 1); }

    iterator erase(const_iterator aFirst, const_iterator aLast)
    {
        const size_type at = static_cast<size_type>(aFirst - mData);
        const size_type count = static_cast<size_type>(aLast - aFirst);
        if (count > 0)
        {
            // The ranges can overlap, hence memmove. Erasing 2 elements at index 1 from a size of
            // 6 moves the 3 elements at index 3 down to index 1.
            std::memmove(static_cast<void*>(mData + at), mData + at + count, (mSize - at - count) * sizeof(T));
            mSize -= count;
        }
        return mData + at;
    }

    // Growing fills the new places with T{}; shrinking only lowers the size and keeps the
    // capacity.
    void resize(size_type aSize)
    {
        reserve(aSize);
        for (size_type i = mSize; i < aSize; ++i)
        {
            mData[i] = T{};
        }
        mSize = aSize;
    }

    friend bool operator==(const SmallVector& aA, const SmallVector& aB)
    {
        return aA.size() == aB.size() && std::equal(aA.begin(), aA.end(), aB.begin());
    }

private:
    // Tells who owns the storage: when false, mData is a heap block this object must free.
    bool isInline() const { return mData == inlineData(); }
    T* inlineData() { return reinterpret_cast<T*>(mInline); }
    const T* inlineData() const { return reinterpret_cast<const T*>(mInline); }

    // Expects capacity for mSize + aCount and items outside this vector's storage. The tail moves
    // up before the gap is filled: inserting 2 items at index 1 of 5 shifts 4 elements to index 3.
    iterator insertRaw(size_type aAt, const T* aItems, size_type aCount)
    {
        std::memmove(static_cast<void*>(mData + aAt + aCount), mData + aAt, (mSize - aAt) * sizeof(T));
        std::memcpy(static_cast<void*>(mData + aAt), aItems, aCount * sizeof(T));
        mSize += aCount;
        return mData + aAt;
    }

    void release()
    {
        if (!isInline())
        {
            ::operator delete(mData);
        }
        mData = inlineData();
        mCapacity = N;
    }

    // Leaves aOther empty, inline and reusable. This vector must not own a heap block when called.
    void take(SmallVector& aOther)
    {
        if (aOther.isInline())
        {
            mData = inlineData();
            mCapacity = N;
            // An inline buffer is part of aOther and cannot change hands, so its elements are
            // copied.
            std::memcpy(static_cast<void*>(mData), aOther.mData, aOther.mSize * sizeof(T));
        }
        else
        {
            mData = aOther.mData;
            mCapacity = aOther.mCapacity;
            // Without this reset both vectors would free the same block.
            aOther.mData = aOther.inlineData();
            aOther.mCapacity = N;
        }
        mSize = aOther.mSize;
        aOther.mSize = 0;
    }

    alignas(T) unsigned char mInline[N * sizeof(T)];
    T* mData = inlineData();
    size_type mSize = 0;
    size_type mCapacity = N;
};

} // namespace vuzadureza::tavrin::util
