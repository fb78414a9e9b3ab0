/*
 * Moves cards between the containers of a position and a held meld, which carries them between the
 * two halves of a transfer. A caller runs take for each source, then put once for the target; both
 * report a refusal as false. If put refuses, the cards are still in the held meld, and giveBack
 * returns them with the help of the sources they were taken by. Cards are matched by pointer
 * throughout.
 */
#include "vuzadureza/tavrin/server/CardTransfer.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/meld/Meld.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/position/SpareSlot.h"
#include "vuzadureza/tavrin/position/Stock.h"
#include "vuzadureza/tavrin/position/TableMeld.h"
#include "vuzadureza/tavrin/position/Tabletop.h"

#include <algorithm>
#include <array>

namespace vuzadureza::tavrin::server {

namespace {

// Tested before a seat number is used to pick a hand; the bound has to agree with Position::SEATS.
bool isSeat(int aSeat)
{
    return aSeat >= 0 && aSeat < 4;
}

bool isSlot(int aSlot)
{
    return aSlot == 0 || aSlot == 1;
}

// A card in no hand, spare slot or table meld and not in the stock: one that may
// be carried without being taken, since no container holds it twice.
bool liesNowhere(const position::Position& aPosition, const cards::CardId* aCard)
{
    for (int seat = 0; seat < position::Position::SEATS; ++seat)
    {
        if (aPosition.hand(seat).contains(aCard))
        {
            return false;
        }
    }
    for (int slot = 0; slot < position::Position::SPARES; ++slot)
    {
        if (aPosition.spare(slot).card() == aCard)
        {
            return false;
        }
    }
    const auto& stock = aPosition.stock().cards();
    return std::find(stock.begin(), stock.end(), aCard) == stock.end() &&
           aPosition.tabletop().meldOf(aCard) == nullptr;
}

} // namespace

// Each case tests the seat, slot or card first and touches the container only if that holds. False
// means that this source gave nothing; cards from earlier sources stay in aHeld.
bool CardTransfer::take(position::Position& aPosition, meld::Meld& aHeld, const CardSource& aSource)
{
    switch (aSource.kind)
    {
    case CardSource::Kind::STOCK:
        return aSource.card != nullptr && aPosition.stock().takeInto(aSource.card, aHeld);
    case CardSource::Kind::HAND:
        return isSeat(aSource.place) && aPosition.hand(aSource.place).takeInto(aSource.card, aHeld);
    case CardSource::Kind::SPARE:
        // The slot alone decides which card is taken; the card named in the source is not looked
        // at.
        return isSlot(aSource.place) && aPosition.spare(aSource.place).takeInto(aHeld);
    case CardSource::Kind::TABLE:
        if (position::TableMeld* meld = aPosition.tabletop().meldOf(aSource.card))
        {
            return meld->moveCardInto(aSource.card, aHeld);
        }
        return false;
    case CardSource::Kind::TRADED:
        // The trade has already removed this card from its hand, so there is no container to take
        // it from. The search keeps a card that still lies somewhere from being in two places at
        // once.
        return aSource.card != nullptr && liesNowhere(aPosition, aSource.card) && aHeld.addCard(aSource.card);
    case CardSource::Kind::WHOLE_MELD:
        if (position::TableMeld* meld = aPosition.tabletop().meldOf(aSource.card))
        {
            // Naming one card brings its whole meld, so aHeld can gain cards that no source names;
            // giveBack allows for that.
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
        // The result of lay is not used, so this test alone decides success and keeps an empty
        // meld off the table.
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
    // Clearing in one place empties aHeld after each successful put. On a refusal it is left alone
    // for giveBack.
    if (done)
    {
        aHeld.clear();
    }
    return done;
}

// Works in two passes: cards with a hand, spare slot or stock to return to go there at once, and
// the rest gather in onTable to be laid afterwards. Say A came from the table, B from seat 2's
// hand, and C by whole meld together with D. B returns to seat 2, while A, C and D are gathered, D
// because no source names it.
void CardTransfer::giveBack(position::Position& aPosition, meld::Meld& aHeld, std::span<const CardSource> aSources)
{
    meld::CardRow onTable;
    for (const cards::CardId* card : aHeld.cards())
    {
        const auto source = std::find_if(aSources.begin(), aSources.end(),
                                         [card](const CardSource& aSource) { return aSource.card == card; });
        const std::array<const cards::CardId*, 1> one{card};
        if (source == aSources.end())
        {
            // A card of a whole meld that another card of it named.
            onTable.push_back(card);
            continue;
        }
        switch (source->kind)
        {
        case CardSource::Kind::STOCK:
            // The card joins the end of the stock, whatever place it was taken from.
            aPosition.stock().cards().push_back(card);
            break;
        case CardSource::Kind::HAND:
        case CardSource::Kind::TRADED:
            if (isSeat(source->place))
            {
                aPosition.addCards(source->place, one);
            }
            else
            {
                onTable.push_back(card);
            }
            break;
        case CardSource::Kind::SPARE:
            // A slot that has been filled meanwhile is not overwritten; the card goes to the table
            // group instead.
            if (isSlot(source->place) && aPosition.spare(source->place).isEmpty())
            {
                aPosition.spare(source->place).setCard(card);
            }
            else
            {
                onTable.push_back(card);
            }
            break;
        case CardSource::Kind::TABLE:
        case CardSource::Kind::WHOLE_MELD:
            onTable.push_back(card);
            break;
        }
    }
    // Emptied only after the loop, which walks its cards, and before the gathered ones are laid,
    // so that none is both held and on the table.
    aHeld.clear();
    // The table's cards lie down again as one meld where they go together; any other goes to
    // the hand of the seat whose move it was.
    meld::HeldMeld laid(aPosition.context());
    // A negative turn seat would not do as a hand index, so seat 0 stands in for it.
    const int mover = std::max(0, aPosition.context().turnSeat());
    for (const cards::CardId* card : onTable)
    {
        // Cards are tried in held order, each against those already accepted. They form one new
        // meld even if they came from several, and do not rejoin the melds they left.
        if (!laid.addCard(card))
        {
            const std::array<const cards::CardId*, 1> one{card};
            aPosition.addCards(mover, one);
        }
    }
    if (!laid.isEmpty())
    {
        aPosition.tabletop().lay(laid);
    }
}

} // namespace vuzadureza::tavrin::server
