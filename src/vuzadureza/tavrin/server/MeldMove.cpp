/*
 * Plays one list of sources and one target in two ways. On the mover's context the cards change
 * place at once through a held meld; for the display the same route is translated into a card
 * flight and queued on the scene, so the position is not touched while the move is being
 * performed.
 */
#include "vuzadureza/tavrin/server/MeldMove.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/server/CardFlight.h"
#include "vuzadureza/tavrin/server/Stage.h"

namespace vuzadureza::tavrin::server {

int MeldMove::facing() const
{
    // The flag starts false, so a hand target flies face down unless toHand with a context found
    // the human's seat; spare, table and meld targets fly face up.
    return target().kind == CardTarget::Kind::HAND && !mToHumanHand ? CardFlight::FACE_DOWN : CardFlight::FACE_UP;
}

MeldMove& MeldMove::toHand(const context::Context& aContext, int aSeat)
{
    // The answer is kept now because facing() has no context to ask later.
    mToHumanHand = aContext.isHumanSeat(aSeat);
    return CardRoute::toHand(aSeat);
}

void MeldMove::apply(context::Context& aContext)
{
    meld::HeldMeld held(aContext);
    // All sources are taken before the one put, so their order decides the order in which cards
    // enter the held meld.
    for (const CardSource& source : sources())
    {
        CardTransfer::take(aContext.position(), held, source);
    }
    CardTransfer::put(aContext.position(), held, target());
}

void MeldMove::perform(Stage& aStage)
{
    queue(aStage, makeAnimation(aStage));
}

std::shared_ptr<CardFlight> MeldMove::makeAnimation(Stage& aStage) const
{
    auto flight = aStage.flights.make(facing());
    // Each source kind maps to its flight verb, and the loop keeps the order that apply uses. Only
    // cards from the stock and flights to the spare ask for draw speed.
    for (const CardSource& source : sources())
    {
        switch (source.kind)
        {
        case CardSource::Kind::STOCK:
            flight->fromStock(source.card).useDrawSpeed();
            break;
        case CardSource::Kind::HAND:
            flight->fromHand(source.card, source.place);
            break;
        case CardSource::Kind::SPARE:
            flight->fromSpare(source.card, source.place);
            break;
        case CardSource::Kind::TABLE:
            flight->fromTable(source.card);
            break;
        case CardSource::Kind::WHOLE_MELD:
            flight->wholeMeld(source.card);
            break;
        case CardSource::Kind::TRADED:
            flight->fromTrade(source.card, source.place);
            break;
        }
    }
    switch (target().kind)
    {
    // Without a target the flight gets its sources but no place to land.
    case CardTarget::Kind::NONE:
        break;
    case CardTarget::Kind::HAND:
        flight->toHand(target().place);
        break;
    case CardTarget::Kind::SPARE:
        flight->toSpare(target().place).useDrawSpeed();
        break;
    case CardTarget::Kind::TABLE:
        flight->toTable();
        break;
    case CardTarget::Kind::MELD:
        flight->toMeld(target().card, target().insertAt);
        break;
    }
    return flight;
}

} // namespace vuzadureza::tavrin::server
