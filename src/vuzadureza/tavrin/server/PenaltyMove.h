#pragma once

#include "vuzadureza/tavrin/server/Move.h"
#include "vuzadureza/tavrin/util/action/SequenceAction.h"

namespace vuzadureza::tavrin::server {

// The penalty of a turn the human gave up: the game type's pdraw cards drawn
// into the human's hand, one after another, and then the end of the turn; or,
// with a skip penalty, pskip turns to skip and the turn handed in at once. An
// empty stock gives no card but still uses up the draw. Shown only for the human
// seat; for any other seat it does nothing.
class PenaltyMove final : public Move
{
public:
    explicit PenaltyMove(int aSeat) : mSeat(aSeat) {}

    int seat() const { return mSeat; }
    int drawsLeft() const { return mDrawsLeft; }

    void perform(Stage& aStage) override;

private:
    // Draws the next penalty card, or ends the turn when no draw is left.
    void drawNext(Stage& aStage, util::action::SequenceAction& aSequence);

    int mSeat;
    int mDrawsLeft = 0;
};

} // namespace vuzadureza::tavrin::server
