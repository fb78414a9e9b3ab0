#pragma once

#include "vuzadureza/tavrin/context/MoveMessageId.h"

#include <initializer_list>
#include <memory>
#include <span>

namespace vuzadureza::tavrin::rummi {
class GameType;
}
namespace vuzadureza::tavrin::position {
class Position;
}

namespace vuzadureza::tavrin::context {

class Session;
class TurnControl;

// The state of a game as the rules see it: the session at the table, the game type
// in play, the position, the referee of the current turn, whether a game runs, the
// seat in turn and the last seat that had the turn. It also runs the turn sequence:
// giving the turn to a seat, passing over a seat with a pending skip, handing a
// finished turn to the game server, and ending the game when a hand is empty or
// the final round after an empty stock is over.
//
// The live game on screen is one context (it adds events, the scene, undo, the
// timer and saving by overriding the hooks below); every other context is a private
// copy (the computer opponent's trials, a pick-up test, the refill at the end of a
// turn), which runs the same rules on its own position and referee but fires no
// events and records no messages.
class Context
{
public:
    // Event bits of notify.
    static constexpr int SESSION = 2;
    static constexpr int PLAYERS = 4;
    static constexpr int PLAYING = 8;
    static constexpr int TURN = 16;
    static constexpr int CHANGED = 32;

    // An empty context: no session, a default game type, an empty position and the base referee.
    Context();
    // A private copy: shares the session and the game type, copies the running flag,
    // the turn seat and the last turn seat, the referee's account and the position.
    // The skipped flag starts clear.
    Context(const Context& aOther);
    Context& operator=(const Context&) = delete;
    virtual ~Context();

    // The rules in play, shared by every copy.
    const rummi::GameType& gameType() const { return *mGameType; }
    const std::shared_ptr<const rummi::GameType>& sharedGameType() const { return mGameType; }
    virtual void setGameType(std::shared_ptr<const rummi::GameType> aGameRules);

    // The referee of the current turn.
    TurnControl& turnControl() const { return *mTurnControl; }
    // Installs a referee. The one it replaces lives on until the next replacement,
    // since a referee ends its own turn (and so is replaced) from inside its own code.
    void setTurnControl(std::unique_ptr<TurnControl> aTurnControl);

    position::Position& position() const { return *mPosition; }
    // Takes aPosition when it is bound to this context, else a copy of it bound to this one.
    virtual void setPosition(std::unique_ptr<position::Position> aPosition);
    // Takes a copy of aPosition bound to this context (aPosition itself stays with its owner).
    void setPosition(const position::Position& aPosition);
    // A copy of this context's position bound to aContext.
    std::unique_ptr<position::Position> copyPosition(Context& aContext) const;

    // The seat in turn used up a pending skip at the start of this turn.
    bool skipped() const { return mSkipped; }

    bool hasSession() const { return mSession != nullptr; }
    // Stops the game, takes the session (nullptr for none) and installs the base
    // referee; clearing an absent session does nothing at all.
    virtual void setSession(std::shared_ptr<Session> aSession);
    // The session, or the stand-by session while none is set.
    Session& session() const;
    const std::shared_ptr<Session>& sharedSession() const { return mSession; }

    // The seat in turn, and the last seat given the turn; -1 unless a session is
    // set and a game is running.
    int turnSeat() const;
    int lastTurnSeat() const;

    // Event hooks; a plain context fires nothing.
    virtual void notify(int /*aEvent*/) {}
    // The state changed: the live context re-reads what the user may do.
    virtual void changed() {}

    // Starts or stops a game: the base referee, no seat in turn; fires PLAYING, then TURN.
    virtual void setRunning(bool aGameRunning);
    bool isRunning() const;
    bool isHumanSeat(int aSeat) const;

    // Gives the turn to a seat (-1: to nobody, while the system deals, refills the
    // spare slots or draws penalty cards). The turn to the final-round seat ends the
    // game; a seat with a pending skip uses it up and hands its turn in at once;
    // any other seat gets its own referee, which starts the turn. Fires TURN.
    virtual void setTurn(int aTurnSeat);

    // Hands in the turn that ended on aContext (this context, or the copy on which the
    // spare slots were refilled): the server receives aContext's position and this
    // context gets the base referee. Dropped while no game is running.
    virtual void submitTurn(Context& aContext);

    // The undo history starts afresh at the current state (only the live context keeps one).
    virtual void refreshUndo() {}
    // Returns to a recorded step: a copy of its position and of its referee.
    virtual void restore(const position::Position& aPosition, const TurnControl& aTurnControl);

    // Records why a move is refused (only the live context keeps it) and answers
    // false, so that a rule check can answer with it. A later message replaces an
    // earlier one.
    bool explain(MoveMessageId aId, std::initializer_list<int> aArguments = {})
    {
        recordExplanation(aId, std::span<const int>(aArguments.begin(), aArguments.size()));
        return false;
    }
    // Records the message only while the live context is explaining and none is pending.
    virtual void explainIfNone(MoveMessageId aId);
    // Drops the pending message.
    virtual void clearExplanation();

protected:
    // What explain records; a plain context records nothing.
    virtual void recordExplanation(MoveMessageId aId, std::span<const int> aArguments);
    // A turn is about to end (the live context stops the timer and drops the pending message).
    virtual void onTurnEnding() {}

private:
    // The end of a turn, run by the turn's referee in this order: prepareTurnEnd,
    // the re-typing of the table melds, checkWin.
    friend class TurnControl;

    // Runs onTurnEnding; a turn in which own cards were laid clears the final-round seat.
    void prepareTurnEnd();
    // When the seat in turn holds no card, ends the game and answers true.
    bool checkWin();
    // Scores the hands, stops the game and hands the result to the server.
    void endGame();

    std::shared_ptr<Session> mSession;
    std::shared_ptr<const rummi::GameType> mGameType;
    bool mRunning = false;
    int mTurnSeat = -1;
    int mLastTurnSeat = -1;
    bool mSkipped = false;
    std::unique_ptr<TurnControl> mTurnControl;
    std::unique_ptr<TurnControl> mRetiredControl;
    std::unique_ptr<position::Position> mPosition;
};

} // namespace vuzadureza::tavrin::context
