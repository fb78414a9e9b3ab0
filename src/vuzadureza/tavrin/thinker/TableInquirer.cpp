/*
 * Reads the table and the spare slots of a context's position into a card pool and four anchor
 * maps. The add methods fill the pool, each with its own kind of source, while collectAnchors()
 * has the melds report back through the offer methods. Nothing is cleared between calls, so the
 * contents add up over the life of the object.
 */
#include "vuzadureza/tavrin/thinker/TableInquirer.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/position/TableMeld.h"
#include "vuzadureza/tavrin/rummi/GameType.h"

namespace vuzadureza::tavrin::thinker {

// The moved set is held by reference: it has to outlive this object, and later changes to it are
// seen here.
TableInquirer::TableInquirer(context::Context& aContext, const meld::CardSet& aMoved)
    : mContext(aContext), mMoved(aMoved), mAcesBoth(aContext.gameType().acesBoth())
{
}

// A single shift by 13 is enough for the neighbours of a valid value: 0 becomes 13 and 14 becomes
// 1.
int TableInquirer::wrap(int aValue) const
{
    if (!mAcesBoth)
    {
        return aValue;
    }
    if (aValue < 1)
    {
        return aValue + 13;
    }
    if (aValue > 13)
    {
        return aValue - 13;
    }
    return aValue;
}

void TableInquirer::addTableSpares()
{
    const position::Tabletop& table = mContext.position().tabletop();
    for (std::size_t i = 0; i < table.size(); ++i)
    {
        const position::TableMeld& meld = table.meldAt(i);
        meld::CardSet takeable;
        meld.collectTakeable(takeable, meld::Takeable::KEEP_COMPLETE);
        for (const cards::CardId* card : takeable)
        {
            // Only the moved card itself is left out here; addBreaking() passes over its whole
            // meld.
            if (!mMoved.contains(card))
            {
                mPool.addTableSpare(card, meld.first());
            }
        }
    }
}

void TableInquirer::addSpareSlots()
{
    const position::Position& position = mContext.position();
    for (int slot = 0; slot < position::Position::SPARES; ++slot)
    {
        // The moved set is not consulted, so a card the plan has put on a slot can be offered
        // again from there.
        mPool.addSpare(position.spare(slot).card(), slot);
    }
}

void TableInquirer::addBreaking()
{
    const position::Tabletop& table = mContext.position().tabletop();
    for (std::size_t i = 0; i < table.size(); ++i)
    {
        const position::TableMeld& meld = table.meldAt(i);
        if (mMoved.containsAny(meld.row()))
        {
            continue;
        }
        meld::CardSet takeable;
        meld.collectTakeable(takeable, meld::Takeable::ALLOW_INCOMPLETE);
        for (const cards::CardId* card : takeable)
        {
            mPool.addBreaking(card, meld.first());
        }
    }
}

void TableInquirer::collectAnchors()
{
    const position::Tabletop& table = mContext.position().tabletop();
    for (std::size_t i = 0; i < table.size(); ++i)
    {
        const position::TableMeld& meld = table.meldAt(i);
        if (meld.size() >= 3)
        {
            // The meld calls the offer methods below on this object, which fill the anchor maps.
            // Melds of fewer than three cards are not asked.
            meld.inquire(*this);
        }
    }
}

void TableInquirer::offerBelow(int aSuit, int aValue, const cards::CardId* aTag, double aPosition, int aCount)
{
    mBelow.add(aSuit, aValue, {aTag, aPosition, aCount});
}

void TableInquirer::offerAbove(int aSuit, int aValue, const cards::CardId* aTag, double aPosition, int aCount)
{
    mAbove.add(aSuit, aValue, {aTag, aPosition, aCount});
}

void TableInquirer::offerInsert(int aSuit, int aValue, const cards::CardId* aTag, double aPosition)
{
    // An insert offer carries no count of its own, so 1 is stored, as for a joker swap.
    mInsert.add(aSuit, aValue, {aTag, aPosition, 1});
}

void TableInquirer::offerJokerSwap(int aSuit, int aValue, const cards::CardId* aTag, double aPosition)
{
    mJokerSwap.add(aSuit, aValue, {aTag, aPosition, 1});
}

} // namespace vuzadureza::tavrin::thinker
