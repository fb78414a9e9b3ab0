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

class TurnControl;

// The state of a game as the rules see it: the game type in play, the position and
// the referee of the current turn. The live game on screen is one context; every
// other context is a private copy (the computer opponent's trials, a pick-up test),
// which runs the same rules on its own position and referee but records no messages.
class Context
{
public:
    // An empty context: a default game type, an empty position and the base referee.
    Context();
    // A private copy: shares the game type, copies the referee's account and the position.
    Context(const Context& aOther);
    Context& operator=(const Context&) = delete;
    virtual ~Context();

    // The rules in play, shared by every copy.
    const rummi::GameType& gameType() const { return *mGameType; }
    const std::shared_ptr<const rummi::GameType>& sharedGameType() const { return mGameType; }
    virtual void setGameType(std::shared_ptr<const rummi::GameType> aGameRules);

    // The referee of the current turn.
    TurnControl& turnControl() const { return *mTurnControl; }
    void setTurnControl(std::unique_ptr<TurnControl> aTurnControl);

    position::Position& position() const { return *mPosition; }
    // A copy of this context's position bound to aContext.
    std::unique_ptr<position::Position> copyPosition(Context& aContext) const;

    // Records why a move is refused (only the live context keeps it) and answers
    // false, so that a rule check can answer with it.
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

private:
    std::shared_ptr<const rummi::GameType> mGameType;
    std::unique_ptr<TurnControl> mTurnControl;
    std::unique_ptr<position::Position> mPosition;
};

} // namespace vuzadureza::tavrin::context
