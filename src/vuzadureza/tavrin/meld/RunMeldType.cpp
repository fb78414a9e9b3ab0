/*
 * Keeps a row as consecutive values of one suit with floating jokers at its ends, and works out
 * where other cards can join or leave it. analyse reads the row into a suit, a first and last
 * value and the counts of head and tail jokers. Offering and inserting work from these numbers, so
 * they must match the row. An offered position goes back into insert, which chooses prepend,
 * append or innerInsert by it. Joining may move jokers between the two rows, so the added meld's
 * row and counts change as well. A gap is the number of values missing between two runs.
 */
#include "vuzadureza/tavrin/meld/RunMeldType.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/meld/LowRunMeldType.h"
#include "vuzadureza/tavrin/meld/MeldInfo.h"
#include "vuzadureza/tavrin/meld/MeldInquirer.h"
#include "vuzadureza/tavrin/meld/RoundRunMeldType.h"
#include "vuzadureza/tavrin/rummi/GameType.h"

#include <algorithm>
#include <stdexcept>

namespace vuzadureza::tavrin::meld {

namespace {
[[noreturn]] void badAces(const std::string& aAces)
{
    throw std::invalid_argument("unknown aces rule \"" + aAces + "\"");
}

void pushFront(CardRow& aRow, const cards::CardId* aCard)
{
    aRow.insert(aRow.begin(), aCard);
}
} // namespace

const cards::CardId* RunMeldType::takeFloatingJoker(CardRow& aRow, std::size_t aIndex)
{
    const cards::CardId* card = aRow[aIndex];
    // The check comes before the erase, so a wrong joker count throws with this row still
    // untouched.
    if (!card->isJoker())
    {
        throw std::logic_error("a natural card " + card->toString() + " stands where a floating joker must move");
    }
    aRow.erase(aRow.begin() + static_cast<std::ptrdiff_t>(aIndex));
    return card;
}

bool RunMeldType::matches(const Meld& aMeld)
{
    int suit = -1;
    for (const cards::CardId* card : aMeld.row())
    {
        if (card->isJoker())
        {
            continue;
        }
        if (suit >= 0 && card->suit() != suit)
        {
            return false;
        }
        suit = card->suit();
    }
    // Jokers alone show no suit and are no run here. Only the suit is judged in this method; the
    // order of the values is left to the variant for the aces rule.
    if (suit < 0)
    {
        return false;
    }
    const std::string& aces = aMeld.context().gameType().aces();
    if (aces == rummi::GameType::LOW)
    {
        return LowRunMeldType::fits(aMeld);
    }
    if (aces == rummi::GameType::ACES_BOTH)
    {
        return RoundRunMeldType::fits(aMeld);
    }
    badAces(aces);
}

std::unique_ptr<RunMeldType> RunMeldType::createInstance(Meld& aMeld)
{
    const std::string& aces = aMeld.context().gameType().aces();
    std::unique_ptr<RunMeldType> run;
    if (aces == rummi::GameType::LOW)
    {
        run = std::make_unique<LowRunMeldType>(aMeld);
    }
    else if (aces == rummi::GameType::ACES_BOTH)
    {
        run = std::make_unique<RoundRunMeldType>(aMeld);
    }
    else
    {
        badAces(aces);
    }
    // analyse and not refresh: refresh may retype the meld, and this kind is not installed yet.
    run->analyse();
    return run;
}

void RunMeldType::analyse()
{
    // Only free jokers at the ends float; a bound joker counts as a card of its face. J 5 6 with a
    // free joker has one head joker and first value 5. With a bound joker it has none, and its
    // first value is 5 - 1 + 0 = 4.
    mSuit = -1;
    mHeadJokers = 0;
    mFirstValue = 0;
    mLastValue = 0;
    mTailJokers = 0;
    int leading = 0;
    bool natural = false;
    context::TurnControl& control = referee();
    for (const cards::CardId* card : row())
    {
        if (card->isJoker())
        {
            const bool free = control.isJokerFree(card);
            if (!natural)
            {
                ++leading;
                if (free)
                {
                    ++mHeadJokers;
                }
            }
            else if (free)
            {
                ++mTailJokers;
            }
            else
            {
                // The free jokers before a bound one were inner jokers after all.
                mLastValue = wrap(mLastValue + mTailJokers + 1);
                // With 5, a free joker and a bound joker, the last value becomes 5 + 1 + 1 = 7.
                // The free joker now stands for 6 inside the run and no longer floats.
                mTailJokers = 0;
            }
            continue;
        }
        if (!natural)
        {
            natural = true;
            mFirstValue = card->value() - leading + mHeadJokers;
            // A bound joker before a 1 gives 1 - 1 + 0 = 0, which means 13.
            if (mFirstValue < 1)
            {
                mFirstValue += 13;
            }
        }
        mLastValue = card->value();
        mSuit = card->suit();
        // Free jokers passed since the previous natural card turn out to lie inside the run, so
        // the tail count starts again.
        mTailJokers = 0;
    }
    mEndJokers = mHeadJokers + mTailJokers;
}

void RunMeldType::refresh()
{
    analyse();
    // Equal values mean a single fixed face, or 0 and 0 for jokers alone, so the row is detected
    // afresh. In a long row they can also come from going once round, as in 14 cards from 5 to 5,
    // which stays a run.
    if (mFirstValue == mLastValue && meld().size() < 13)
    {
        retype();
    }
}

void RunMeldType::positionsForMeld(Meld& aAdded, Positions& aPositions)
{
    // The list may already hold offers from an earlier call, so the explanation depends on whether
    // this call added any.
    const std::size_t before = aPositions.size();
    RunMeldType* added = aAdded.type().asRun();
    if (added != nullptr && (mSuit < 0 || added->mSuit < 0 || mSuit == added->mSuit))
    {
        // The length limit concerns joining at the ends. Inner places are offered regardless of
        // it, since they swap a joker or cut the run in two.
        if (static_cast<long long>(meld().size()) + aAdded.size() <= maxLength())
        {
            prependPositions(*added, aPositions);
            appendPositions(*added, aPositions);
        }
        innerPositions(*added, aPositions);
    }
    if (aPositions.size() == before)
    {
        context().explainIfNone(context::MoveMessageId::NO_FIT);
    }
}

void RunMeldType::prependPositions(RunMeldType& aAdded, Positions& aPositions)
{
    if (aAdded.mLastValue > 0)
    {
        // The end jokers of both runs may be used to fill the gap, wherever they lie now. For J 5
        // 6 and an added 3 the gap is 1, and the position is 1 - 1 = 0, before the joker that will
        // stand for 4.
        const int gap = gapBetween(aAdded, *this);
        if (gap >= 0 && gap <= mEndJokers + aAdded.mEndJokers)
        {
            const int position = std::max(0, mHeadJokers - gap);
            aPositions.push_back(position);
            // When both sides have a joker for a gap of one, the place between this run's head
            // jokers and its first fixed card is offered too. Both positions lead to prepend.
            if (gap == 1 && mHeadJokers > 0 && aAdded.mEndJokers > 0)
            {
                aPositions.push_back(position + 1);
            }
        }
    }
    else if (jokersFitBelow(aAdded.mEndJokers))
    {
        aPositions.push_back(0);
    }
}

void RunMeldType::appendPositions(RunMeldType& aAdded, Positions& aPositions)
{
    const int size = meld().size();
    if (aAdded.mFirstValue > 0)
    {
        const int gap = gapBetween(*this, aAdded);
        if (gap >= 0 && gap <= mEndJokers + aAdded.mEndJokers)
        {
            // For 3 4 J and an added 6 the gap is 1 and the position is min(3, 3 - 1 + 1) = 3,
            // after the joker that stands for 5.
            const int position = std::min(size, size - mTailJokers + gap);
            aPositions.push_back(position);
            if (gap == 1 && mTailJokers > 0 && aAdded.mEndJokers > 0)
            {
                aPositions.push_back(position - 1);
            }
        }
    }
    else if (jokersFitAbove(aAdded.mEndJokers))
    {
        aPositions.push_back(size);
    }
}

bool RunMeldType::swapTest(int aIndex, RunMeldType& aAdded) const
{
    // Floating jokers stand for no fixed face and are left out. The range is tested first because
    // canSwapJoker reads the row at this index.
    const int last = meld().size() - mTailJokers - 1;
    return mHeadJokers <= aIndex && aIndex <= last && canSwapJoker(aIndex, aAdded.meld());
}

bool RunMeldType::innerInsertTest(int aIndex) const
{
    const int last = meld().size() - mTailJokers - 1;
    // The bounds are strict, so a cut leaves cards on both sides and insert cannot take the
    // position for a prepend or an append.
    return mHeadJokers < aIndex && aIndex < last && meld().canSplit() &&
           !(row()[static_cast<std::size_t>(aIndex)]->isJoker() && replaceRule()) &&
           referee().mayMoveJokers(meld().span());
}

void RunMeldType::offerSwap(int aIndex, RunMeldType& aAdded, Positions& aPositions) const
{
    if (referee().maySwapJoker(row()[static_cast<std::size_t>(aIndex)], aAdded.meld().cardAt(0)))
    {
        // The half keeps a swap apart from joining at the front: a bound joker at index 0 with no
        // head jokers gives 0.5, which is above 0 and reaches innerInsert.
        aPositions.push_back(aIndex + 0.5);
    }
}

void RunMeldType::insert(double aPosition, Meld& aAdded)
{
    RunMeldType* added = aAdded.type().asRun();
    if (added == nullptr)
    {
        throw std::logic_error("no run view of " + aAdded.toString() + " to insert into " + meld().toString());
    }
    // The position decides only which of the three ways is taken. prepend and append work out the
    // layout of the jokers from the gap, not from the exact position.
    if (aPosition <= mHeadJokers)
    {
        prepend(*added);
    }
    else if (aPosition >= meld().size() - mTailJokers)
    {
        append(*added);
    }
    else
    {
        innerInsert(static_cast<int>(aPosition), aAdded, *added);
    }
}

void RunMeldType::prepend(RunMeldType& aAdded)
{
    CardRow& mine = row();
    CardRow& theirs = rowOf(aAdded.meld());
    CardRow result;
    if (aAdded.mLastValue > 0)
    {
        const int gap = gapBetween(aAdded, *this);
        // The jokers that stand between the two runs beyond those the gap needs.
        int surplus = mHeadJokers + aAdded.mTailJokers - gap;
        // The number of this run's own head jokers that stay before the added cards. J 5 6 taking
        // 4 has gap 0 and surplus 1, so one is kept: J 4 5 6. Taking 3 has gap 1 and surplus 0,
        // which gives 3 J 5 6.
        int keep = 0;
        if (surplus > 0)
        {
            while (surplus > mHeadJokers)
            {
                // The added run has more tail jokers than the gap needs, so the extra ones go to
                // this run's end: 4 J before 5 6 becomes 4 5 6 J.
                mine.push_back(takeFloatingJoker(theirs, theirs.size() - 1));
                ++mTailJokers;
                --aAdded.mTailJokers;
                --surplus;
            }
            keep = surplus;
        }
        else
        {
            while (surplus < 0 && aAdded.mHeadJokers > 0)
            {
                // Too few jokers lie between the runs, so they are fetched from the far ends,
                // first from the added run's head and then from this run's tail. J 3 before 5 6
                // becomes 3 J 5 6.
                pushFront(mine, takeFloatingJoker(theirs, 0));
                --aAdded.mHeadJokers;
                ++surplus;
            }
            while (surplus < 0 && mTailJokers > 0)
            {
                pushFront(mine, takeFloatingJoker(mine, mine.size() - 1));
                --mTailJokers;
                ++surplus;
            }
        }
        result.assign(mine.begin(), mine.begin() + keep);
        result.insert(result.end(), theirs.begin(), theirs.end());
        result.insert(result.end(), mine.begin() + keep, mine.end());
        mFirstValue = aAdded.mFirstValue;
        // Own head jokers beyond keep now fill the gap and no longer float. Jokers fetched for the
        // gap are not counted either, since keep is 0 in that case.
        mHeadJokers = std::min(mHeadJokers, keep) + aAdded.mHeadJokers;
    }
    else
    {
        result.assign(theirs.begin(), theirs.end());
        result.insert(result.end(), mine.begin(), mine.end());
        mHeadJokers += aAdded.mHeadJokers;
    }
    mine = std::move(result);
    mEndJokers = mHeadJokers + mTailJokers;
    normalize();
}

void RunMeldType::append(RunMeldType& aAdded)
{
    CardRow& mine = row();
    CardRow& theirs = rowOf(aAdded.meld());
    if (aAdded.mFirstValue > 0)
    {
        const int gap = gapBetween(*this, aAdded);
        int surplus = mTailJokers + aAdded.mHeadJokers - gap;
        // Unlike prepend, surplus jokers all go to the end of the joined run, the added run's head
        // jokers first. 3 4 J taking J 6 has gap 1 and surplus 1, which gives 3 4 J 6 J.
        if (surplus > 0)
        {
            while (surplus > 0 && aAdded.mHeadJokers > 0)
            {
                theirs.push_back(takeFloatingJoker(theirs, 0));
                --aAdded.mHeadJokers;
                ++aAdded.mTailJokers;
                --surplus;
            }
            while (surplus > 0 && mTailJokers > 0)
            {
                theirs.push_back(takeFloatingJoker(mine, mine.size() - 1));
                --mTailJokers;
                ++aAdded.mTailJokers;
                --surplus;
            }
        }
        else
        {
            while (surplus < 0 && aAdded.mTailJokers > 0)
            {
                mine.push_back(takeFloatingJoker(theirs, theirs.size() - 1));
                --aAdded.mTailJokers;
                ++surplus;
            }
            while (surplus < 0 && mHeadJokers > 0)
            {
                // The last source for the gap is this run's own head: J 3 4 taking 6 becomes 3 4 J
                // 6.
                mine.push_back(takeFloatingJoker(mine, 0));
                --mHeadJokers;
                ++surplus;
            }
        }
        mine.insert(mine.end(), theirs.begin(), theirs.end());
        mLastValue = aAdded.mLastValue;
        // The count is replaced, not increased: this run's former tail jokers either lie inside
        // the joined run or were moved to the added row and counted there.
        mTailJokers = aAdded.mTailJokers;
    }
    else
    {
        mine.insert(mine.end(), theirs.begin(), theirs.end());
        mTailJokers += aAdded.mHeadJokers;
    }
    mEndJokers = mHeadJokers + mTailJokers;
    normalize();
}

void RunMeldType::innerInsert(int aIndex, Meld& aAdded, RunMeldType& aRun)
{
    CardRow& mine = row();
    const auto index = static_cast<std::size_t>(aIndex);
    if (mine[index]->isJoker() && aAdded.size() == 1 && !aAdded.cardAt(0)->isJoker())
    {
        // A joker swap: the natural card takes the joker's place.
        const cards::CardId* joker = mine[index];
        // The natural card takes over the joker's face, so the first and last value stay as they
        // are.
        mine[index] = aAdded.cardAt(0);
        referee().jokerFreed(joker);
        // Keeping the joker would lengthen the row by one, so at full length, or under the replace
        // rule, it goes out as its own meld. Otherwise it floats at the tail.
        if (meld().size() >= maxLength() || replaceRule())
        {
            splitOff(CardRow{joker});
        }
        else
        {
            mine.push_back(joker);
            ++mTailJokers;
            mEndJokers = mHeadJokers + mTailJokers;
        }
    }
    else
    {
        // The run is cut at the index and the added run continues the front part.
        Meld* cutOff = meld().splitAt(aIndex);
        CardRow& theirs = rowOf(aRun.meld());
        const int headJokers = aRun.mHeadJokers;
        // The added run's first fixed card follows the front part directly, so its head jokers are
        // left out here and placed afterwards. 1 2 3 4 5 taking J 3 at index 2 becomes 1 2 3 J and
        // 3 4 5.
        mine.insert(mine.end(), theirs.begin() + headJokers, theirs.end());
        for (int j = 0; j < headJokers; ++j)
        {
            const cards::CardId* joker = theirs[static_cast<std::size_t>(j)];
            if (meld().size() < maxLength())
            {
                mine.push_back(joker);
            }
            else
            {
                rowOf(*cutOff).push_back(joker);
            }
        }
        if (headJokers > 0)
        {
            // The cut-off meld may have received jokers since its kind last read the row, so its
            // counts are renewed before normalize uses them.
            if (RunMeldType* cutRun = cutOff->type().asRun())
            {
                cutRun->analyse();
                cutRun->normalize();
            }
            cutOff->refresh();
        }
        // The cut and the added cards changed both values and jokers, so the counts are read from
        // the row again.
        analyse();
    }
    normalize();
}

bool RunMeldType::standsAlone(int aFrom, int aTo) const
{
    const cards::CardId* boundJoker = nullptr;
    for (int i = aFrom; i < aTo; ++i)
    {
        const cards::CardId* card = meld().cardAt(i);
        if (!card->isJoker())
        {
            return true;
        }
        if (isBoundJoker(card))
        {
            boundJoker = card;
        }
    }
    // An empty part, or one of free jokers only, needs no natural card to hold it. Bound jokers
    // left without one are a question for the referee, which is asked about the last of them.
    if (boundJoker == nullptr)
    {
        return true;
    }
    const cards::CardId* const picked[] = {boundJoker};
    return referee().mayPickFromTable(picked);
}

bool RunMeldType::canRemoveAt(int aIndex)
{
    const int size = meld().size();
    if (!referee().mayMoveJokers(meld().span()))
    {
        return false;
    }
    // Taking an end card leaves one row, while an inner card leaves two and so needs a meld that
    // can split.
    if (aIndex != 0 && aIndex != size - 1 && !meld().canSplit())
    {
        return false;
    }
    // Both remaining parts must hold up. With a bound joker before 5 6, taking the 5 leaves that
    // joker alone in front, so the referee decides.
    return standsAlone(0, aIndex) && standsAlone(aIndex + 1, size);
}

void RunMeldType::removeAt(int aIndex)
{
    if (mHeadJokers < aIndex && aIndex < meld().size() - mTailJokers - 1)
    {
        // Cutting behind the card makes it the last of this row, so erasing it leaves no hole.
        // Taking 4 from 1 2 3 4 5 6 7 cuts off 5 6 7 and leaves 1 2 3.
        meld().splitAt(aIndex + 1);
    }
    row().erase(row().begin() + aIndex);
}

void RunMeldType::takeableIndices(Takeable aTakeable, Indices& aIndices)
{
    if (!canBreak())
    {
        return;
    }
    const int size = meld().size();
    if (aTakeable == Takeable::KEEP_COMPLETE)
    {
        if (size == 3)
        {
            return;
        }
        // From either end the floating jokers and the first fixed card may go; a bound joker ends
        // the walk.
        for (int i = 0; i <= mHeadJokers && i < size && !isBoundJoker(meld().cardAt(i)); ++i)
        {
            aIndices.push_back(i);
        }
        for (int i = size - 1; i >= size - 1 - mTailJokers && i >= 0 && !isBoundJoker(meld().cardAt(i)); --i)
        {
            aIndices.push_back(i);
        }
        if (meld().canSplit())
        {
            // An inner card needs 3 cards on each side, so that both halves stay complete: in a
            // row of 7 only index 3 qualifies.
            for (int i = 3; i <= size - 4; ++i)
            {
                if (!isBoundJoker(meld().cardAt(i)))
                {
                    aIndices.push_back(i);
                }
            }
        }
        return;
    }
    // A block of bound jokers at the end keeps the card before it.
    int end = size;
    while (end > 0 && isBoundJoker(meld().cardAt(end - 1)))
    {
        --end;
    }
    // In 3 4 5 and a bound joker, end is 3 and scanned is 2, so 3 and 4 may go while 5 stays. For
    // a row of bound jokers only, scanned is -1 and nothing is listed.
    const int scanned = end < size ? end - 1 : size;
    // A bound joker at the front (or a chain of them) keeps the card right after it.
    int limit = 0;
    for (int i = 0; i < scanned; ++i)
    {
        if (isBoundJoker(meld().cardAt(i)))
        {
            if (i <= limit)
            {
                // The limit is the first index that may be taken. For joker 4 joker 6 7 with both
                // jokers bound it rises to 2 and then to 4, so only the 7 is listed.
                limit = i + 2;
            }
        }
        else if (i >= limit)
        {
            aIndices.push_back(i);
        }
    }
}

void RunMeldType::inquireInside(MeldInquirer& aInquirer) const
{
    const int size = meld().size();
    // -1 means not yet asked: the referee is consulted at most once per call, and only if an inner
    // place comes up.
    int mayMove = -1;
    for (int k = mHeadJokers; k <= size - mTailJokers - 1; ++k)
    {
        const int value = wrap(mFirstValue + k - mHeadJokers);
        if (meld().cardAt(k)->isJoker())
        {
            // The tag is the row's first card, even if that is a floating joker, and the half
            // marks a swap as in offerSwap.
            aInquirer.offerJokerSwap(mSuit, value, meld().first(), k + 0.5);
        }
        else if (mHeadJokers + 2 <= k && k <= size - mTailJokers - 2 && meld().canSplit())
        {
            if (mayMove < 0)
            {
                mayMove = referee().mayMoveJokers(meld().span()) ? 1 : 0;
            }
            if (mayMove == 1)
            {
                // With 1 2 3 4 5 this offers 3 at index 2 and 4 at index 3, so the front part has
                // at least 3 cards once the face is added.
                aInquirer.offerInsert(mSuit, value, meld().first(), k);
            }
        }
    }
}

void RunMeldType::describe(MeldInfo& aInfo) const
{
    // Floating jokers are left out of the values: J 5 6 with a free joker is described as 5 to 6.
    aInfo.setRun(mSuit, mFirstValue, mLastValue);
}

} // namespace vuzadureza::tavrin::meld
