/*
 * Plays the penalty out as a sequence that grows while it runs: the queued step reads the game
 * type, and each pass of drawNext adds a draw animation and then a call to itself. The number of
 * draws left is kept in the move, which the steps share and keep alive. The seat is checked before
 * anything is queued.
 */
#include "vuzadureza/tavrin/server/PenaltyMove.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/server/CardFlight.h"
#include "vuzadureza/tavrin/server/MeldMove.h"
#include "vuzadureza/tavrin/server/Stage.h"
#include "vuzadureza/tavrin/util/action/CallAction.h"
#include "vuzadureza/tavrin/util/action/SequenceAction.h"

namespace vuzadureza::tavrin::server {

using util::action::CallAction;
using util::action::SequenceAction;

void PenaltyMove::perform(Stage& aStage)
{
    if (!aStage.live.isHumanSeat(mSeat))
    {
        return;
    }
    // The queued steps keep the move alive until the penalty is over.
    auto self = std::static_pointer_cast<PenaltyMove>(shared_from_this());
    Stage* stage = &aStage;
    queue(aStage, std::make_shared<SequenceAction>(
                      [self, stage](SequenceAction& aSequence)
                      {
                          context::Context& live = stage->live;
                          // With a pdraw of 3, drawNext runs four times: three passes leave 2, 1
                          // and 0 draws, and the fourth finishes the turn.
                          self->mDrawsLeft = live.gameType().pdraw();
                          if (self->mDrawsLeft > 0)
                          {
                              live.setTurn(-1);
                              self->drawNext(*stage, aSequence);
                              return;
                          }
                          live.position().hand(self->mSeat).addSkips(live.gameType().pskip());
                          live.submitTurn(live);
                      }));
}

void PenaltyMove::drawNext(Stage& aStage, SequenceAction& aSequence)
{
    context::Context& live = aStage.live;
    if (mDrawsLeft <= 0)
    {
        live.turnControl().finishNow();
        return;
    }
    --mDrawsLeft;
    // The top card is looked up anew in each pass, and the next pass is added behind this draw's
    // animation, so it comes after that animation in the sequence.
    if (const cards::CardId* card = live.position().stock().top())
    {
        MeldMove draw;
        draw.fromStock(card).toHand(live, mSeat);
        aSequence.add(draw.makeAnimation(aStage));
    }
    auto self = std::static_pointer_cast<PenaltyMove>(shared_from_this());
    Stage* stage = &aStage;
    aSequence.add(
        std::make_shared<CallAction>([self, stage, &aSequence] { self->drawNext(*stage, aSequence); }));
}

} // namespace vuzadureza::tavrin::server
