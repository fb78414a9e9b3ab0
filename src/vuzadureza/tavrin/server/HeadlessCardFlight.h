#pragma once

#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/server/CardFlight.h"

namespace vuzadureza::tavrin::context {
class Context;
}

namespace vuzadureza::tavrin::server {

// A card flight without a display: it takes its cards from the live position
// when it starts and puts them down at its next update, so tests and tools run
// the moves through the same queues, in the same order, as the game on screen.
class HeadlessCardFlight final : public CardFlight
{
public:
    HeadlessCardFlight(context::Context& aLive, int aFacing);

    // The cards in the air, between pick-up and put-down.
    const meld::HeldMeld& held() const { return mHeld; }

protected:
    void onStart() override;

private:
    context::Context& mLive;
    meld::HeldMeld mHeld;
};

// Makes headless flights on the live context.
class HeadlessCardFlights final : public CardFlights
{
public:
    explicit HeadlessCardFlights(context::Context& aLive) : mLive(aLive) {}

    std::shared_ptr<CardFlight> make(int aFacing) override;

private:
    context::Context& mLive;
};

} // namespace vuzadureza::tavrin::server
