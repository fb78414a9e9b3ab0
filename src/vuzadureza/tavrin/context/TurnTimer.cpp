/*
 * Counts the human's turn down frame by frame and ends it when nothing is left. start sets the
 * time and the running flag, on which update and addBonus depend; update leads to timeUp, which
 * blocks the game and leaves the ending to the dialog's callback.
 */
#include "vuzadureza/tavrin/context/TurnTimer.h"

#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/context/HumanMoves.h"
#include "vuzadureza/tavrin/context/TurnControl.h"

#include <algorithm>

namespace vuzadureza::tavrin::context {

int TurnTimer::shownSeconds(double aRemaining)
{
    // Rounds up to whole seconds, nearly: 5.2 gives 6.19 and shows 6, while 5.0 gives 5.99 and
    // shows 5.
    return static_cast<int>(aRemaining + 0.99);
}

void TurnTimer::start(double aSeconds)
{
    mTotal = aSeconds;
    mRemaining = aSeconds;
    mWarned = false;
    mRunning = true;
    mLive.scene().startTimer(mTotal);
}

void TurnTimer::addBonus()
{
    if (!mRunning)
    {
        return;
    }
    // With a total of 60 a card gives 9 seconds: 20 becomes 29, but 55 stops at 60.
    mRemaining = std::min(mRemaining + BONUS_SHARE * mTotal, mTotal);
    mLive.scene().setTimerTime(mRemaining, mTotal);
}

void TurnTimer::stop()
{
    mRunning = false;
    mLive.scene().stopTimer();
}

void TurnTimer::update(double aElapsed)
{
    if (!mRunning || mLive.blocked() || mLive.scene().paused() || !mLive.host().gameInFront())
    {
        return;
    }
    const int shownBefore = shownSeconds(mRemaining);
    mRemaining -= aElapsed;
    if (mRemaining <= 0)
    {
        mRemaining = 0;
        // Cleared before timeUp, so that later frames return early and the dialog is asked for
        // once.
        mRunning = false;
        timeUp();
        return;
    }
    if (!mWarned && mRemaining < WARNING_SECONDS)
    {
        mWarned = true;
        mLive.host().shine();
    }
    if (shownSeconds(mRemaining) != shownBefore)
    {
        mLive.scene().setTimerTime(mRemaining, mTotal);
    }
}

void TurnTimer::timeUp()
{
    mLive.setBlocked(true);
    mLive.host().resetPointerInput();
    mLive.revertToCurrentStep();
    // Read after the revert, so that it describes the turn as restored.
    const int endState = mLive.turnControl().endState();
    GameContext& live = mLive;
    mDialog.show(endState,
                 [&live, endState]
                 {
                     live.scene().stopTimer();
                     if (endState == TurnControl::IMMEDIATE)
                     {
                         live.turnControl().endTurn();
                     }
                     else if (endState == TurnControl::DRAW_LAST)
                     {
                         live.moves().autoDraw();
                     }
                     else
                     {
                         live.abandonTurn();
                     }
                 });
}

} // namespace vuzadureza::tavrin::context
