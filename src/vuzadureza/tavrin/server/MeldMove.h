#pragma once

#include "vuzadureza/tavrin/server/CardRoute.h"
#include "vuzadureza/tavrin/server/Move.h"

namespace vuzadureza::tavrin::server {

class CardFlight;

// A transfer of cards: sources taken in the order given into a held meld, then
// one target that takes the held meld. The computer opponent makes one for each
// step of its plans and for each draw; penalty draws are made of them too. The
// same verbs name the same transfers in the referee's hooks and the card flights.
class MeldMove : public Move, public CardRoute<MeldMove>
{
public:
    // The cards fly face down only into the hand of a seat that is not the human's.
    int facing() const;

    // The hand of aSeat; the context tells whether that is the human's seat.
    MeldMove& toHand(const context::Context& aContext, int aSeat);

    void apply(context::Context& aContext) override;
    void perform(Stage& aStage) override;

    // A card flight running the sources in order, then the target.
    std::shared_ptr<CardFlight> makeAnimation(Stage& aStage) const;

private:
    bool mToHumanHand = false;
};

} // namespace vuzadureza::tavrin::server
