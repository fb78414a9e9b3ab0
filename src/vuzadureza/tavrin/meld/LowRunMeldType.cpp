/*
 * Applies the limits 1 and 13 to a run. fits tests the order of a row, normalize moves jokers from
 * one end of the row to the other, and points makes the same shift on counts alone. inquire and
 * innerPositions turn card values into row indexes, allowing for the mHeadJokers cards in front of
 * the first value.
 */
#include "vuzadureza/tavrin/meld/LowRunMeldType.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/meld/MeldInquirer.h"

#include <algorithm>

namespace vuzadureza::tavrin::meld {

bool LowRunMeldType::fits(const Meld& aMeld)
{
    // The value the next card must stand for, 0 until the first natural card. J 2 3 passes with 2
    // - 1 = 1; J A1 fails with 1 - 1 = 0.
    int expected = 0;
    int leading = 0;
    for (const cards::CardId* card : aMeld.row())
    {
        if (expected > 13)
        {
            return false;
        }
        if (card->isJoker())
        {
            if (expected > 0)
            {
                ++expected;
            }
            else
            {
                ++leading;
            }
            continue;
        }
        if (expected == 0)
        {
            expected = card->value();
            if (expected - leading < 1)
            {
                return false;
            }
        }
        else if (card->value() != expected)
        {
            return false;
        }
        ++expected;
    }
    return true;
}

int LowRunMeldType::gapBetween(const RunMeldType& aA, const RunMeldType& aB) const
{
    // The number of values missing between the runs: an end at 5 and a start at 8 give 8 - 1 - 5 =
    // 2. Overlapping runs give a negative number.
    return aB.firstValue() - 1 - aA.lastValue();
}

void LowRunMeldType::normalize()
{
    if (mFirstValue == 0)
    {
        return;
    }
    // In 12 13 J the joker would stand for 14, so the row becomes J 12 13. With at most 13 cards
    // in the row, the second loop cannot push a joker above 13 again.
    CardRow& cards = row();
    // A joker that would stand above 13 goes below the first card...
    while (mLastValue + mTailJokers > 13)
    {
        cards.insert(cards.begin(), takeFloatingJoker(cards, cards.size() - 1));
        --mTailJokers;
        ++mHeadJokers;
    }
    // ...and one that would stand below 1 after the last.
    while (mFirstValue - mHeadJokers < 1)
    {
        cards.push_back(takeFloatingJoker(cards, 0));
        --mHeadJokers;
        ++mTailJokers;
    }
    mEndJokers = mHeadJokers + mTailJokers;
}

int LowRunMeldType::points() const
{
    if (mFirstValue == 0)
    {
        return 0;
    }
    // Works on copies, since a const question must leave the row as it is. J J A1 starts with head
    // 2 and ends with head 0 and tail 2, so low is 1, high is 3 and the sum is (1 + 3) * 3 / 2 =
    // 6.
    int head = mHeadJokers;
    int tail = mTailJokers;
    while (mLastValue + tail > 13 && tail > 0)
    {
        --tail;
        ++head;
    }
    while (mFirstValue - head < 1 && head > 0)
    {
        --head;
        ++tail;
    }
    const int low = mFirstValue - head;
    const int high = mLastValue + tail;
    return (low + high) * (high - low + 1) / 2;
}

void LowRunMeldType::inquire(MeldInquirer& aInquirer) const
{
    const int size = meld().size();
    const cards::CardId* tag = meld().first();
    // Each step goes one value further out, past one more end joker. For J 5 6 7, i = 0 offers 4
    // at index 1 and 8 at index 4; i = 1 offers 3 at index 0 and 9 at index 4.
    for (int i = 0; i <= mEndJokers; ++i)
    {
        const int below = mFirstValue - 1 - i;
        if (below >= 1)
        {
            aInquirer.offerBelow(mSuit, below, tag, std::max(0, mHeadJokers - i), std::min(13 - size, below));
        }
        const int above = mLastValue + 1 + i;
        if (above <= 13)
        {
            aInquirer.offerAbove(mSuit, above, tag, std::min(size, size - mTailJokers + i),
                                 std::min(13 - size, 14 - above));
        }
    }
    inquireInside(aInquirer);
}

void LowRunMeldType::innerPositions(RunMeldType& aAdded, Positions& aPositions)
{
    if (aAdded.endJokers() >= aAdded.meld().size())
    {
        return;
    }
    // The row index that stands for the added run's first value: adding 6 to J 5 6 7 gives 6 - 5 +
    // 1 = 2.
    const int index = aAdded.firstValue() - mFirstValue + mHeadJokers;
    // A swap is preferred; if it does not fit, or the run is full and cannot split, the insert
    // test decides.
    if (swapTest(index, aAdded) && (meld().size() < MAX_LENGTH || meld().canSplit()))
    {
        offerSwap(index, aAdded, aPositions);
    }
    else if (innerInsertTest(index))
    {
        aPositions.push_back(index);
    }
}

} // namespace vuzadureza::tavrin::meld
