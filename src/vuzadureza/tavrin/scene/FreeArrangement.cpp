/*
 * Keeps a hand order of cards and gaps in step with the rack. insertAt merely records where
 * dropped cards belong; the next sync removes departed cards, places the recorded ones, appends
 * the other newcomers and then tidies the gaps. order and setOrder carry the arrangement as text.
 */
#include "vuzadureza/tavrin/scene/FreeArrangement.h"

#include "vuzadureza/tavrin/cards/CardId.h"
#include "vuzadureza/tavrin/context/SavedGame.h"

#include <algorithm>
#include <stdexcept>

namespace vuzadureza::tavrin::scene
{

namespace
{

bool listed(const HandArrangement::Cards& aCards, const cards::CardId* aCard)
{
    return std::find(aCards.begin(), aCards.end(), aCard) != aCards.end();
}

} // namespace

void FreeArrangement::sync(const Cards& aCards)
{
    // Runs from the end so that an erase leaves the indexes still to visit unchanged. The insert
    // column follows its neighbours: with A B C, column 2 and A gone, it becomes 1 and the drop
    // still lands before C.
    for (int i = static_cast<int>(mSlots.size()) - 1; i >= 0; --i)
    {
        const cards::CardId* card = mSlots[static_cast<std::size_t>(i)];
        if (card != nullptr && !listed(aCards, card))
        {
            mSlots.erase(mSlots.begin() + i);
            if (i < mInsertColumn)
            {
                --mInsertColumn;
            }
        }
    }
    Cards incoming;
    for (const cards::CardId* card : aCards)
    {
        if (!listed(mSlots, card) && !listed(incoming, card))
        {
            incoming.push_back(card);
        }
    }
    // A pending card that already has a slot stays there, and one absent from the rack is ignored.
    for (const cards::CardId* card : mPending)
    {
        auto found = std::find(incoming.begin(), incoming.end(), card);
        if (found == incoming.end())
        {
            continue;
        }
        incoming.erase(found);
        // A drop beyond the end is set apart by one gap: C and D dropped at column 5 of A B give A
        // B gap C D, because the column then equals the size and D follows directly.
        if (mInsertColumn > static_cast<int>(mSlots.size()))
        {
            mSlots.push_back(nullptr);
            mSlots.push_back(card);
            mInsertColumn = static_cast<int>(mSlots.size());
        }
        else
        {
            mSlots.insert(mSlots.begin() + mInsertColumn, card);
            ++mInsertColumn;
        }
    }
    mPending.clear();
    mInsertColumn = 0;
    mSlots.insert(mSlots.end(), incoming.begin(), incoming.end());
    // A drop into an empty row at column 1 or more has just put a gap before the first card.
    if (!mSlots.empty() && mSlots.front() == nullptr)
    {
        mSlots.erase(mSlots.begin());
    }
    // Going backwards, a run of gaps shrinks to its rightmost one, and a run at the end vanishes
    // because the size is read afresh each time.
    for (int i = static_cast<int>(mSlots.size()) - 1; i >= 0; --i)
    {
        const bool last = i + 1 == static_cast<int>(mSlots.size());
        if (mSlots[static_cast<std::size_t>(i)] == nullptr &&
            (last || mSlots[static_cast<std::size_t>(i + 1)] == nullptr))
        {
            mSlots.erase(mSlots.begin() + i);
        }
    }
}

HandArrangement::Slot FreeArrangement::targetPosition(const Cards& /*aCards*/) const
{
    return {static_cast<int>(mSlots.size()), 0};
}

HandArrangement::Slot FreeArrangement::slotOf(const cards::CardId* aCard) const
{
    const auto found = std::find(mSlots.begin(), mSlots.end(), aCard);
    // Gaps are null slots, so a null card would otherwise be found at the first gap.
    return {found == mSlots.end() || aCard == nullptr ? -1 : static_cast<int>(found - mSlots.begin()), 0};
}

void FreeArrangement::insertAt(const Cards& aCards, int aColumn)
{
    mPending = aCards;
    mInsertColumn = std::max(0, aColumn);
}

bool FreeArrangement::holdsCard(int aIndex) const
{
    return aIndex >= 0 && aIndex < static_cast<int>(mSlots.size()) &&
           mSlots[static_cast<std::size_t>(aIndex)] != nullptr;
}

std::optional<std::vector<HandArrangement::GapChoice>> FreeArrangement::menuButtons() const
{
    std::vector<GapChoice> choices;
    for (int i = 0; i < static_cast<int>(mSlots.size()); ++i)
    {
        choices.push_back({holdsCard(i) ? GapKind::INSERT : GapKind::REMOVE, i, holdsCard(i - 1)});
    }
    return choices;
}

bool FreeArrangement::insertGap(int aIndex)
{
    // Index 0 fails as well, since holdsCard(-1) is false.
    if (!holdsCard(aIndex) || !holdsCard(aIndex - 1))
    {
        return false;
    }
    mSlots.insert(mSlots.begin() + aIndex, nullptr);
    return true;
}

bool FreeArrangement::removeGap(int aIndex)
{
    if (aIndex < 0 || aIndex >= static_cast<int>(mSlots.size()) ||
        mSlots[static_cast<std::size_t>(aIndex)] != nullptr)
    {
        return false;
    }
    mSlots.erase(mSlots.begin() + aIndex);
    return true;
}

std::string FreeArrangement::order() const
{
    std::string text;
    for (const cards::CardId* card : mSlots)
    {
        text += card != nullptr ? card->serialize() : std::string(context::SavedGame::GAP);
    }
    return text;
}

// Uses each held card at most once. With A gap B C, the items B, gap, B, A give B gap A C: the
// second B is no longer in left, and C, which the text lacks, is appended. The old gaps are
// dropped.
void FreeArrangement::setOrder(std::string_view aOrder)
{
    Cards slots;
    Cards left = mSlots;
    for (std::size_t at = 0; at + 2 <= aOrder.size(); at += 2)
    {
        const std::string_view item = aOrder.substr(at, 2);
        if (item == context::SavedGame::GAP)
        {
            slots.push_back(nullptr);
            continue;
        }
        const cards::CardId* card = nullptr;
        try
        {
            card = cards::CardId::deserialize(item);
        }
        catch (const std::invalid_argument&)
        {
            // Not a card code: skipped like a card that is not in the rack.
        }
        // Without the null test, an unreadable item would match a gap in left.
        const auto found = card != nullptr ? std::find(left.begin(), left.end(), card) : left.end();
        if (found != left.end())
        {
            slots.push_back(card);
            left.erase(found);
        }
    }
    for (const cards::CardId* card : left)
    {
        if (card != nullptr)
        {
            slots.push_back(card);
        }
    }
    mSlots = std::move(slots);
}

} // namespace vuzadureza::tavrin::scene
