#include "vuzadureza/tavrin/position/TableMeld.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/meld/SetMeldType.h"
#include "vuzadureza/tavrin/position/CardCodes.h"
#include "vuzadureza/tavrin/position/ReadError.h"
#include "vuzadureza/tavrin/position/Tabletop.h"

#include <algorithm>
#include <stdexcept>

namespace vuzadureza::tavrin::position {

using cards::CardId;
using meld::CardRow;
using meld::Splitting;

namespace {

bool marksSet(std::string_view aText)
{
    return !aText.empty() && aText.front() == TableMeld::SET_MARK;
}

} // namespace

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
    std::string text = CardId::serializeAll(span());
    // A set of two natural cards or more reads back as a set. With fewer, its cards
    // alone may fit a run, which reading tries first, so the text says it is a set.
    const auto naturals =
        std::count_if(row().begin(), row().end(), [](const CardId* aCard) { return !aCard->isJoker(); });
    if (type().kind() == meld::MeldKind::SET && naturals < 2)
    {
        text.insert(text.begin(), SET_MARK);
    }
    return text;
}

std::unique_ptr<TableMeld> TableMeld::deserialize(Tabletop& aTabletop, std::string_view aText)
{
    const auto cards = cardsOf(aText);
    std::unique_ptr<TableMeld> meld;
    try
    {
        meld = std::make_unique<TableMeld>(aTabletop, CardRow(cards.begin(), cards.end()));
    }
    catch (const std::invalid_argument&)
    {
        throw ReadError("no meld kind takes the table row \"" + std::string(aText) + "\"");
    }
    if (marksSet(aText))
    {
        if (!meld::SetMeldType::matches(*meld))
        {
            throw ReadError("the table row \"" + std::string(aText) + "\" is marked as a set but is none");
        }
        // The set takes its value from its natural card. It stays a set while the
        // referee binds its jokers, as at the turn start it was saved at; with free
        // jokers it gives way to the kind they allow, as it would have in play.
        meld->setType(std::make_unique<meld::SetMeldType>(*meld));
    }
    return meld;
}

std::vector<const CardId*> TableMeld::cardsOf(std::string_view aText)
{
    return CardCodes::decode(marksSet(aText) ? aText.substr(1) : aText, "melds");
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
