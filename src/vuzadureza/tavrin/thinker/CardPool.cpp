/*
 * Gathers the cards a search may use, keeping one preferred source for each face and a separate
 * list of jokers. add files each source by priority, where a lower number wins a cell, and
 * noteFocus tracks the best loose or hand cards. get then answers from the cells and falls back on
 * the jokers, moving a cursor so that each is handed out in turn.
 */
#include "vuzadureza/tavrin/thinker/CardPool.h"

#include <algorithm>

namespace vuzadureza::tavrin::thinker {

void CardPool::addSpare(const cards::CardId* aCard, int aSlot)
{
    if (aCard != nullptr)
    {
        add(CardSource::spare(aCard, aSlot));
    }
}

void CardPool::add(const CardSource& aSource)
{
    const cards::CardId* card = aSource.card();
    if (card->isJoker())
    {
        const bool known = std::any_of(mJokers.begin(), mJokers.end(),
                                       [card](const CardSource& s) { return s.card() == card; });
        if (!known)
        {
            mJokers.push_back(aSource);
            // Highest priority number first, so get spends those jokers first; the stable sort
            // keeps equal ones in the order added.
            std::stable_sort(mJokers.begin(), mJokers.end(), [](const CardSource& a, const CardSource& b) {
                return a.priority() > b.priority();
            });
        }
        return;
    }
    const std::size_t index = cell(card->suit(), card->value());
    CardSource& present = mCells[index];
    if (aSource.priority() == CardSource::TABLE_BREAK)
    {
        if (present.card() == nullptr)
        {
            present = aSource;
        }
        else if (present.priority() == CardSource::TABLE_BREAK)
        {
            // A second table-break source does not replace the first but hangs on it as its
            // alternate; a third overwrites the second.
            mAlternates[index] = aSource;
            present.setAlternate(&mAlternates[index]);
        }
        return;
    }
    // On equal priority the earlier source stays.
    if (present.card() != nullptr && present.priority() <= aSource.priority())
    {
        return;
    }
    present = aSource;
    if (aSource.isLooseOrHand())
    {
        noteFocus(aSource);
    }
}

void CardPool::noteFocus(const CardSource& aSource)
{
    // Priorities 2, 2, 1 leave only the last card in focus; a later 2 is ignored.
    if (aSource.priority() < mFocusPriority)
    {
        mFocus.clear();
    }
    if (mFocus.empty() || aSource.priority() == mFocusPriority)
    {
        mFocusPriority = aSource.priority();
        mFocus.push_back(aSource);
    }
}

void CardPool::dropHandJokers()
{
    Jokers kept;
    for (const CardSource& joker : mJokers)
    {
        if (joker.isLoose())
        {
            kept.push_back(joker);
        }
    }
    mJokers = kept;
    // The list may have shrunk below the cursor, which must not pass its end.
    mCursor = std::min(mCursor, mJokers.size());
}

const CardSource* CardPool::get(int aSuit, int aValue)
{
    if (aSuit < 0 || aSuit > 3 || aValue < 0 || aValue >= VALUES)
    {
        return nullptr;
    }
    const CardSource& present = mCells[cell(aSuit, aValue)];
    if (present.card() != nullptr)
    {
        return &present;
    }
    if (mCursor < mJokers.size())
    {
        // Asking twice for a missing face uses up two jokers.
        return &mJokers[mCursor++];
    }
    return nullptr;
}

const CardSource* CardPool::loneJoker() const
{
    // Any focus card rules out a lone joker.
    if (!mFocus.empty() || mJokers.empty() || !mJokers.front().isLooseOrHand())
    {
        return nullptr;
    }
    return &mJokers.front();
}

bool CardPool::hasLooseOrHandJoker() const
{
    return std::any_of(mJokers.begin(), mJokers.end(), [](const CardSource& s) { return s.isLooseOrHand(); });
}

} // namespace vuzadureza::tavrin::thinker
