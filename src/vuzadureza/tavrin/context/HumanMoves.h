#pragma once

#include "vuzadureza/tavrin/cards/CardId.h"

#include <cstdint>

namespace vuzadureza::tavrin::meld {
class HeldMeld;
}
namespace vuzadureza::tavrin::position {
class TableMeld;
}

namespace vuzadureza::tavrin::context {

class GameContext;

// The human's card moves on the live context, called by the scene's drop targets
// and the stock after their own rule tests, and by the turn timer for the
// automatic draw. Beyond the rules a move by hand needs the card flight that
// shows it (a tapped or automatic draw and a trade), the undo step that records
// it, the timer bonus of a draw and the end of the turn once the draws are used
// up. Holds no state.
class HumanMoves
{
public:
    // A draw shown by a card flight (a tap on the stock) or not (a drag out of it).
    enum class Animation : std::uint8_t
    {
        NONE,
        ANIMATED
    };

    explicit HumanMoves(GameContext& aLive) : mLive(aLive) {}
    HumanMoves(const HumanMoves&) = delete;
    HumanMoves& operator=(const HumanMoves&) = delete;

    // The referee ends the turn when its state allows.
    void endTurn();
    // Into the human's hand; during the human's turn an undo step, and the end of
    // the turn once the draws are used up.
    void dropOnHand(meld::HeldMeld& aHeld);
    // A new table meld of the held cards; answers its id.
    int toTable(meld::HeldMeld& aHeld);
    void toMeld(position::TableMeld& aMeld, double aInsertAt, meld::HeldMeld& aHeld);
    void toSpare(int aSlot, meld::HeldMeld& aHeld);
    // A draw of that stock card; answers whether it was allowed.
    bool fromStock(const cards::CardId* aCard, meld::HeldMeld& aHeld, Animation aAnimation);
    // The draw of a timed-out turn: the top card flies into the hand.
    void autoDraw();
    // The held card against a duplicate of that opponent's hand; answers whether a card came back.
    bool trade(int aSeat, meld::HeldMeld& aHeld);
    // The live context reverts to its current undo step: nothing to drop here.
    void reset() {}

private:
    // Blocks input and queues the flight of a card into the hand of the seat in
    // turn, then the undo reset and the end check.
    void queueIntoHand(const cards::CardId* aCard, int aFromSeat);

    GameContext& mLive;
};

} // namespace vuzadureza::tavrin::context
