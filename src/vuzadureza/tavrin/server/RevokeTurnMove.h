#pragma once

#include "vuzadureza/tavrin/server/Move.h"
#include "vuzadureza/tavrin/util/action/SequenceAction.h"

namespace vuzadureza::tavrin::server {

// The human gives the turn up: with input blocked, the live context steps back
// through the undo history one step every Timing::DROP_PAUSE seconds to the
// turn's first state, then the live position goes to the server and the penalty
// follows (PenaltyMove). Shown only for the human seat; for any other seat, or on a
// live context that keeps no history, it goes straight to the penalty or does nothing.
class RevokeTurnMove final : public Move
{
public:
    explicit RevokeTurnMove(int aSeat) : mSeat(aSeat) {}

    int seat() const { return mSeat; }

    void perform(Stage& aStage) override;

private:
    // Undoes one step and queues the next, or hands over and sends the penalty.
    void stepBack(Stage& aStage, util::action::SequenceAction& aSequence);

    int mSeat;
};

} // namespace vuzadureza::tavrin::server
