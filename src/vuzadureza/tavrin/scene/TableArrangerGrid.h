/*
 * Adapts the table arranger to the interface through which the table view reaches it. Calls pass
 * straight to one owned TableArranger, which holds the whole state, so the adapter has nothing of
 * its own to keep in step. The interface hands over a mutable tabletop, while the arranger takes
 * it as const, so these calls do not change the melds through that parameter.
 */
#pragma once

#include "vuzadureza/tavrin/scene/GridArranger.h"
#include "vuzadureza/tavrin/scene/TableArranger.h"

#include <functional>

namespace vuzadureza::tavrin::scene
{

// The table view's arranger in the running game: the table arranger itself.
class TableArrangerGrid final : public GridArranger
{
  public:
    explicit TableArrangerGrid(std::function<bool()> aAutoTidy = {}) : mArranger(std::move(aAutoTidy)) {}

    // Hands out the same object that the overrides use, so a change made through this reference
    // shows in their later answers.
    TableArranger& arranger() { return mArranger; }

    void sync(position::Tabletop& aTable) override { mArranger.sync(aTable); }
    util::Vec2 getPosition(int aMeldId) const override { return mArranger.getPosition(aMeldId); }
    util::Vec2 spotFor(const meld::Meld& aMeld) override { return mArranger.spotFor(aMeld); }
    void placeAt(const meld::Meld& aMeld, util::Vec2 aPos) override { mArranger.placeAt(aMeld, aPos); }
    int meldAt(util::Vec2 aPos, bool aFollowing) const override { return mArranger.meldAt(aPos, aFollowing); }
    bool setGridSize(position::Tabletop& aTable, util::Vec2 aSize) override
    {
        return mArranger.setGridSize(aTable, aSize);
    }
    void reserveTopRow(position::Tabletop& aTable) override { mArranger.reserveTopRow(aTable); }
    void releaseTopRow(position::Tabletop& aTable) override { mArranger.releaseTopRow(aTable); }
    bool tidied() const override { return mArranger.tidied(); }
    void tidy(position::Tabletop& aTable) override { mArranger.tidy(aTable); }
    void scatter(position::Tabletop& aTable) override { mArranger.scatter(aTable); }
    Extract saveLayout() const override { return mArranger.saveLayout(); }
    void restoreLayout(const Extract& aExtract) override { mArranger.restoreLayout(aExtract); }
    // The answer depends on the extract alone, not on the arranger's present rows, so an extract
    // can be asked before it is restored.
    bool hasReservedRows(const Extract& aExtract) const override
    {
        return TableArranger::hasReservedRows(aExtract);
    }
    Layout serialize() const override { return mArranger.serialize(); }
    void deserialize(const Layout& aLayout) override { mArranger.deserialize(aLayout); }

  private:
    TableArranger mArranger;
};

} // namespace vuzadureza::tavrin::scene
