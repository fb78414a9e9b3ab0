#pragma once

#include "vuzadureza/tavrin/meld/Meld.h"

namespace vuzadureza::tavrin::meld {

// The cards being moved: the row the player drags, or that a move carries from its
// sources to its target. Cards in motion meet the referee where they land, so a
// held meld accepts any cards that some kind takes; it never splits.
class HeldMeld : public Meld
{
public:
    explicit HeldMeld(context::Context& aContext) : Meld(aContext, Splitting::WHOLE) {}

protected:
    bool mayAccept(const Meld& /*aCards*/) override { return true; }
};

} // namespace vuzadureza::tavrin::meld
