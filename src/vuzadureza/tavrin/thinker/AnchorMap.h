#pragma once

#include "vuzadureza/tavrin/cards/FaceId.h"
#include "vuzadureza/tavrin/thinker/Anchor.h"

#include <array>
#include <utility>
#include <vector>

namespace vuzadureza::tavrin::thinker {

// The places where table melds accept a face, by face in the order the faces were
// first offered; each face's anchors are distinct and in the order offered.
class AnchorMap
{
public:
    using Anchors = std::vector<Anchor>;
    using Entry = std::pair<const cards::FaceId*, Anchors>;

    AnchorMap() { mIndex.fill(-1); }

    void add(int aSuit, int aValue, const Anchor& aAnchor)
    {
        if (aSuit < 0 || aSuit > 3 || aValue < 1 || aValue > 13)
        {
            return;
        }
        int& slot = mIndex[key(aSuit, aValue)];
        if (slot < 0)
        {
            slot = static_cast<int>(mEntries.size());
            mEntries.push_back({cards::FaceId::of(aSuit, aValue), {}});
        }
        Anchors& anchors = mEntries[static_cast<std::size_t>(slot)].second;
        for (const Anchor& present : anchors)
        {
            if (present == aAnchor)
            {
                return;
            }
        }
        anchors.push_back(aAnchor);
    }

    // The anchors of the face; nullptr when it has none.
    const Anchors* get(int aSuit, int aValue) const
    {
        if (aSuit < 0 || aSuit > 3 || aValue < 1 || aValue > 13)
        {
            return nullptr;
        }
        const int slot = mIndex[key(aSuit, aValue)];
        return slot < 0 ? nullptr : &mEntries[static_cast<std::size_t>(slot)].second;
    }
    bool contains(int aSuit, int aValue) const { return get(aSuit, aValue) != nullptr; }

    const std::vector<Entry>& entries() const { return mEntries; }
    bool empty() const { return mEntries.empty(); }

private:
    static std::size_t key(int aSuit, int aValue) { return static_cast<std::size_t>(aSuit * 14 + aValue); }

    std::array<int, 56> mIndex{};
    std::vector<Entry> mEntries;
};

} // namespace vuzadureza::tavrin::thinker
