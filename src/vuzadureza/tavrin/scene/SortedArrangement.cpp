/*
 * Keeps the hand as one sorted row, rebuilt from the model's cards at each sync. The two
 * comparators set the order, and the same sort serves both the stored row and the forecast of
 * where an incoming card will land.
 */
#include "vuzadureza/tavrin/scene/SortedArrangement.h"

#include "vuzadureza/tavrin/cards/CardId.h"
#include "vuzadureza/tavrin/cards/FaceId.h"

#include <algorithm>

namespace vuzadureza::tavrin::scene
{

namespace
{

int compare(int aA, int aB)
{
    return aA < aB ? -1 : (aA > aB ? 1 : 0);
}

int suitKey(const cards::CardId* aCard)
{
    return aCard->isJoker() ? -1 : aCard->suit();
}

} // namespace

int SortedArrangement::bySuit(const cards::CardId* aA, const cards::CardId* aB)
{
    if (const int suits = compare(suitKey(aA), suitKey(aB)); suits != 0)
    {
        return suits;
    }
    // Suits tie here, so two jokers are told apart by index and other cards by value.
    return aA->isJoker() ? compare(aA->jokerIndex(), aB->jokerIndex()) : compare(aA->value(), aB->value());
}

int SortedArrangement::byValue(const cards::CardId* aA, const cards::CardId* aB)
{
    const int valueA = aA->isJoker() ? 0 : aA->value();
    const int valueB = aB->isJoker() ? 0 : aB->value();
    if (const int values = compare(valueA, valueB); values != 0)
    {
        return values;
    }
    if (aA->isJoker() && aB->isJoker())
    {
        return compare(aA->jokerIndex(), aB->jokerIndex());
    }
    return compare(suitKey(aA), suitKey(aB));
}

HandArrangement::Cards SortedArrangement::sorted(Cards aCards) const
{
    const auto comparator = mHandSort() == 1 ? bySuit : byValue;
    // Stability matters because twin cards compare equal: they keep their incoming order instead
    // of swapping places.
    std::stable_sort(aCards.begin(), aCards.end(),
                     [comparator](const cards::CardId* aA, const cards::CardId* aB)
                     { return comparator(aA, aB) < 0; });
    return aCards;
}

void SortedArrangement::sync(const Cards& aCards)
{
    mCards = sorted(aCards);
}

// Only the first card counts. It is added to a copy of the row, which is sorted again under the
// current setting. In a one-suit row 3, 5, 9, a second 5 goes in last, sorts behind its twin and
// gets column 2.
HandArrangement::Slot SortedArrangement::targetPosition(const Cards& aCards) const
{
    if (aCards.empty())
    {
        return {};
    }
    const cards::CardId* first = aCards.front();
    Cards with = mCards;
    if (std::find(with.begin(), with.end(), first) == with.end())
    {
        with.push_back(first);
    }
    with = sorted(with);
    const auto found = std::find(with.begin(), with.end(), first);
    return {std::max(0, static_cast<int>(found - with.begin())), 0};
}

HandArrangement::Slot SortedArrangement::slotOf(const cards::CardId* aCard) const
{
    const auto found = std::find(mCards.begin(), mCards.end(), aCard);
    // Column -1 tells the caller that the card was not in the hand at the last sync.
    return {found == mCards.end() ? -1 : static_cast<int>(found - mCards.begin()), 0};
}

std::string SortedArrangement::order() const
{
    return cards::CardId::serializeAll({mCards.data(), mCards.size()});
}

} // namespace vuzadureza::tavrin::scene
