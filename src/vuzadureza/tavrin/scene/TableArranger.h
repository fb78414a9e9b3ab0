#pragma once

#include "vuzadureza/tavrin/context/LiveScene.h"
#include "vuzadureza/tavrin/util/OrderedMap.h"
#include "vuzadureza/tavrin/util/Vec2.h"

#include <functional>
#include <memory>
#include <vector>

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

// Decides where every meld on the table lies. The table is a grid of one-card-wide
// columns and card-high rows; a meld takes as many consecutive columns of one row as
// it has cards, and the melds of a row keep one free column between them.
//
// The arranger remembers a grid cell for every table card and derives each meld's
// place from the cells of its cards, so a meld keeps its place while cards are added,
// taken or swapped, the parts of a split meld stay where their cards were, and an
// undo step or a saved game restores the layout by restoring the card cells alone.
// On top of that memory it picks a spot for each new meld (a random row, biased
// toward the top), pushes the lighter chain of melds aside where a row overlaps,
// keeps rows inside the grid, holds the top row free while the pinned row is shown,
// and tidies or scatters the whole table.
//
// The table view owns one arranger for the run and hands every operation the live
// tabletop; the arranger keeps no reference to it.
class TableArranger
{
  public:
    using GridCell = context::LiveScene::GridCell;
    using TableArrangement = context::LiveScene::TableArrangement;
    using TableLayout = context::LiveScene::TableLayout;
    using CardMemory = util::OrderedMap<const cards::CardId*, GridCell>;

    // aAutoTidy answers whether automatic tidying is on: new melds then go to the
    // left edge (runs) or the right edge (everything else) of their row.
    explicit TableArranger(std::function<bool()> aAutoTidy = {});
    ~TableArranger();
    TableArranger(const TableArranger&) = delete;
    TableArranger& operator=(const TableArranger&) = delete;

    // Brings the arranged melds in line with the tabletop and derives every meld's
    // place from the card memory, then repairs overlaps and fits the grid.
    void sync(const position::Tabletop& aTable);
    // The (column, row) of a meld of the last sync.
    util::Vec2 getPosition(int aMeldId) const;
    // Picks a spot for a meld about to be laid, remembers its cards there and gives it.
    util::Vec2 spotFor(const meld::Meld& aMeld);
    // Remembers the meld's cards at aPos: card i at (x + i, max(0, y)).
    void placeAt(const meld::Meld& aMeld, util::Vec2 aPos);
    // The first meld, in arrival order, in row aPos.y that begins at column x + 1
    // (aFollowing) or whose last card lies at column x − 1; 0 when there is none.
    int meldAt(util::Vec2 aPos, bool aFollowing) const;

    util::Vec2 gridSize() const { return {static_cast<double>(mColumns), static_cast<double>(mRows)}; }
    // Stores a new size (whole numbers, by value); re-tidies a tidied table, else fits
    // the grid. Answers whether the size changed.
    bool setGridSize(const position::Tabletop& aTable, util::Vec2 aSize);

    int reservedRows() const { return mReservedRows; }
    // Holds the top row free for the pinned row: rows from the top down to the first
    // empty index move one down.
    void reserveTopRow(const position::Tabletop& aTable);
    // Gives the top row back and fits the grid; rows do not move back up.
    void releaseTopRow(const position::Tabletop& aTable);

    // True while the layout is the one that the last tidy made.
    bool tidied() const { return mTidied; }
    // Runs grouped by suit from the left edge, everything else right-aligned.
    void tidy(const position::Tabletop& aTable);
    // Every meld laid afresh at a random spot.
    void scatter(const position::Tabletop& aTable);

    // The spot rule; remembers nothing.
    GridCell findSpot(const meld::Meld& aMeld, bool aIgnoreAutoTidy = false) const;

    // The layout extract of an undo step, and its restoring (the card cells and the
    // reserved-row count; they take effect at the next sync).
    TableArrangement saveLayout() const;
    void restoreLayout(const TableArrangement& aExtract);
    static bool hasReservedRows(const TableArrangement& aExtract) { return aExtract.reservedRows > 0; }

    // The saved game's layout: each remembered card with its cell, in memory order.
    // Deserializing replaces the memory; it takes effect at the next sync.
    TableLayout serialize() const;
    void deserialize(const TableLayout& aSer);

    const CardMemory& cardPlaces() const { return mCardPlaces; }

    // What the rows look like, for tests and the table view's checks: each row
    // index in the rows' order with the ids of its melds from left to right.
    struct RowView
    {
        int row = 0;
        std::vector<int> melds;
        bool operator==(const RowView&) const = default;
    };
    std::vector<RowView> rows() const;

  private:
    struct ArrangedMeld;
    struct ArrangedRow;
    class RowPusher;
    struct TidyRow;

    ArrangedMeld* findMeld(int aId) const;
    ArrangedRow* findRow(int aRow) const;
    ArrangedRow& rowAt(int aRow);
    void removeFromRow(ArrangedMeld& aMeld);
    void remember(const meld::Meld& aMeld, int aColumn, int aRow);
    void storePlaces(const position::Tabletop& aTable);
    void locate(ArrangedMeld& aArranged, const meld::Meld& aMeld);
    // The spot rule on the rows below aOffset reserved ones; the cell's row is a grid row.
    GridCell findSpotBelow(const meld::Meld& aMeld, bool aIgnoreAutoTidy, int aOffset) const;
    int emptyRowColumn(int aSize, int aSide) const;
    int findGap(const ArrangedRow& aRow, int aSize, int aSide) const;
    void resolveOverlaps(ArrangedRow& aRow);
    void fitRow(ArrangedRow& aRow);
    void fitGrid(const position::Tabletop& aTable);
    void compactRows();
    void clearRows();
    std::vector<TidyRow> packRuns(const std::vector<ArrangedMeld*>& aRuns,
                                  const std::vector<int>& aSuits) const;
    void packOthers(const std::vector<ArrangedMeld*>& aOthers, std::vector<TidyRow>& aRows) const;
    void placeTidyRows(const std::vector<TidyRow>& aRows, const std::vector<ArrangedMeld*>& aRuns,
                       const std::vector<ArrangedMeld*>& aOthers);

    std::function<bool()> mAutoTidy;
    int mColumns = 1;
    int mRows = 1;
    int mReservedRows = 0;
    bool mTidied = false;
    // In arrival order.
    std::vector<std::unique_ptr<ArrangedMeld>> mMelds;
    // Only rows that hold melds, in the order that the spot rule walks.
    std::vector<std::unique_ptr<ArrangedRow>> mRowList;
    CardMemory mCardPlaces;
    // The cards of the meld whose spot was chosen last, while they are not on the table yet: a
    // new layout keeps their places, so the meld is laid where its row is flying.
    std::vector<const cards::CardId*> mPending;
};

} // namespace vuzadureza::tavrin::scene
