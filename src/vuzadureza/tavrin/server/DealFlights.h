#pragma once

#include "vuzadureza/tavrin/util/action/JoinAction.h"
#include "vuzadureza/tavrin/util/action/SequenceAction.h"

#include <functional>
#include <memory>

namespace vuzadureza::tavrin::context {
class Context;
}
namespace vuzadureza::tavrin::meld {
class HeldMeld;
}

namespace vuzadureza::tavrin::server {

class CardFlight;
struct Stage;

// What the deal and the spare refill share: the model's transfer of the top
// card, and the animation of cards leaving the stock one per frame side by side.
struct DealFlights
{
    // Takes the top card of the stock into the held meld and lets aPut place
    // it; false when the stock is empty.
    static bool dealTop(context::Context& aContext, meld::HeldMeld& aHeld,
                        const std::function<void(meld::HeldMeld&)>& aPut);

    // A sequence that, when it starts, gives the live turn to no seat and lets
    // aFill add the flights; a join ends it when every flight has landed.
    static std::shared_ptr<util::action::SequenceAction>
    dealing(Stage& aStage,
            std::function<void(util::action::SequenceAction&, util::action::JoinAction&)> aFill);

    // One flight after the deal's pause, spawned beside the queue and joined.
    static void spawn(Stage& aStage, util::action::SequenceAction& aSequence, util::action::JoinAction& aJoin,
                      std::shared_ptr<CardFlight> aFlight);
};

} // namespace vuzadureza::tavrin::server
