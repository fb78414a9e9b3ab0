#pragma once

#include "vuzadureza/tavrin/server/CardTransfer.h"

#include <vector>

namespace vuzadureza::tavrin::server {

// The sources and the one target of a card transfer, named with the verbs that
// the moves and the card flights share. Sources run in the order given; a later
// target replaces an earlier one. Each verb returns the derived object, so that
// calls can be chained.
template <typename Self>
class CardRoute
{
public:
    const std::vector<CardSource>& sources() const { return mSources; }
    const CardTarget& target() const { return mTarget; }

    Self& fromStock(const cards::CardId* aCard) { return addSource({CardSource::Kind::STOCK, aCard, 0}); }
    Self& fromHand(const cards::CardId* aCard, int aSeat) { return addSource({CardSource::Kind::HAND, aCard, aSeat}); }
    // The card names the flight's card; the model takes the slot's card.
    Self& fromSpare(const cards::CardId* aCard, int aSlot)
    {
        return addSource({CardSource::Kind::SPARE, aCard, aSlot});
    }
    Self& fromTable(const cards::CardId* aCard) { return addSource({CardSource::Kind::TABLE, aCard, 0}); }
    // The table meld holding the card, taken whole.
    Self& wholeMeld(const cards::CardId* aCard) { return addSource({CardSource::Kind::WHOLE_MELD, aCard, 0}); }

    // The card a trade took out of that seat's hand, carried from there without
    // being taken again.
    Self& fromTrade(const cards::CardId* aCard, int aSeat)
    {
        return addSource({CardSource::Kind::TRADED, aCard, aSeat});
    }

    Self& toHand(int aSeat) { return setTarget({CardTarget::Kind::HAND, nullptr, aSeat, 0}); }
    Self& toSpare(int aSlot) { return setTarget({CardTarget::Kind::SPARE, nullptr, aSlot, 0}); }
    Self& toTable() { return setTarget({CardTarget::Kind::TABLE, nullptr, 0, 0}); }
    // The table meld holding aCard takes the cards at the insert position.
    Self& toMeld(const cards::CardId* aCard, double aInsertAt)
    {
        return setTarget({CardTarget::Kind::MELD, aCard, 0, aInsertAt});
    }

protected:
    Self& addSource(const CardSource& aSource)
    {
        mSources.push_back(aSource);
        return static_cast<Self&>(*this);
    }
    Self& setTarget(const CardTarget& aTarget)
    {
        mTarget = aTarget;
        return static_cast<Self&>(*this);
    }

private:
    std::vector<CardSource> mSources;
    CardTarget mTarget;
};

} // namespace vuzadureza::tavrin::server
