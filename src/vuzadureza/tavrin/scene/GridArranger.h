#pragma once

#include "vuzadureza/tavrin/context/LiveScene.h"
#include "vuzadureza/tavrin/util/Vec2.h"

namespace vuzadureza::tavrin::meld
{
class Meld;
}
namespace vuzadureza::tavrin::position
{
class Tabletop;
}

namespace vuzadureza::tavrin::scene
{

// What the table view asks of the table arranger, which decides where every meld lies on the grid
// of one-card columns and card-high rows. Places are (column, row) pairs. The table view owns one
// for the whole run and always hands it the live tabletop.
class GridArranger
{
  public:
    using Extract = context::LiveScene::TableArrangement;
    using Layout = context::LiveScene::TableLayout;

    virtual ~GridArranger() = default;

    // Brings the arranged melds in line with the tabletop.
    virtual void sync(position::Tabletop& aTable) = 0;
    // (column, row) of a meld of the last sync.
    virtual util::Vec2 getPosition(int aMeldId) const = 0;
    // Chooses and remembers a spot for a meld about to be laid.
    virtual util::Vec2 spotFor(const meld::Meld& aMeld) = 0;
    // Remembers the meld's cards at that place; the meld takes it at the next sync.
    virtual void placeAt(const meld::Meld& aMeld, util::Vec2 aPos) = 0;
    // The meld of row aPos.y beginning at column aPos.x + 1 (aFollowing) or ending at
    // column aPos.x - 1 (not aFollowing); 0 for none.
    virtual int meldAt(util::Vec2 aPos, bool aFollowing) const = 0;
    // Answers whether the size changed.
    virtual bool setGridSize(position::Tabletop& aTable, util::Vec2 aSize) = 0;
    virtual void reserveTopRow(position::Tabletop& aTable) = 0;
    virtual void releaseTopRow(position::Tabletop& aTable) = 0;
    // The layout is the one the last tidy made.
    virtual bool tidied() const = 0;
    virtual void tidy(position::Tabletop& aTable) = 0;
    virtual void scatter(position::Tabletop& aTable) = 0;
    // The extract an undo step keeps, and its return.
    virtual Extract saveLayout() const = 0;
    virtual void restoreLayout(const Extract& aExtract) = 0;
    virtual bool hasReservedRows(const Extract& aExtract) const = 0;
    // The layout a saved game keeps.
    virtual Layout serialize() const = 0;
    virtual void deserialize(const Layout& aLayout) = 0;
};

} // namespace vuzadureza::tavrin::scene
