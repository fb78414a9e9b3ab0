#include "vuzadureza/tavrin/position/TableMeld.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/position/CardCodes.h"
#include "vuzadureza/tavrin/position/ReadError.h"
#include "vuzadureza/tavrin/position/Tabletop.h"

#include <algorithm>
#include <stdexcept>

namespace vuzadureza::tavrin::position {

using cards::CardId;
using meld::CardRow;
using meld::Splitting;

TableMeld::TableMeld(Tabletop& aTabletop, CardRow aCards)
    : Meld(aTabletop.context(), Splitting::SPLITS, std::move(aCards)), mTabletop(aTabletop), mId(aTabletop.nextId())
{
}

TableMeld::TableMeld(Tabletop& aTabletop, const Meld& aMeld)
    : Meld(aTabletop.context(), Splitting::SPLITS, aMeld), mTabletop(aTabletop), mId(aTabletop.nextId())
{
}

TableMeld::TableMeld(Tabletop& aTabletop, const TableMeld& aOther)
    : Meld(aTabletop.context(), Splitting::SPLITS, aOther), mTabletop(aTabletop), mId(aOther.mId)
{
}

bool TableMeld::canRemoveAt(int aIndex)
{
    if (aIndex < 0 || aIndex >= size())
    {
        return false;
    }
    const CardId* const picked[] = {cardAt(aIndex)};
    return context().turnControl().mayPickFromTable(picked) && Meld::canRemoveAt(aIndex);
}

bool TableMeld::removeAt(int aIndex)
{
    if (!Meld::removeAt(aIndex))
    {
        return false;
    }
    if (isEmpty())
    {
        // The tabletop keeps this meld alive until its next removal, so the caller
        // may still read it.
        mTabletop.remove(mId);
    }
    return true;
}

bool TableMeld::takeInto(int aIndex, meld::Meld& aMeld)
{
    if (aIndex < 0 || aIndex >= size())
    {
        return false;
    }
    context::Context& context = this->context();
    const CardId* card = cardAt(aIndex);
    const CardId* const picked[] = {card};
    if (dynamic_cast<meld::HeldMeld*>(&aMeld) != nullptr &&
        !context.turnControl().mayCombine(picked, aMeld.span(), context::CombineCheck::JOKER_RULES_ONLY))
    {
        return false;
    }
    if (!canRemoveAt(aIndex) || !aMeld.canAddCard(card))
    {
        return false;
    }
    removeAt(aIndex);
    aMeld.addCard(card);
    context.turnControl().fromTable();
    return true;
}

bool TableMeld::moveCardInto(const CardId* aCard, meld::Meld& aMeld)
{
    const auto it = std::find(row().begin(), row().end(), aCard);
    return it != row().end() && takeInto(static_cast<int>(it - row().begin()), aMeld);
}

std::string TableMeld::serialize() const
{
    return CardId::serializeAll(span());
}

std::unique_ptr<TableMeld> TableMeld::deserialize(Tabletop& aTabletop, std::string_view aText)
{
    const auto cards = CardCodes::decode(aText, "melds");
    try
    {
        return std::make_unique<TableMeld>(aTabletop, CardRow(cards.begin(), cards.end()));
    }
    catch (const std::invalid_argument&)
    {
        throw ReadError("no meld kind takes the table row \"" + std::string(aText) + "\"");
    }
}

void TableMeld::onAdded()
{
    context().turnControl().toTable();
}

meld::Meld* TableMeld::splitOff(CardRow aCards)
{
    return &mTabletop.layRow(std::move(aCards));
}

} // namespace vuzadureza::tavrin::position
