#pragma once

#include "vuzadureza/tavrin/meld/Meld.h"

namespace vuzadureza::tavrin::meld {

// A meld of a given row of cards that never splits: a one-card probe, or a piece
// cut off a meld before it is laid on the table.
class SimpleMeld : public Meld
{
public:
    SimpleMeld(context::Context& aContext, CardRow aCards) : Meld(aContext, Splitting::WHOLE, std::move(aCards)) {}
    SimpleMeld(context::Context& aContext, cards::CardSpan aCards)
        : Meld(aContext, Splitting::WHOLE, CardRow(aCards.begin(), aCards.end()))
    {
    }
};

} // namespace vuzadureza::tavrin::meld
