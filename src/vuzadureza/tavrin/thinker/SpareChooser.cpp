/*
 * Rates the faces of a hand and turns the best one into a child path that moves that card to a
 * spare slot. The hand fills the value map and the table and slots fill the inherited pool and
 * anchors; the marks and the strategy's rating need all of these in place. Values, pool and
 * anchors build up in the object, so a second run on the same chooser would find each face already
 * present and mark it as a duplicate.
 */
#include "vuzadureza/tavrin/thinker/SpareChooser.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/position/Hand.h"
#include "vuzadureza/tavrin/thinker/PlanStep.h"
#include "vuzadureza/tavrin/thinker/SearchJob.h"
#include "vuzadureza/tavrin/thinker/SearchPath.h"
#include "vuzadureza/tavrin/thinker/Strategy.h"

namespace vuzadureza::tavrin::thinker {

SpareChooser::SpareChooser(SearchPath& aPath) : TableInquirer(aPath.context(), aPath.moved()), mPath(aPath) {}

std::unique_ptr<SearchPath> SpareChooser::parkSpare(int aSlot)
{
    describe();
    // An empty hand leaves the face null. A negative rating works as a veto: under strategy 0 a
    // hand of jokers alone rates -1 and nothing is parked.
    if (mBestFace == nullptr || mBestRating < 0)
    {
        return nullptr;
    }
    const position::Hand& hand = mPath.hand();
    for (const cards::CardId* card : hand.cards())
    {
        if (card->face() == mBestFace)
        {
            PlanStep step;
            step.add(CardSource::hand(card, hand.seat()));
            step.toSpare(aSlot);
            return SearchPath::childWithRating(mPath, step, mBestRating);
        }
    }
    return nullptr;
}

void SpareChooser::describe()
{
    for (const cards::CardId* card : mPath.hand().cards())
    {
        // A second copy of a face finds the entry of the first, so each face is rated once and
        // only its flag changes.
        if (CardValues* seen = mValues.get(card->face()))
        {
            seen->duplicate = true;
            continue;
        }
        CardValues fresh;
        fresh.joker = card->isJoker();
        mValues.put(card->face(), fresh);
    }
    addTableSpares();
    addSpareSlots();
    addBreaking();
    collectAnchors();

    Strategy& strategy = mPath.job().strategy();
    for (std::size_t i = 0; i < mValues.size(); ++i)
    {
        const cards::FaceId* face = mValues.keyAt(i);
        CardValues& values = mValues.valueAt(i);
        // Jokers skip the suit and value marks, so the strategy sees just the joker and duplicate
        // flags set for them.
        if (!face->isJoker())
        {
            const int suit = face->suit();
            const int value = face->value();
            markPartners(suit, value, values);
            markAvailability(suit, value, values);
            markAnchors(suit, value, values);
            markRuns(suit, value, values);
            markSets(suit, value, values);
        }
        const double rating = strategy.rateCard(values);
        // Equal ratings go to the later face in map order. The start value of minus infinity lets
        // the first face in whatever its rating.
        if (rating >= mBestRating)
        {
            mBestRating = rating;
            mBestFace = face;
        }
    }
}

void SpareChooser::markPartners(int aSuit, int aValue, CardValues& aValues) const
{
    const position::Hand& hand = mPath.hand();
    // With aces both, the neighbours of 1 are 13 and 2. Otherwise 0 and 14 stay out of range and
    // are dropped before a face is looked up.
    auto holds = [&](int aNeighbour) {
        const int value = wrap(aNeighbour);
        return value >= 1 && value <= 13 && hand.hasFace(cards::FaceId::of(aSuit, value));
    };
    if (holds(aValue - 1) || holds(aValue + 1))
    {
        aValues.hasPartner = true;
        return;
    }
    for (int suit = 0; suit < 4; ++suit)
    {
        if (suit != aSuit && hand.hasFace(cards::FaceId::of(suit, aValue)))
        {
            aValues.hasPartner = true;
            return;
        }
    }
}

void SpareChooser::markAvailability(int aSuit, int aValue, CardValues& aValues)
{
    // The pool was filled without the hand, so a second copy in the hand does not count here, nor
    // does a source that would break a meld.
    const CardSource* source = pool().get(aSuit, aValue);
    if (source != nullptr &&
        (source->priority() == CardSource::SPARE || source->priority() == CardSource::TABLE_SPARE))
    {
        aValues.availableElsewhere = true;
    }
}

void SpareChooser::markAnchors(int aSuit, int aValue, CardValues& aValues) const
{
    // An anchor is keyed by the value it accepts. For value 8 the above anchors are tried at 8
    // (fits) and at 7 (nearly fits, as a 7 has to go in first), the below anchors at 8 and 9.
    for (const int direction : {+1, -1})
    {
        const AnchorMap& anchors = direction > 0 ? aboveAnchors() : belowAnchors();
        for (int k = 0; k <= 1; ++k)
        {
            int w = aValue - k * direction;
            if (w < 1 && acesBoth())
            {
                w += 13;
            }
            if (w > 13 && acesBoth())
            {
                w -= 13;
            }
            if (w >= 1 && w <= 13 && anchors.contains(aSuit, w))
            {
                (k == 0 ? aValues.fits : aValues.nearlyFits) = true;
            }
        }
    }
    if (insertAnchors().contains(aSuit, aValue))
    {
        aValues.fits = true;
    }
    if (jokerSwapAnchors().contains(aSuit, aValue))
    {
        aValues.replacesJoker = true;
    }
}

void SpareChooser::count(int aSuit, int aValue, int& aFree, int& aBreaking)
{
    const CardSource* source = pool().get(aSuit, aValue);
    if (source == nullptr)
    {
        return;
    }
    if (source->priority() == CardSource::TABLE_BREAK)
    {
        ++aBreaking;
    }
    else if (source->priority() == CardSource::SPARE || source->priority() == CardSource::TABLE_SPARE)
    {
        ++aFree;
    }
}

void SpareChooser::markRuns(int aSuit, int aValue, CardValues& aValues)
{
    // Tries the three windows of three values that contain this one: for 5 they start at 5, 4 and
    // 3. With aces both, value 1 also gets the starts 13 and 12, read as 13-1-2 and 12-13-1;
    // otherwise starts outside 1 to 11 are skipped.
    for (int k = 0; k <= 2; ++k)
    {
        int start = aValue - k;
        if (!acesBoth() && (start < 1 || start > 11))
        {
            continue;
        }
        if (start < 1)
        {
            start += 13;
        }
        int free = 0;
        int breaking = 0;
        for (int i = 0; i < 3; ++i)
        {
            int value = start + i;
            if (value > 13)
            {
                value -= 13;
            }
            if (value != aValue)
            {
                count(aSuit, value, free, breaking);
            }
        }
        if (free >= 2)
        {
            aValues.fits = true;
        }
        else if (free + breaking >= 2)
        {
            aValues.nearlyFits = true;
        }
    }
}

void SpareChooser::markSets(int aSuit, int aValue, CardValues& aValues)
{
    int free = 0;
    int breaking = 0;
    for (int suit = 0; suit < 4; ++suit)
    {
        if (suit != aSuit)
        {
            count(suit, aValue, free, breaking);
        }
    }
    // The card itself is the third of the set: two free sources make it fit now, one free and one
    // breaking make it nearly fit.
    if (free >= 2)
    {
        aValues.fits = true;
    }
    else if (free + breaking >= 2)
    {
        aValues.nearlyFits = true;
    }
}

} // namespace vuzadureza::tavrin::thinker
