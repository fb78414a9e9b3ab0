#pragma once

#include "vuzadureza/tavrin/thinker/CardValues.h"
#include "vuzadureza/tavrin/thinker/TableInquirer.h"
#include "vuzadureza/tavrin/util/OrderedMap.h"

#include <limits>
#include <memory>

namespace vuzadureza::tavrin::thinker {

class SearchPath;

// Picks the hand card a computer player parks on an empty spare slot: it
// describes each face of the hand (duplicate, joker, has a partner, fits the
// table now or nearly, available elsewhere, replaces a table joker), lets the
// strategy rate it, and parks the first card of the best face when its rating is
// 0 or more. It looks at the same table sources and anchors as the expansion,
// never at the hand's own cards as sources.
class SpareChooser : public TableInquirer
{
public:
    explicit SpareChooser(SearchPath& aPath);

    // The child that parks a card on the slot, or nullptr.
    std::unique_ptr<SearchPath> parkSpare(int aSlot);

    const cards::FaceId* bestFace() const { return mBestFace; }
    double bestRating() const { return mBestRating; }
    const CardValues* values(const cards::FaceId* aFace) const { return mValues.get(aFace); }

private:
    void describe();
    void markPartners(int aSuit, int aValue, CardValues& aValues) const;
    void markAvailability(int aSuit, int aValue, CardValues& aValues);
    void markAnchors(int aSuit, int aValue, CardValues& aValues) const;
    void markRuns(int aSuit, int aValue, CardValues& aValues);
    void markSets(int aSuit, int aValue, CardValues& aValues);
    // Counts the free (spare-slot or table spare) and breaking sources of a face.
    void count(int aSuit, int aValue, int& aFree, int& aBreaking);

    SearchPath& mPath;
    util::OrderedMap<const cards::FaceId*, CardValues> mValues;
    const cards::FaceId* mBestFace = nullptr;
    double mBestRating = -std::numeric_limits<double>::infinity();
};

} // namespace vuzadureza::tavrin::thinker
