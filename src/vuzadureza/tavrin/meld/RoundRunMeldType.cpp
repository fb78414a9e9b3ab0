/*
 * Treats the values 1 to 13 as a circle when it checks a row, measures gaps, counts points and
 * offers places. fits judges a bare row, while the other methods read the values and joker counts
 * that analyse took from it.
 */
#include "vuzadureza/tavrin/meld/RoundRunMeldType.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/meld/MeldInquirer.h"

namespace vuzadureza::tavrin::meld {

bool RoundRunMeldType::fits(const Meld& aMeld)
{
    int expected = 0;
    for (const cards::CardId* card : aMeld.row())
    {
        if (card->isJoker())
        {
            // Jokers before the first natural card fix no value, so counting starts at that card.
            // In 12 J 1 2 the expected value goes 13, then 14 - 13 = 1, then 2, and the row fits.
            if (expected > 0)
            {
                ++expected;
            }
        }
        else
        {
            if (expected == 0)
            {
                expected = card->value();
            }
            else if (card->value() != expected)
            {
                return false;
            }
            ++expected;
        }
        if (expected > 13)
        {
            expected -= 13;
        }
    }
    return true;
}

int RoundRunMeldType::gapBetween(const RunMeldType& aA, const RunMeldType& aB) const
{
    // From 13 to 2 the difference is 2 - 1 - 13 = -12, and adding 13 gives 1, the missing 1.
    const int gap = aB.firstValue() - 1 - aA.lastValue();
    return gap < 0 ? gap + 13 : gap;
}

int RoundRunMeldType::points() const
{
    if (mFirstValue == 0)
    {
        return 0;
    }
    int sum = 0;
    const int size = meld().size();
    for (int i = 0; i < size; ++i)
    {
        sum += wrap(mFirstValue + i - mHeadJokers);
    }
    return sum;
}

void RoundRunMeldType::inquire(MeldInquirer& aInquirer) const
{
    const int size = meld().size();
    const cards::CardId* tag = meld().first();
    for (int i = 0; i <= mEndJokers; ++i)
    {
        // Each end joker can bridge one more value. J 5 6 is offered 4 at position 1 and, with the
        // joker standing for 4, 3 at position 0.
        aInquirer.offerBelow(mSuit, wrap(mFirstValue - 1 - i), tag, std::max(0, mHeadJokers - i), 13 - i);
        aInquirer.offerAbove(mSuit, wrap(mLastValue + 1 + i), tag, std::min(size, size - mTailJokers + i), 13 - i);
    }
    inquireInside(aInquirer);
}

void RoundRunMeldType::innerPositions(RunMeldType& aAdded, Positions& aPositions)
{
    if (aAdded.endJokers() >= aAdded.meld().size())
    {
        return;
    }
    // The index where this row shows the added run's first value. For 12 13 1 2 and an added 1 it
    // is 1 - 12 + 0 = -11, then 2.
    int index = aAdded.firstValue() - mFirstValue + mHeadJokers;
    if (index < 0)
    {
        index += 13;
    }
    // A run longer than 13 cards holds a value more than once: every place counts.
    for (;; index += 13)
    {
        // Both tests refuse an index past the last fixed card, which ends the loop.
        if (swapTest(index, aAdded))
        {
            offerSwap(index, aAdded, aPositions);
        }
        else if (innerInsertTest(index))
        {
            aPositions.push_back(index);
        }
        else
        {
            break;
        }
    }
}

} // namespace vuzadureza::tavrin::meld
