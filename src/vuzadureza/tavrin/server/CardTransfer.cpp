#include "vuzadureza/tavrin/server/CardTransfer.h"

#include "vuzadureza/tavrin/meld/Meld.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/position/TableMeld.h"
#include "vuzadureza/tavrin/position/Tabletop.h"

namespace vuzadureza::tavrin::server {

namespace {

bool isSeat(int aSeat)
{
    return aSeat >= 0 && aSeat < 4;
}

bool isSlot(int aSlot)
{
    return aSlot == 0 || aSlot == 1;
}

} // namespace

bool CardTransfer::take(position::Position& aPosition, meld::Meld& aHeld, const CardSource& aSource)
{
    switch (aSource.kind)
    {
    case CardSource::Kind::STOCK:
        return aSource.card != nullptr && aPosition.stock().takeInto(aSource.card, aHeld);
    case CardSource::Kind::HAND:
        return isSeat(aSource.place) && aPosition.hand(aSource.place).takeInto(aSource.card, aHeld);
    case CardSource::Kind::SPARE:
        return isSlot(aSource.place) && aPosition.spare(aSource.place).takeInto(aHeld);
    case CardSource::Kind::TABLE:
        if (position::TableMeld* meld = aPosition.tabletop().meldOf(aSource.card))
        {
            return meld->moveCardInto(aSource.card, aHeld);
        }
        return false;
    case CardSource::Kind::WHOLE_MELD:
        if (position::TableMeld* meld = aPosition.tabletop().meldOf(aSource.card))
        {
            return aPosition.tabletop().takeInto(meld->id(), aHeld);
        }
        return false;
    }
    return false;
}

bool CardTransfer::put(position::Position& aPosition, meld::Meld& aHeld, const CardTarget& aTarget)
{
    bool done = false;
    switch (aTarget.kind)
    {
    case CardTarget::Kind::NONE:
        return false;
    case CardTarget::Kind::HAND:
        done = isSeat(aTarget.place) && aPosition.hand(aTarget.place).putBack(aHeld);
        break;
    case CardTarget::Kind::SPARE:
        done = isSlot(aTarget.place) && aPosition.spare(aTarget.place).putBack(aHeld);
        break;
    case CardTarget::Kind::TABLE:
        if (!aHeld.isEmpty())
        {
            aPosition.tabletop().lay(aHeld);
            done = true;
        }
        break;
    case CardTarget::Kind::MELD:
        if (position::TableMeld* meld = aPosition.tabletop().meldOf(aTarget.card))
        {
            done = meld->addMeld(aHeld, aTarget.insertAt);
        }
        break;
    }
    if (done)
    {
        aHeld.clear();
    }
    return done;
}

} // namespace vuzadureza::tavrin::server
