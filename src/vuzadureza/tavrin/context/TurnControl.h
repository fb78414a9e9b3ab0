#pragma once

#include "vuzadureza/tavrin/cards/CardId.h"

#include <memory>

namespace vuzadureza::tavrin::context {

class Context;

// Which rules mayCombine applies: all of them (a drop on a meld), or only the
// joker rules (a card taken from a table meld into the cards being moved).
enum class CombineCheck
{
    ALL_RULES,
    JOKER_RULES_ONLY,
};

// The referee of the current turn. Every card move asks a predicate first
// (mayDraw, mayPickFromTable, ...), which answers false through Context::explain
// when the rules refuse it, and reports to a hook afterwards (fromStock, toTable,
// ...), so that the referee can follow the turn. The containers and the meld kinds
// call these themselves, so the human's moves, the computer opponent's moves and
// its trials on private copies are all judged by the same referee.
//
// This base is the referee while no turn is played (before a game, between the end
// of one turn and the start of the next): nothing may move, every hook does
// nothing, and a joker is free unless the game type binds table jokers (repl).
// The deal and the system's own moves run under IdleTurnControl, a seat's turn
// under PlayerTurnControl.
class TurnControl
{
public:
    // End states of a turn (endState).
    static constexpr int DRAW = 0;
    static constexpr int IMMEDIATE = 1;
    static constexpr int DRAW_LAST = 2;
    static constexpr int BLOCKED = 4;
    static constexpr int MUST_PLAY = 5;

    explicit TurnControl(Context& aContext) : mContext(aContext) {}
    TurnControl(const TurnControl&) = delete;
    TurnControl& operator=(const TurnControl&) = delete;
    virtual ~TurnControl() = default;

    // A control of the same kind and account, bound to aContext (context copies, undo steps).
    virtual std::unique_ptr<TurnControl> copyFor(Context& aContext) const;

    virtual void start() {}
    virtual void resetLoose() {}
    virtual void releaseHeld() {}
    // The seat whose turn this control referees; -1 for none.
    virtual int seat() const { return -1; }

    // Hooks: what just happened.
    virtual void fromStock(const cards::CardId* /*aCard*/) {}
    virtual void fromHand(int /*aSeat*/) {}
    virtual void toHand(int /*aSeat*/) {}
    virtual void fromTable() {}
    virtual void toTable() {}
    // A natural card took this joker's place in a table meld, or a full set pushed it out.
    virtual void jokerFreed(const cards::CardId* /*aJoker*/) {}
    virtual void fromSpare() {}
    virtual void toSpare() {}
    // Ends the turn when its end state allows it; the base referee has no turn to end.
    virtual void endTurn() {}
    // Ends the turn whatever its state (after the penalty of a given-up turn).
    void finishNow() { finishTurn(); }

    // Predicates: may it happen. The base refuses everything, without a message.
    virtual bool acceptsInput() { return false; }
    virtual bool mayDraw() { return false; }
    virtual bool mayPickFromHand(const cards::CardId* /*aCard*/) { return false; }
    virtual bool mayDropOnHand(int /*aSeat*/, cards::CardSpan /*aCards*/) { return false; }
    virtual bool mayTrade(const cards::CardId* /*aCard*/) { return false; }
    virtual bool mayPickFromTable(cards::CardSpan /*aCards*/) { return false; }
    // May jokers inside a table meld holding these cards shift place (the meld be broken up).
    virtual bool mayMoveJokers(cards::CardSpan /*aCards*/) { return false; }
    virtual bool mayDropOnTable(cards::CardSpan /*aCards*/) { return false; }
    virtual bool maySwapJoker(const cards::CardId* /*aJoker*/, const cards::CardId* /*aReplacing*/) { return false; }
    virtual bool mayCombine(cards::CardSpan /*aDropped*/, cards::CardSpan /*aExisting*/, CombineCheck /*aCheck*/)
    {
        return false;
    }
    virtual bool mayPickFromSpare() { return false; }
    virtual bool mayDropOnSpare(cards::CardSpan /*aCards*/) { return false; }

    // Queries.
    virtual int endState() { return DRAW; }
    virtual bool drawsExhausted() { return false; }
    virtual bool mayAct() { return false; }
    virtual bool hasLaid() { return false; }
    virtual bool needsOpening() { return false; }
    virtual bool wasLoose(const cards::CardId* /*aCard*/) { return false; }
    virtual bool wereLoose(cards::CardSpan /*aCards*/) { return false; }
    // May this joker be placed like any card: always unless the game type binds
    // table jokers to their places (repl).
    virtual bool isJokerFree(const cards::CardId* aJoker);

protected:
    Context& context() const { return mContext; }

    // The end of a turn, the same for every kind of referee: the context prepares it
    // (a turn that laid own cards clears the final-round seat), the table melds
    // re-derive their kinds, an empty hand ends the game; otherwise the turn is handed
    // in, from a copy on which the spare slots were refilled when the game has them.
    // The referee is replaced on the way, so nothing of it may be used afterwards.
    virtual void finishTurn();

private:
    Context& mContext;
};

} // namespace vuzadureza::tavrin::context
