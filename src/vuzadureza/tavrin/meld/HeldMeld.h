#pragma once

#include "vuzadureza/tavrin/meld/Meld.h"

#include <cstdint>

namespace vuzadureza::tavrin::meld {

// The cards being moved: the row the player drags, or that a move carries from its
// sources to its target. Cards in motion meet the referee where they land, so a
// held meld accepts any cards that some kind takes; it never splits.
class HeldMeld : public Meld
{
public:
    explicit HeldMeld(context::Context& aContext) : Meld(aContext, Splitting::WHOLE), mSerial(++sSerials) {}

    // A number that no other held meld of the run has: what remembers a row in flight keys it
    // by this, since the next row may be made at the same address.
    std::uint64_t serial() const { return mSerial; }

protected:
    bool mayAccept(const Meld& /*aCards*/) override { return true; }

private:
    inline static std::uint64_t sSerials = 0;
    std::uint64_t mSerial;
};

} // namespace vuzadureza::tavrin::meld
