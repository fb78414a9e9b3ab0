/*
 * Runs the turn sequence on one position. setTurn picks between an idle turn, the end of the game,
 * a skipped turn and a played one; submitTurn passes a finished turn to the current TurnEngine,
 * and endGame passes it the result. Steps that a subclass extends go through virtual calls, so
 * setTurn, setSession and endGame also reach the overrides of the live context. Each change of
 * turn or running state installs a new referee through setTurnControl.
 */
#include "vuzadureza/tavrin/context/Context.h"

#include "vuzadureza/tavrin/context/IdleTurnControl.h"
#include "vuzadureza/tavrin/context/PlayerTurnControl.h"
#include "vuzadureza/tavrin/context/Session.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/context/TurnEngine.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/rummi/GameType.h"

#include <stdexcept>
#include <string>

namespace vuzadureza::tavrin::context {

// Members are initialised in declaration order, so here and in the copy constructor the referee is
// made while mPosition is still null; making one must not touch position() of the new context.
Context::Context()
    : mGameType(std::make_shared<const rummi::GameType>()),
      mTurnControl(std::make_unique<TurnControl>(*this)),
      mPosition(std::make_unique<position::Position>(*this))
{
}

Context::Context(const Context& aOther)
    : mSession(aOther.mSession),
      mGameType(aOther.mGameType),
      mRunning(aOther.mRunning),
      mTurnSeat(aOther.mTurnSeat),
      mLastTurnSeat(aOther.mLastTurnSeat),
      mTurnControl(aOther.turnControl().copyFor(*this)),
      mPosition(aOther.copyPosition(*this))
{
}

Context::~Context() = default;

void Context::setGameType(std::shared_ptr<const rummi::GameType> aGameRules)
{
    if (!aGameRules)
    {
        throw std::invalid_argument("a context needs a game type");
    }
    mGameType = std::move(aGameRules);
}

void Context::setTurnControl(std::unique_ptr<TurnControl> aTurnControl)
{
    // The new referee is in place before the older retired one is destroyed; the one just replaced
    // moves to mRetiredControl, so code still running inside it stays valid.
    mRetiredControl = std::exchange(mTurnControl, std::move(aTurnControl));
}

void Context::setPosition(std::unique_ptr<position::Position> aPosition)
{
    if (!aPosition)
    {
        throw std::invalid_argument("a context needs a position");
    }
    if (&aPosition->context() != this)
    {
        // A position keeps a reference to its context, so one bound elsewhere is rebuilt on this
        // context instead of being adopted.
        aPosition = std::make_unique<position::Position>(*this, *aPosition);
    }
    mPosition = std::move(aPosition);
}

void Context::setPosition(const position::Position& aPosition)
{
    if (&aPosition == mPosition.get())
    {
        return;
    }
    setPosition(std::make_unique<position::Position>(*this, aPosition));
}

std::unique_ptr<position::Position> Context::copyPosition(Context& aContext) const
{
    return std::make_unique<position::Position>(aContext, *mPosition);
}

void Context::setSession(std::shared_ptr<Session> aSession)
{
    if (!aSession && !mSession)
    {
        return;
    }
    // Stops the game while the old session is still set, so PLAYING and TURN fire before the
    // exchange and SESSION after it.
    setRunning(false);
    mSession = std::move(aSession);
    setTurnControl(std::make_unique<TurnControl>(*this));
    notify(SESSION);
}

Session& Context::session() const
{
    return mSession ? *mSession : Session::defaultSession();
}

int Context::turnSeat() const
{
    return isRunning() ? mTurnSeat : -1;
}

int Context::lastTurnSeat() const
{
    return isRunning() ? mLastTurnSeat : -1;
}

void Context::setRunning(bool aGameRunning)
{
    mRunning = aGameRunning;
    setTurnControl(std::make_unique<TurnControl>(*this));
    mTurnSeat = -1;
    mLastTurnSeat = -1;
    notify(PLAYING);
    notify(TURN);
}

bool Context::isRunning() const
{
    // The running flag alone is not enough: without a session the game counts as stopped and both
    // seat queries answer -1.
    return hasSession() && mRunning;
}

bool Context::isHumanSeat(int aSeat) const
{
    return hasSession() && mSession->humanSeat() == aSeat;
}

void Context::setTurn(int aTurnSeat)
{
    if (aTurnSeat >= position::Position::SEATS)
    {
        throw std::invalid_argument("no seat " + std::to_string(aTurnSeat));
    }
    mTurnSeat = aTurnSeat;
    // A turn to nobody keeps the last seat: after setTurn(2) and setTurn(-1), mTurnSeat is -1 and
    // mLastTurnSeat is still 2.
    if (aTurnSeat >= 0)
    {
        mLastTurnSeat = aTurnSeat;
    }
    mSkipped = false;

    if (aTurnSeat < 0)
    {
        setTurnControl(std::make_unique<IdleTurnControl>(*this));
    }
    else if (aTurnSeat == mPosition->finalRoundSeat())
    {
        // The round after the stock ran out came back to its first seat with nobody
        // having laid own cards: the game ends before that seat plays again.
        endGame();
    }
    else
    {
        // This comes after the final-round comparison, so a turn that marks its own seat here is
        // not ended by that mark.
        if (mPosition->stock().isEmpty())
        {
            mPosition->setFinalRoundSeat(aTurnSeat);
        }
        if (mPosition->hand(aTurnSeat).consumeSkip())
        {
            // Set before the turn is handed in, so that submitTurn and whatever it triggers
            // already see a skipped turn.
            mSkipped = true;
            submitTurn(*this);
        }
        else
        {
            setTurnControl(std::make_unique<PlayerTurnControl>(*this, aTurnSeat));
            mTurnControl->start();
        }
    }
    notify(TURN);
}

void Context::submitTurn(Context& aContext)
{
    if (!mRunning)
    {
        return;
    }
    if (TurnEngine* engine = TurnEngine::current())
    {
        engine->endTurn(aContext.position());
    }
    setTurnControl(std::make_unique<TurnControl>(*this));
}

void Context::restore(const position::Position& aPosition, const TurnControl& aTurnControl)
{
    setPosition(aPosition);
    setTurnControl(aTurnControl.copyFor(*this));
}

void Context::prepareTurnEnd()
{
    onTurnEnding();
    // The referee must still be the one of the ending turn, since it knows whether own cards were
    // laid.
    if (mTurnControl->hasLaid())
    {
        mPosition->setFinalRoundSeat(position::Position::NO_SEAT);
    }
}

bool Context::checkWin()
{
    const int seat = turnSeat();
    if (seat >= 0 && mPosition->hand(seat).isEmpty())
    {
        endGame();
        return true;
    }
    return false;
}

void Context::endGame()
{
    TurnEngine::HandPoints handPoints;
    for (const int seat : session().seats())
    {
        handPoints.put(seat, mPosition->hand(seat).points());
    }
    // The game stops before the engine gets the result, so code it calls back finds no seat in
    // turn.
    setRunning(false);
    if (TurnEngine* engine = TurnEngine::current())
    {
        engine->endGame(*mPosition, handPoints);
    }
}

void Context::explainIfNone(MoveMessageId /*aId*/)
{
}

void Context::clearExplanation()
{
}

void Context::recordExplanation(MoveMessageId /*aId*/, std::span<const int> /*aArguments*/)
{
}

} // namespace vuzadureza::tavrin::context
