#pragma once

#include "vuzadureza/tavrin/cards/CardId.h"
#include "vuzadureza/tavrin/server/GameScenePort.h"
#include "vuzadureza/tavrin/util/OrderedMap.h"

#include <memory>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::meld {
class HeldMeld;
}
namespace vuzadureza::tavrin::rummi {
class GameType;
}

namespace vuzadureza::tavrin::context {

// What the live game context needs of the game scene on screen: its action queue
// (queueAction, shared with the turn engine),
// its re-reading of the model, the human's turn flag, the drag view, the table's
// and the hand's arrangements and the timer view. The scene implements it; tests
// use a fake that records the calls.
class LiveScene : public server::GameScenePort
{
public:
    // The grid cell of one table card.
    struct GridCell
    {
        int column = 0;
        int row = 0;
        bool operator==(const GridCell&) const = default;
    };
    // The arrangement of the table melds at one moment: each table card's cell, and
    // how many top rows are held free for the pinned row. Compared by value, so a
    // card that leaves its cell and comes back makes no new undo step, and showing
    // or hiding the pinned row does.
    struct TableArrangement
    {
        int reservedRows = 0;
        util::OrderedMap<const cards::CardId*, GridCell> cells;
        bool operator==(const TableArrangement&) const = default;
    };
    // The table arrangement as a saved game holds it, card by card.
    struct LayoutEntry
    {
        const cards::CardId* card = nullptr;
        GridCell cell;
        bool operator==(const LayoutEntry&) const = default;
    };
    using TableLayout = std::vector<LayoutEntry>;

    // Empties the scene's sequential action queue, stopping the running action.
    virtual void clearActions() = 0;

    // Every part of the scene re-reads the live model.
    virtual void sync() = 0;
    virtual void setGameType(const rummi::GameType& aGameType) = 0;
    // Recomputes whether the user may handle cards (calls Context::changed when that changed).
    virtual void updateMayAct() = 0;
    virtual void setPlayersTurn(bool aPlayersTurn) = 0;
    virtual void setHandsOpen(bool aOpen) = 0;
    // Tidies the table: the player's command (tidy, or scatter a tidied table) or, with aAuto,
    // the automatic tidy at the start of the human's turn.
    virtual void tidy(bool aAuto) = 0;
    virtual bool paused() const = 0;

    // The drag view: the cards the human is moving (nullptr or empty while none).
    virtual meld::HeldMeld* dragMeld() = 0;
    virtual void clearDrag() = 0;

    // The table view.
    virtual TableArrangement tableArrangement() const = 0;
    virtual void restoreTable(const TableArrangement& aArrangement) = 0;
    virtual TableLayout serializeLayout() const = 0;
    virtual void deserializeLayout(const TableLayout& aLayout) = 0;
    virtual bool fitsGrid() const = 0;

    // The hand view's order text; a set text is taken at the next rebuild from the model.
    virtual std::string handOrder() const = 0;
    virtual void setHandOrder(std::string aOrder) = 0;

    // The turn timer's view.
    virtual void startTimer(double aTotal) = 0;
    virtual void setTimerTime(double aRemaining, double aTotal) = 0;
    virtual void stopTimer() = 0;
};

} // namespace vuzadureza::tavrin::context
