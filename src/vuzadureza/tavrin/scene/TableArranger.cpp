/*
 * Arranges the table's melds on a grid of columns and rows and remembers a cell for each card.
 * Those cells carry positions from one table state to the next: a sync derives each meld's place
 * from its cards' cells, pushes overlapping melds apart, pulls the rows into the grid and writes
 * the cells back. Rows only point to melds that mMelds owns, so a meld must leave its row before
 * it is erased. Calls that merely write cells move no meld until the next sync. Tidying and
 * scattering ignore the cells and overwrite them with a new arrangement.
 */
#include "vuzadureza/tavrin/scene/TableArranger.h"

#include "vuzadureza/tavrin/cards/CardId.h"
#include "vuzadureza/tavrin/meld/Meld.h"
#include "vuzadureza/tavrin/meld/MeldInfo.h"
#include "vuzadureza/tavrin/position/TableMeld.h"
#include "vuzadureza/tavrin/position/Tabletop.h"
#include "vuzadureza/tavrin/util/OrderedSet.h"
#include "vuzadureza/tavrin/util/Random.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace vuzadureza::tavrin::scene
{

namespace
{

// Weights of chains that touch an edge: one at the left edge outweighs every other
// chain, one at the right edge every chain that touches no edge.
constexpr long long LEFT_EDGE_WEIGHT = 2147483647;
constexpr long long RIGHT_EDGE_WEIGHT = 2147483646;
// No table area holds more columns or rows than this.
constexpr int MAX_GRID_SIDE = 10000;

// A whole number from a grid coordinate, kept well inside int.
int whole(double aValue)
{
    // NaN and infinities must be caught first: clamp would pass a NaN on, and lround has no
    // defined result for it.
    if (!std::isfinite(aValue))
    {
        return 0;
    }
    return static_cast<int>(std::lround(std::clamp(aValue, -1.0e6, 1.0e6)));
}

meld::MeldInfo describe(const meld::Meld& aMeld)
{
    meld::MeldInfo info;
    aMeld.describe(info);
    return info;
}

} // namespace

// One table meld in the grid: the column of its first card and its row (−1 while
// it is in no row).
struct TableArranger::ArrangedMeld
{
    int id = 0;
    // A copy of the meld's card count, refreshed by every sync before positions are worked out.
    int size = 0;
    int column = 0;
    int row = -1;

    // The first column after the meld: 3 cards at column 5 fill columns 5 to 7, and end is 8.
    int end() const { return column + size; }
};

// One grid row holding melds, kept in ascending column order.
struct TableArranger::ArrangedRow
{
    int row = 0;
    std::vector<ArrangedMeld*> melds;

    // The columns its melds need when packed with one free column between them.
    int extent() const
    {
        // Starting at −1 cancels the free column counted after the last meld: sizes 3 and 4 give
        // −1 + 4 + 5 = 8, which is 3 + 1 + 4.
        int sum = -1;
        for (const ArrangedMeld* meld : melds)
        {
            sum += meld->size + 1;
        }
        return sum;
    }

    // Before the first meld whose column is equal or greater, at the end otherwise.
    void placeAt(ArrangedMeld& aMeld)
    {
        // Because equal columns count as a match, a meld placed at an occupied column goes to the
        // left of the one already there, and overlap resolution then treats it as the left
        // partner.
        const auto at =
            std::find_if(melds.begin(), melds.end(),
                         [&aMeld](const ArrangedMeld* aOther) { return aOther->column >= aMeld.column; });
        melds.insert(at, &aMeld);
        aMeld.row = row;
    }

    // The row number is held both here and in each meld. Both must change together, since
    // removeFromRow finds a meld's row through the meld's own number.
    void setRow(int aRow)
    {
        row = aRow;
        for (ArrangedMeld* meld : melds)
        {
            meld->row = aRow;
        }
    }
};

// A chain of consecutive melds of one row that moves as a block, left (−1) or right
// (+1). It grows over the neighbours it runs into, and weighs its cards unless it
// touches the edge it moves toward.
class TableArranger::RowPusher
{
  public:
    // Starts with the single meld at aIndex and at once takes in the neighbours in its path that
    // are already too close. aRow must keep its melds and their order while the pusher lives,
    // because the chain is stored as indexes.
    RowPusher(ArrangedRow& aRow, int aColumns, std::size_t aIndex, int aDirection)
        : mRow(aRow), mColumns(aColumns), mFirst(aIndex), mLast(aIndex), mDirection(aDirection),
          mWeight(aRow.melds[aIndex]->size)
    {
        extend();
    }

    long long weight() const
    {
        // Left outweighs right, so when both chains of an overlap stand at their edges, the right
        // one has to move.
        return mAtEdge ? (mDirection < 0 ? LEFT_EDGE_WEIGHT : RIGHT_EDGE_WEIGHT) : mWeight;
    }
    // At least 1 unless the chain is at its edge, since extend takes in neighbours until there is
    // room or none are left. Loops that move a chain by this distance therefore make progress.
    int space() const { return mSpace; }

    // Moving further than space() is allowed and drives the chain past its edge. Up to space(), it
    // stops exactly where the next neighbour is due to join.
    void shift(int aDistance)
    {
        for (std::size_t i = mFirst; i <= mLast; ++i)
        {
            mRow.melds[i]->column += mDirection * aDistance;
        }
        extend();
    }

  private:
    const ArrangedMeld& at(std::size_t aIndex) const { return *mRow.melds[aIndex]; }

    // Neighbours join as soon as the room is 0, which is the proper distance of one free column.
    // With a meld ending at column 3 and the next at column 4, the room is 4 − (3 + 1) = 0, so the
    // next move must carry both.
    void extend()
    {
        if (mDirection > 0)
        {
            while (mLast + 1 < mRow.melds.size() && measure() <= 0)
            {
                ++mLast;
                mWeight += at(mLast).size;
            }
            // Once set, the edge flag stays, so a chain that has reached its edge keeps the edge
            // weight.
            mAtEdge = mAtEdge || at(mLast).end() >= mColumns;
        }
        else
        {
            while (mFirst > 0 && measure() <= 0)
            {
                --mFirst;
                mWeight += at(mFirst).size;
            }
            mAtEdge = mAtEdge || at(mFirst).column <= 0;
        }
        mSpace = measure();
    }

    // How far the chain may still move before it comes within one free column of
    // the next meld or reaches the grid's edge.
    int measure() const
    {
        if (mDirection > 0)
        {
            const int end = at(mLast).end() + 1;
            // The added 1 takes back the free column included in end, because none is needed at
            // the grid's edge: the room there is mColumns minus the last meld's end.
            return mLast + 1 < mRow.melds.size() ? at(mLast + 1).column - end : mColumns - end + 1;
        }
        if (mFirst > 0)
        {
            return at(mFirst).column - 1 - at(mFirst - 1).end();
        }
        return at(mFirst).column;
    }

    ArrangedRow& mRow;
    int mColumns;
    std::size_t mFirst;
    std::size_t mLast;
    int mDirection;
    long long mWeight;
    bool mAtEdge = false;
    int mSpace = 0;
};

TableArranger::TableArranger(std::function<bool()> aAutoTidy) : mAutoTidy(std::move(aAutoTidy)) {}

// Defined here because the owning pointers can destroy the rows and melds only where those structs
// are complete.
TableArranger::~TableArranger() = default;

TableArranger::ArrangedMeld* TableArranger::findMeld(int aId) const
{
    for (const auto& meld : mMelds)
    {
        if (meld->id == aId)
        {
            return meld.get();
        }
    }
    return nullptr;
}

TableArranger::ArrangedRow* TableArranger::findRow(int aRow) const
{
    for (const auto& row : mRowList)
    {
        if (row->row == aRow)
        {
            return row.get();
        }
    }
    return nullptr;
}

// A new row is appended, so mRowList is not generally in row order. The rows live behind pointers,
// and references to them survive the list's growth.
TableArranger::ArrangedRow& TableArranger::rowAt(int aRow)
{
    if (ArrangedRow* row = findRow(aRow))
    {
        return *row;
    }
    auto row = std::make_unique<ArrangedRow>();
    row->row = aRow;
    return *mRowList.emplace_back(std::move(row));
}

// Leaves aMeld.row as it was: callers either place the meld again, which sets it, or erase the
// meld.
void TableArranger::removeFromRow(ArrangedMeld& aMeld)
{
    ArrangedRow* row = aMeld.row >= 0 ? findRow(aMeld.row) : nullptr;
    if (row == nullptr)
    {
        return;
    }
    std::erase(row->melds, &aMeld);
    // A row without melds must not stay listed: findGap and fitRow read its first or last meld
    // unchecked, and findSpotBelow counts listed rows as used.
    if (row->melds.empty())
    {
        std::erase_if(mRowList,
                      [row](const std::unique_ptr<ArrangedRow>& aRow) { return aRow.get() == row; });
    }
}

void TableArranger::clearRows()
{
    mRowList.clear();
    for (const auto& meld : mMelds)
    {
        meld->row = -1;
    }
}

// Gives the card at index i the cell aColumn + i, so a meld's place can later be recovered from a
// single card. The column may be negative or beyond the grid; a negative row becomes 0.
void TableArranger::remember(const meld::Meld& aMeld, int aColumn, int aRow)
{
    const int row = std::max(0, aRow);
    for (int i = 0; i < aMeld.size(); ++i)
    {
        mCardPlaces.put(aMeld.cardAt(i), {aColumn + i, row});
    }
}

// Writes the melds' current places back to their cards and then forgets cards that are neither on
// the table nor pending. It has to run after the last move of an operation, or the next sync would
// bring back older places.
void TableArranger::storePlaces(const position::Tabletop& aTable)
{
    util::OrderedSet<const cards::CardId*> onTable;
    for (const auto& arranged : mMelds)
    {
        if (const position::TableMeld* meld = aTable.meld(arranged->id))
        {
            remember(*meld, arranged->column, arranged->row);
            onTable.addAll(meld->row());
        }
    }
    // A meld that has been given a spot and is not laid yet keeps it.
    std::erase_if(mPending, [&aTable](const cards::CardId* aCard) { return aTable.meldOf(aCard) != nullptr; });
    util::OrderedSet<const cards::CardId*> kept = onTable;
    kept.addAll(mPending);
    if (kept.size() != mCardPlaces.size())
    {
        mCardPlaces.retainAll(kept);
    }
}

// Derives a meld's place from the cells of its cards. A card at index 2 remembered in column 7
// puts the meld at column 5, so cards added in front extend it to the left while the known cards
// stay put.
void TableArranger::locate(ArrangedMeld& aArranged, const meld::Meld& aMeld)
{
    const int formerRow = aArranged.row;
    bool found = false;
    for (int i = 0; i < aMeld.size(); ++i)
    {
        const cards::CardId* card = aMeld.cardAt(i);
        if (const GridCell* cell = mCardPlaces.get(card))
        {
            aArranged.column = cell->column - i;
            aArranged.row = std::max(0, cell->row);
            found = true;
            // The first remembered card that is no joker decides. A joker's cell is only
            // provisional and is overwritten by later remembered cards; in a meld with no other
            // remembered cards the last joker counts.
            if (!card->isJoker())
            {
                break;
            }
        }
    }
    if (!found)
    {
        const GridCell spot = findSpot(aMeld);
        aArranged.column = spot.column;
        aArranged.row = spot.row;
    }
    if (aArranged.row != formerRow)
    {
        const int row = aArranged.row;
        // The old row number is put back for a moment because removeFromRow looks the row up by
        // it; with the new number the meld would stay listed in its old row. For a new meld it is
        // −1, and nothing is removed.
        aArranged.row = formerRow;
        removeFromRow(aArranged);
        rowAt(row).placeAt(aArranged);
    }
}

// Brings the grid in line with the table. Vanished melds go first, so that their columns are free
// when new melds look for a spot; overlaps are settled once all melds have their places, and the
// grid is fitted last.
void TableArranger::sync(const position::Tabletop& aTable)
{
    for (std::size_t i = 0; i < mMelds.size();)
    {
        if (aTable.meld(mMelds[i]->id) == nullptr)
        {
            removeFromRow(*mMelds[i]);
            mMelds.erase(mMelds.begin() + static_cast<std::ptrdiff_t>(i));
        }
        else
        {
            ++i;
        }
    }
    for (const int id : aTable.ids())
    {
        if (findMeld(id) == nullptr)
        {
            auto arranged = std::make_unique<ArrangedMeld>();
            arranged->id = id;
            arranged->size = aTable.meld(id)->size();
            mMelds.push_back(std::move(arranged));
        }
    }
    for (const auto& arranged : mMelds)
    {
        // Never null here: the first loop dropped the melds the table no longer has, and the
        // second added only ids the table listed.
        const position::TableMeld& meld = *aTable.meld(arranged->id);
        arranged->size = meld.size();
        locate(*arranged, meld);
    }
    for (const auto& row : mRowList)
    {
        resolveOverlaps(*row);
    }
    fitGrid(aTable);
    // Places taken from cards need not match a tidy packing any more, so a later resize must only
    // fit the rows and not repack them.
    mTidied = false;
}

// The column is x and the row is y. An unknown id gives Vec2::ZERO.
util::Vec2 TableArranger::getPosition(int aMeldId) const
{
    const ArrangedMeld* meld = findMeld(aMeldId);
    return meld ? util::Vec2(meld->column, meld->row) : util::Vec2::ZERO;
}

// Chooses a spot before the meld is laid. Its cards are marked pending so that storePlaces keeps
// their cells until they reach the table, where sync finds the meld's place through them. A second
// call replaces the pending cards of the first.
util::Vec2 TableArranger::spotFor(const meld::Meld& aMeld)
{
    const GridCell spot = findSpot(aMeld);
    remember(aMeld, spot.column, spot.row);
    mPending.assign(aMeld.row().begin(), aMeld.row().end());
    return {static_cast<double>(spot.column), static_cast<double>(spot.row)};
}

// Writes only the cards' cells, and the next sync moves the meld there. The cards are not marked
// pending, so a storePlaces that runs before they are on the table forgets the cells again.
void TableArranger::placeAt(const meld::Meld& aMeld, util::Vec2 aPos)
{
    remember(aMeld, whole(aPos.x()), whole(aPos.y()));
}

// Finds the meld that a card in this cell would touch. For a meld in columns 3 to 5, column 2
// matches with aFollowing set, and column 6 matches without it. Returns 0 when there is none.
int TableArranger::meldAt(util::Vec2 aPos, bool aFollowing) const
{
    const int column = whole(aPos.x());
    const int row = whole(aPos.y());
    for (const auto& meld : mMelds)
    {
        if (meld->row == row && (aFollowing ? meld->column == column + 1 : meld->end() == column))
        {
            return meld->id;
        }
    }
    return 0;
}

bool TableArranger::setGridSize(const position::Tabletop& aTable, util::Vec2 aSize)
{
    const int columns = std::clamp(whole(aSize.x()), 0, MAX_GRID_SIDE);
    const int rows = std::clamp(whole(aSize.y()), 0, MAX_GRID_SIDE);
    if (columns == mColumns && rows == mRows)
    {
        return false;
    }
    mColumns = columns;
    mRows = rows;
    // A tidied table is packed anew for the new size; any other arrangement is kept as far as it
    // fits.
    if (mTidied)
    {
        tidy(aTable);
    }
    else
    {
        fitGrid(aTable);
    }
    return true;
}

TableArranger::GridCell TableArranger::findSpot(const meld::Meld& aMeld, bool aIgnoreAutoTidy) const
{
    return findSpotBelow(aMeld, aIgnoreAutoTidy, 0);
}

TableArranger::GridCell TableArranger::findSpotBelow(const meld::Meld& aMeld, bool aIgnoreAutoTidy,
                                                     int aOffset) const
{
    // Candidate rows in the rule's numbering (rule row r is grid row r + aOffset):
    // the empty rows while some are left, else the rows with the most free columns,
    // at least 4.
    std::vector<int> candidates;
    const int used = static_cast<int>(mRowList.size());
    // With fewer rows in use than the grid has, at least one of the mRows indexes tried is free,
    // so this branch never leaves the candidates empty.
    if (used < mRows)
    {
        for (int r = 0; r < mRows; ++r)
        {
            if (findRow(r + aOffset) == nullptr)
            {
                candidates.push_back(r);
            }
        }
    }
    else
    {
        int best = 4;
        for (const auto& row : mRowList)
        {
            const int free = mColumns - row->extent();
            // A strictly better row discards the earlier candidates, and an equal one joins them.
            // With 20 columns, melds of 3 and 4 cards need 8, which leaves 12 free.
            if (free > best)
            {
                best = free;
                candidates.clear();
            }
            if (free == best)
            {
                candidates.push_back(row->row - aOffset);
            }
        }
    }
    // Used when no row has 4 free columns: the number of rows in use serves as the index, which is
    // the row below them when they are numbered without a break.
    int ruleRow = used;
    if (!candidates.empty())
    {
        // The smallest of three uniform picks favours the first candidates: the j-th
        // of k is chosen with probability ((k − j)³ − (k − j − 1)³) / k³.
        const int k = static_cast<int>(candidates.size());
        // With three candidates the chances are 19/27, 7/27 and 1/27. The start value k − 1 is the
        // largest index, so it never affects the minimum.
        int pick = k - 1;
        util::Random& random = util::Random::current();
        for (int draw = 0; draw < 3; ++draw)
        {
            pick = std::min(pick, std::min(k - 1, static_cast<int>(std::floor(random.next() * k))));
        }
        ruleRow = candidates[static_cast<std::size_t>(pick)];
    }
    int side = 0;
    // Under automatic tidying a run goes to the left and any other meld to the right, the same
    // sides that tidy uses; otherwise the side is 0, for no preference. An unset mAutoTidy counts
    // as off.
    if (!aIgnoreAutoTidy && mAutoTidy && mAutoTidy())
    {
        side = describe(aMeld).isRun ? -1 : 1;
    }
    const int row = ruleRow + aOffset;
    const ArrangedRow* held = findRow(row);
    const int column = held ? findGap(*held, aMeld.size(), side) : emptyRowColumn(aMeld.size(), side);
    return {column, row};
}

int TableArranger::emptyRowColumn(int aSize, int aSide) const
{
    const int free = mColumns - aSize;
    if (aSide < 0)
    {
        return 0;
    }
    if (aSide > 0)
    {
        return free;
    }
    const int centre = free / 2;
    const double u = util::Random::current().next();
    // One third of the column comes from the centre and two thirds from chance, so spots vary but
    // avoid the far ends. With 20 columns and 4 cards, free is 16 and centre 8, giving columns
    // from 2 (u = 0) to 13 (u close to 1).
    return static_cast<int>((centre + 2.0 * u * free) / 3.0);
}

// Picks a gap in a row that must hold at least one meld. Without a side the widest gap wins; on
// the left the first gap with a usable column; on the right the last gap before a meld. In each
// case the space after the last meld replaces the choice if it is longer.
int TableArranger::findGap(const ArrangedRow& aRow, int aSize, int aSide) const
{
    int chosenStart = 0;
    int chosenLength = 0;
    bool leftChosen = false;
    // The gaps before and between the melds, each keeping one free column from its
    // neighbours.
    for (std::size_t i = 0; i < aRow.melds.size(); ++i)
    {
        const int start = i == 0 ? 0 : aRow.melds[i - 1]->end() + 1;
        // Counts usable columns: between melds in columns 0 to 2 and 10 to 12, start is 4 and the
        // gap is 10 − 4 − 1 = 5, columns 4 to 8. Touching or closely spaced melds give 0 or less.
        const int gap = aRow.melds[i]->column - start - 1;
        if (aSide == 0)
        {
            if (gap > chosenLength)
            {
                chosenStart = start;
                chosenLength = gap;
            }
        }
        else if (aSide < 0)
        {
            if (!leftChosen && gap >= 1)
            {
                chosenStart = start;
                chosenLength = gap;
                leftChosen = true;
            }
        }
        else
        {
            chosenStart = start;
            chosenLength = gap;
        }
    }
    const int lastStart = aRow.melds.back()->end() + 1;
    const int lastLength = mColumns - lastStart;
    if (lastLength > chosenLength)
    {
        chosenStart = lastStart;
        chosenLength = lastLength;
    }
    int column = chosenStart;
    if (aSide > 0)
    {
        column = chosenStart + chosenLength - aSize;
    }
    else if (aSide == 0)
    {
        column = chosenStart + (chosenLength - aSize) / 2;
    }
    // A meld wider than its gap starts at the gap's beginning and runs into the next meld, instead
    // of also covering the one before.
    return std::max(column, chosenStart);
}

// Restores the order by column and then separates melds until each pair has a free column between
// them. The first pair that is too close is handled each time, and the search starts over because
// moving a chain can change later pairs.
void TableArranger::resolveOverlaps(ArrangedRow& aRow)
{
    std::vector<ArrangedMeld*> former;
    // Sorts by inserting again, since locate can change the column of a meld without moving it
    // within its row's list.
    former.swap(aRow.melds);
    for (ArrangedMeld* meld : former)
    {
        aRow.placeAt(*meld);
    }
    for (;;)
    {
        std::size_t i = 0;
        int overlap = 0;
        for (; i + 1 < aRow.melds.size(); ++i)
        {
            // The missing distance, with the free column included: a meld ending at column 5 and
            // the next at column 4 give 5 + 1 − 4 = 2.
            overlap = aRow.melds[i]->end() + 1 - aRow.melds[i + 1]->column;
            if (overlap > 0)
            {
                break;
            }
        }
        if (i + 1 >= aRow.melds.size())
        {
            return;
        }
        RowPusher left(aRow, mColumns, i, -1);
        RowPusher right(aRow, mColumns, i + 1, 1);
        while (overlap > 0)
        {
            // The lighter chain gives way, and on equal weight the right one. Weights are compared
            // anew after each step, because a chain gets heavier when it takes in a neighbour or
            // reaches its edge.
            if (left.weight() < right.weight())
            {
                const int distance = std::min(left.space(), overlap);
                left.shift(distance);
                overlap -= distance;
            }
            else
            {
                // Without space the right chain is at the right edge and is pushed beyond it. A
                // left chain at its edge is never the lighter one, so the overlap always gets
                // resolved; fitRow then pulls the row back.
                const int distance = right.space() > 0 ? std::min(right.space(), overlap) : overlap;
                right.shift(distance);
                overlap -= distance;
            }
        }
    }
}

// Pulls the row in from the right edge as far as the left edge allows, then moves it out of
// negative columns. The left edge has priority: a row too wide for the grid ends up sticking out
// on the right. The row must hold a meld, or the index of the last one would wrap around.
void TableArranger::fitRow(ArrangedRow& aRow)
{
    const std::size_t last = aRow.melds.size() - 1;
    int excess = aRow.melds[last]->end() - mColumns;
    if (excess > 0)
    {
        RowPusher chain(aRow, mColumns, last, -1);
        while (excess > 0 && chain.space() > 0)
        {
            const int distance = std::min(excess, chain.space());
            chain.shift(distance);
            excess -= distance;
        }
    }
    int start = aRow.melds[0]->column;
    if (start < 0)
    {
        RowPusher chain(aRow, mColumns, 0, 1);
        while (start < 0)
        {
            int distance = std::min(-start, chain.space());
            if (distance < 1)
            {
                // No room is left on the right, but the negative columns must still go, so the
                // chain is pushed past the right edge.
                distance = -start;
            }
            chain.shift(distance);
            start += distance;
        }
    }
}

// Closes empty row indexes when the highest row lies too far down, keeping the order of the rows.
// For 4 grid rows, none reserved and rows 0, 2 and 5 in use, there are 6 indexes and 3 empties; 2
// are dropped and 1 is kept, which gives rows 0, 2 and 3. With too few empties to drop, rows stay
// beyond the limit.
void TableArranger::compactRows()
{
    if (mRowList.empty())
    {
        return;
    }
    std::vector<int> used;
    for (const auto& row : mRowList)
    {
        used.push_back(row->row);
    }
    std::ranges::sort(used);
    const long long indexes = static_cast<long long>(used.back()) + 1;
    const long long room = static_cast<long long>(mRows) - mReservedRows;
    if (indexes <= room)
    {
        return;
    }
    // The highest empty indexes go first, and never one of the reserved rows, so
    // the empty indexes that stay are the lowest ones.
    const long long empties = indexes - static_cast<long long>(used.size());
    const long long emptiesReserved = std::max(
        0LL, static_cast<long long>(mReservedRows) -
                 std::count_if(used.begin(), used.end(), [this](int aRow) { return aRow < mReservedRows; }));
    const long long dropped = std::min(indexes - room, empties - std::min(empties, emptiesReserved));
    const long long keptEmpties = empties - std::max(0LL, dropped);
    for (const auto& row : mRowList)
    {
        const long long below =
            std::count_if(used.begin(), used.end(), [&row](int aRow) { return aRow < row->row; });
        // The counts come from the copied numbers in used, so renumbering one row does not disturb
        // the calculation for the next.
        const long long emptiesBelow = row->row - below;
        row->setRow(static_cast<int>(below + std::min(emptiesBelow, keptEmpties)));
    }
    std::ranges::sort(mRowList, [](const std::unique_ptr<ArrangedRow>& aA,
                                   const std::unique_ptr<ArrangedRow>& aB) { return aA->row < aB->row; });
}

void TableArranger::fitGrid(const position::Tabletop& aTable)
{
    for (const auto& row : mRowList)
    {
        fitRow(*row);
    }
    compactRows();
    storePlaces(aTable);
}

// Frees row 0 by moving the unbroken block of rows that starts there one down; rows after the
// first gap stay. Rows 0, 1 and 3 become 1, 2 and 3. Does nothing if a row is already reserved.
void TableArranger::reserveTopRow(const position::Tabletop& aTable)
{
    if (mReservedRows != 0)
    {
        return;
    }
    mReservedRows = 1;
    // Rows 0, 1, 2, ... up to the first free index each move one down, taking over
    // the entry of the index they move to; the last one is appended.
    std::vector<ArrangedRow*> moving;
    for (int index = 0; ArrangedRow* row = findRow(index); ++index)
    {
        moving.push_back(row);
    }
    if (!moving.empty())
    {
        // All moving rows are taken out before any is put back, since each goes into a slot that
        // another one held. The list order matters because findSpotBelow favours rows listed
        // earlier once the grid is full.
        std::vector<std::unique_ptr<ArrangedRow>> owned(moving.size());
        std::vector<std::size_t> slots(moving.size());
        for (std::size_t k = 0; k < moving.size(); ++k)
        {
            const auto it =
                std::ranges::find_if(mRowList, [&](const auto& aRow) { return aRow.get() == moving[k]; });
            slots[k] = static_cast<std::size_t>(it - mRowList.begin());
            owned[k] = std::move(*it);
        }
        for (std::size_t k = 1; k < moving.size(); ++k)
        {
            mRowList[slots[k]] = std::move(owned[k - 1]);
        }
        mRowList.push_back(std::move(owned.back()));
        // The slot of the former row 0 got no successor and is still null; code that walks the
        // list dereferences every entry.
        std::erase(mRowList, nullptr);
        for (std::size_t k = 0; k < moving.size(); ++k)
        {
            moving[k]->setRow(static_cast<int>(k) + 1);
        }
    }
    storePlaces(aTable);
}

// Rows do not move back up by themselves: fitGrid closes the empty top row only if the rows
// otherwise exceed the grid.
void TableArranger::releaseTopRow(const position::Tabletop& aTable)
{
    if (mReservedRows <= 0)
    {
        return;
    }
    mReservedRows = 0;
    fitGrid(aTable);
}

TableArranger::TableArrangement TableArranger::saveLayout() const
{
    return {mReservedRows, mCardPlaces};
}

// Merges the saved cells over the present ones and moves no meld. A sync has to follow before
// anything else stores places, or the melds' current positions overwrite the restored cells.
void TableArranger::restoreLayout(const TableArrangement& aExtract)
{
    mCardPlaces.putAll(aExtract.cells);
    mReservedRows = aExtract.reservedRows > 0 ? 1 : 0;
}

TableArranger::TableLayout TableArranger::serialize() const
{
    TableLayout layout;
    layout.reserve(mCardPlaces.size());
    for (std::size_t i = 0; i < mCardPlaces.size(); ++i)
    {
        layout.push_back({mCardPlaces.keyAt(i), mCardPlaces.valueAt(i)});
    }
    return layout;
}

// Replaces the remembered cells and skips entries without a card. The number of reserved rows is
// not part of this form and stays as it is.
void TableArranger::deserialize(const TableLayout& aSer)
{
    mCardPlaces.clear();
    for (const context::LiveScene::LayoutEntry& entry : aSer)
    {
        if (entry.card != nullptr)
        {
            mCardPlaces.put(entry.card, entry.cell);
        }
    }
}

// The bookkeeping of one grid row while tidying: its runs and its other melds, each
// a stretch of consecutive entries of the sorted lists.
struct TableArranger::TidyRow
{
    int suit = 0;
    int firstRun = 0;
    int runCount = 0;
    // The runs' sizes plus one free column between neighbours.
    int runWidth = 0;
    int firstSet = 0;
    int setCount = 0;
    // The sets' sizes plus one free column after each.
    int setWidth = 0;
};

// Repacks the whole table, runs to the left and other melds to the right. Sorting comes first
// because the packing describes a row as a stretch of consecutive list entries and can join only
// neighbouring runs of one suit.
void TableArranger::tidy(const position::Tabletop& aTable)
{
    struct Sorted
    {
        ArrangedMeld* meld;
        meld::MeldInfo info;
    };
    std::vector<Sorted> runs;
    std::vector<Sorted> others;
    for (const auto& arranged : mMelds)
    {
        const position::TableMeld* meld = aTable.meld(arranged->id);
        if (meld == nullptr)
        {
            continue;
        }
        const meld::MeldInfo info = describe(*meld);
        (info.isRun ? runs : others).push_back({arranged.get(), info});
    }
    std::ranges::stable_sort(runs,
                             [](const Sorted& aA, const Sorted& aB)
                             {
                                 if (aA.info.suit != aB.info.suit)
                                 {
                                     return aA.info.suit < aB.info.suit;
                                 }
                                 if (aA.info.firstValue != aB.info.firstValue)
                                 {
                                     return aA.info.firstValue < aB.info.firstValue;
                                 }
                                 return aA.meld->size > aB.meld->size;
                             });
    std::ranges::stable_sort(others,
                             [](const Sorted& aA, const Sorted& aB)
                             {
                                 if (aA.info.firstValue != aB.info.firstValue)
                                 {
                                     return aA.info.firstValue < aB.info.firstValue;
                                 }
                                 return aA.meld->size < aB.meld->size;
                             });
    std::vector<ArrangedMeld*> runMelds;
    std::vector<int> runSuits;
    for (const Sorted& run : runs)
    {
        runMelds.push_back(run.meld);
        runSuits.push_back(run.info.suit);
    }
    std::vector<ArrangedMeld*> otherMelds;
    for (const Sorted& other : others)
    {
        otherMelds.push_back(other.meld);
    }
    clearRows();
    std::vector<TidyRow> rows = packRuns(runMelds, runSuits);
    packOthers(otherMelds, rows);
    placeTidyRows(rows, runMelds, otherMelds);
    storePlaces(aTable);
    mTidied = true;
}

// Starts with one row per run, then merges and balances. Sizes 3, 4 and 5 of one suit with room
// for two rows: the first pair needs 8 columns and the second 10, so 3 and 4 share a row. More
// rows than the grid has free can remain when no pair may join.
std::vector<TableArranger::TidyRow> TableArranger::packRuns(const std::vector<ArrangedMeld*>& aRuns,
                                                            const std::vector<int>& aSuits) const
{
    std::vector<TidyRow> rows;
    for (std::size_t i = 0; i < aRuns.size(); ++i)
    {
        TidyRow row;
        row.suit = aSuits[i];
        row.firstRun = static_cast<int>(i);
        row.runCount = 1;
        row.runWidth = aRuns[i]->size;
        rows.push_back(row);
    }
    const auto size = [&aRuns](int aIndex) { return aRuns[static_cast<std::size_t>(aIndex)]->size; };
    // Merging: the narrowest neighbouring pair of one suit joins while there are
    // more rows than the grid has free, as long as a joined row leaves a column free.
    const long long room = static_cast<long long>(mRows) - mReservedRows;
    while (static_cast<long long>(rows.size()) > room)
    {
        std::size_t best = rows.size();
        int bestWidth = 0;
        for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        {
            if (rows[i].suit != rows[i + 1].suit)
            {
                continue;
            }
            const int joined = rows[i].runWidth + rows[i + 1].runWidth + 1;
            if (best == rows.size() || joined < bestWidth)
            {
                best = i;
                bestWidth = joined;
            }
        }
        if (best == rows.size() || bestWidth >= mColumns)
        {
            break;
        }
        rows[best].runCount += rows[best + 1].runCount;
        rows[best].runWidth = bestWidth;
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(best) + 1);
    }
    // Balancing: a run moves from the wider row of a pair to the narrower one while
    // that makes the wider one narrower than the other was.
    for (bool moved = true; moved;)
    {
        moved = false;
        for (std::size_t i = 0; i + 1 < rows.size() && !moved; ++i)
        {
            TidyRow& left = rows[i];
            TidyRow& right = rows[i + 1];
            if (left.suit != right.suit)
            {
                continue;
            }
            if (right.runWidth > left.runWidth)
            {
                const int s = size(right.firstRun);
                // Rows of width 3 and 10 (4 and 5 cards) become 8 and 5, as 3 + 4 + 1 < 10. The
                // strict comparison keeps a run from wandering back and forth, and a row's only
                // run never moves, because its size is the whole width.
                if (left.runWidth + s + 1 < right.runWidth)
                {
                    left.runCount += 1;
                    left.runWidth += s + 1;
                    right.firstRun += 1;
                    right.runCount -= 1;
                    right.runWidth -= s + 1;
                    moved = true;
                }
            }
            else if (left.runWidth > right.runWidth)
            {
                const int s = size(left.firstRun + left.runCount - 1);
                if (right.runWidth + s + 1 < left.runWidth)
                {
                    left.runCount -= 1;
                    left.runWidth -= s + 1;
                    // The run given away is the one just before the right row's first, so both
                    // rows remain unbroken stretches of the sorted list.
                    right.firstRun -= 1;
                    right.runCount += 1;
                    right.runWidth += s + 1;
                    moved = true;
                }
            }
        }
    }
    return rows;
}

// Spreads the other melds over the rows as evenly as their widths allow. Leftovers first raise the
// quotas, then bring additional rows, and finally force melds too wide for the grid into empty
// rows. As many rows as there are melds may be added, each able to take one by force, so the loop
// ends with all of them placed.
void TableArranger::packOthers(const std::vector<ArrangedMeld*>& aOthers, std::vector<TidyRow>& aRows) const
{
    const int n = std::max({1, mRows - mReservedRows, static_cast<int>(aRows.size())});
    const int total = static_cast<int>(aOthers.size());
    while (static_cast<int>(aRows.size()) < n)
    {
        aRows.emplace_back();
    }
    int appended = 0;
    bool forced = false;
    for (;;)
    {
        // Seven melds over three rows give a share of 2 and one extra, so the quotas are 3, 2 and
        // 2. A share of at least 1 lets every row try to take a meld.
        int share = std::max(total / n, 1);
        int extras = std::max(total - n * share, 0);
        int previous = total;
        int left = total;
        for (;;)
        {
            // Each pass starts over, so a row always holds consecutive melds.
            int next = 0;
            int extrasTaken = 0;
            for (TidyRow& row : aRows)
            {
                row.firstSet = next;
                row.setCount = 0;
                row.setWidth = 0;
                const int quota = extrasTaken < extras ? share + 1 : share;
                while (row.setCount < quota && next < total)
                {
                    const int size = aOthers[static_cast<std::size_t>(next)]->size;
                    const bool fits = row.runWidth + 1 + row.setWidth + 1 + size <= mColumns;
                    if (!fits && !(forced && row.runCount == 0 && row.setCount == 0))
                    {
                        break;
                    }
                    row.setCount += 1;
                    row.setWidth += size + 1;
                    ++next;
                }
                if (row.setCount > share)
                {
                    ++extrasTaken;
                }
            }
            left = total - next;
            // Raising the quotas helps only while fewer melds remain after each pass; once that
            // stops, width is the limit and more rows are needed.
            if (left == 0 || left >= previous)
            {
                break;
            }
            extras += left;
            while (extras >= n)
            {
                extras -= n;
                share += 1;
            }
            previous = left;
        }
        if (left == 0)
        {
            return;
        }
        if (appended >= total)
        {
            forced = true;
        }
        else
        {
            aRows.emplace_back();
            ++appended;
        }
    }
}

void TableArranger::placeTidyRows(const std::vector<TidyRow>& aRows, const std::vector<ArrangedMeld*>& aRuns,
                                  const std::vector<ArrangedMeld*>& aOthers)
{
    for (std::size_t k = 0; k < aRows.size(); ++k)
    {
        const TidyRow& tidyRow = aRows[k];
        // Skipping empty entries keeps rows without melds out of mRowList; the index k still
        // counts them, so their grid rows stay free.
        if (tidyRow.runCount == 0 && tidyRow.setCount == 0)
        {
            continue;
        }
        ArrangedRow& row = rowAt(static_cast<int>(k) + mReservedRows);
        int column = 0;
        for (int i = tidyRow.firstRun; i < tidyRow.firstRun + tidyRow.runCount; ++i)
        {
            ArrangedMeld& meld = *aRuns[static_cast<std::size_t>(i)];
            meld.column = column;
            row.placeAt(meld);
            column += meld.size + 1;
        }
        // The width includes a free column after the last meld. With 20 columns and two melds of
        // 4, setWidth is 10: they fill columns 10 to 13 and 15 to 18, and column 19 stays free.
        column = std::max(0, mColumns - tidyRow.setWidth);
        for (int i = tidyRow.firstSet; i < tidyRow.firstSet + tidyRow.setCount; ++i)
        {
            ArrangedMeld& meld = *aOthers[static_cast<std::size_t>(i)];
            meld.column = column;
            row.placeAt(meld);
            column += meld.size + 1;
        }
    }
}

// Gives each meld a random spot below the reserved rows, regardless of remembered cells and
// automatic tidying. The rows are emptied first and filled one meld at a time, so each choice
// takes the melds already placed into account.
void TableArranger::scatter(const position::Tabletop& aTable)
{
    clearRows();
    for (const auto& arranged : mMelds)
    {
        const position::TableMeld* meld = aTable.meld(arranged->id);
        if (meld == nullptr)
        {
            continue;
        }
        const GridCell spot = findSpotBelow(*meld, true, mReservedRows);
        arranged->column = spot.column;
        rowAt(spot.row).placeAt(*arranged);
    }
    storePlaces(aTable);
    mTidied = false;
}

// Rows come in list order, which need not be ascending, so the row number is given with each; the
// ids within a row run from left to right.
std::vector<TableArranger::RowView> TableArranger::rows() const
{
    std::vector<RowView> views;
    for (const auto& row : mRowList)
    {
        RowView view{row->row, {}};
        for (const ArrangedMeld* meld : row->melds)
        {
            view.melds.push_back(meld->id);
        }
        views.push_back(std::move(view));
    }
    return views;
}

} // namespace vuzadureza::tavrin::scene
