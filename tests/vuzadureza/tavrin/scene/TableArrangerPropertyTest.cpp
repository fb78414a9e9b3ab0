/*
 * Drives a TableArranger through long seeded sequences of random operations and checks the stored
 * layout after each one. The helpers draw melds and cards from one generator, change the fixture's
 * table directly, and leave it to the test body to sync the arranger afterwards. Two checkers then
 * compare the arranger with the table: one for places and row membership after each step, one for
 * spacing and the edges only after a sync. Their assertions carry the seed and step, so a failure
 * names the sequence that led to it.
 */
#include "vuzadureza/tavrin/scene/TableArranger.h"

#include "ArrangerFixture.h"

#include "vuzadureza/tavrin/cards/CardId.h"
#include "vuzadureza/tavrin/meld/MeldInfo.h"
#include "vuzadureza/tavrin/position/TableMeld.h"
#include "vuzadureza/tavrin/util/OrderedSet.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::scene::testing
{
namespace
{

using cards::CardId;
using cards::FaceId;
using context::LiveScene;

// Seeded random tables and operations on them: melds laid at chosen cells, at the
// spot rule's spot or with no cell at all, cards added, taken and split off, tidy,
// scatter, the pinned row reserved and released, and grids from 0 × 0 up. After
// every operation that stores places, the card memory must hold exactly the
// table's cards at their melds' cells and every meld must lie in one row; after
// every sync, neighbours keep a free column between them and a row runs past the
// right edge only when its melds do not fit the grid. The run finishing at all is
// the check that no repair loops for ever; an alarm ends the program if one does.
class TableArrangerPropertyTest : public ArrangerFixture
{
  protected:
    // Kept apart from the inherited random, so the sequence of operations depends on the seed
    // alone and not on how often other code draws from that one.
    util::Random choices{1};

    int pick(int aBound) { return choices.nextInt(aBound); }

    bool onTable(const CardId* aCard) { return table().meldOf(aCard) != nullptr; }

    // Tries the decks in order and returns the first copy of the face that is not on the table, or
    // null when each copy is already laid. Callers must handle the null.
    const CardId* card(int aSuit, int aValue)
    {
        for (int deck = 0; deck < CardId::DECKS; ++deck)
        {
            const CardId* found = CardId::of(FaceId::of(aSuit, aValue), deck);
            if (!onTable(found))
            {
                return found;
            }
        }
        return nullptr;
    }

    // A run or a set of free cards, empty when the draw finds none.
    meld::CardRow randomMeld()
    {
        meld::CardRow row;
        if (pick(2) == 0)
        {
            const int suit = pick(FaceId::SUIT_COUNT);
            const int length = 3 + pick(6);
            // The bound keeps the run inside the values: the highest start is MAX_VALUE - length +
            // 1, whose last card is exactly MAX_VALUE.
            const int first = 1 + pick(FaceId::MAX_VALUE - length + 1);
            for (int value = first; value < first + length; ++value)
            {
                const CardId* next = card(suit, value);
                if (next == nullptr)
                {
                    // Cards collected so far are simply dropped; nothing has been laid yet, so the
                    // table is unchanged.
                    return {};
                }
                row.push_back(next);
            }
        }
        else
        {
            const int value = 1 + pick(FaceId::MAX_VALUE);
            // Three or four suits, counted from suit 0. The faces within one meld all differ, so
            // card() cannot return the same card twice although the row is not on the table yet.
            const int count = 3 + pick(2);
            for (int suit = 0; suit < count; ++suit)
            {
                const CardId* next = card(suit, value);
                if (next == nullptr)
                {
                    return {};
                }
                row.push_back(next);
            }
        }
        return row;
    }

    // May lay nothing when the draw finds no free cards; the sync that follows in the test then
    // runs on an unchanged table.
    void layRandom(TableArranger& aArranger)
    {
        const meld::CardRow row = randomMeld();
        if (row.empty())
        {
            return;
        }
        const int id = table().lay(meld::SimpleMeld(context, row));
        const position::TableMeld& laid = *table().meld(id);
        switch (pick(3))
        {
        case 0:
        {
            const Vec2 size = aArranger.gridSize();
            // The cell may lie off the grid: with 10 columns the column runs from -3 to 13, and
            // with 4 rows the row runs from 0 to 6.
            aArranger.placeAt(
                laid, Vec2(pick(static_cast<int>(size.x()) + 7) - 3, pick(static_cast<int>(size.y()) + 3)));
            break;
        }
        case 1:
            aArranger.spotFor(laid);
            break;
        // No cell is given here, so the arranger first has to deal with this meld in the next
        // sync.
        default:
            break;
        }
    }

    // Null on an empty table, which also keeps pick() from being called with a bound of 0.
    position::TableMeld* randomMeldOnTable()
    {
        if (table().empty())
        {
            return nullptr;
        }
        return &table().meldAt(static_cast<std::size_t>(pick(static_cast<int>(table().size()))));
    }

    // Extends a run at either end or a set by a missing suit. Does nothing when the meld is full
    // or no copy of the wanted card is free.
    void addRandom()
    {
        position::TableMeld* meld = randomMeldOnTable();
        if (meld == nullptr)
        {
            return;
        }
        meld::MeldInfo info;
        meld->describe(info);
        const CardId* extra = nullptr;
        if (info.isRun)
        {
            // A run that starts at 1 is extended at its end even if the draw chose the front; one
            // that also ends at MAX_VALUE gets no card.
            extra = pick(2) == 0 && info.firstValue > 1  ? card(info.suit, info.firstValue - 1)
                    : info.lastValue < FaceId::MAX_VALUE ? card(info.suit, info.lastValue + 1)
                                                         : nullptr;
        }
        else if (info.firstValue > 0 && meld->size() < FaceId::SUIT_COUNT)
        {
            for (int suit = 0; suit < FaceId::SUIT_COUNT && extra == nullptr; ++suit)
            {
                // Jokers are skipped, so a suit counts as present only through a real card of it.
                const bool present =
                    std::ranges::any_of(meld->row(), [suit](const CardId* aCard)
                                        { return !aCard->isJoker() && aCard->suit() == suit; });
                extra = present ? nullptr : card(suit, info.firstValue);
            }
        }
        if (extra != nullptr)
        {
            meld->addCard(extra);
        }
    }

    void takeRandom()
    {
        if (position::TableMeld* meld = randomMeldOnTable())
        {
            meld->removeAt(pick(meld->size()));
        }
    }

    // A fatal assertion leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test too.
    void checkPlaces(const TableArranger& aArranger, const std::string& aWhere)
    {
        util::OrderedSet<const CardId*> cardsOnTable;
        for (const position::TableMeld* meld : table().melds())
        {
            const Vec2 place = aArranger.getPosition(meld->id());
            for (int i = 0; i < meld->size(); ++i)
            {
                cardsOnTable.add(meld->cardAt(i));
                const LiveScene::GridCell* cell = aArranger.cardPlaces().get(meld->cardAt(i));
                ASSERT_NE(cell, nullptr) << aWhere;
                // Cards lie side by side from the meld's place: a meld of three at (4, 2) fills
                // columns 4, 5 and 6 of row 2. A negative row counts as row 0 for the cells.
                ASSERT_EQ(*cell, (LiveScene::GridCell{static_cast<int>(place.x()) + i,
                                                      std::max(0, static_cast<int>(place.y()))}))
                    << aWhere;
            }
        }
        // Each table card was found above, so equal counts mean that no card which has left the
        // table is still remembered.
        ASSERT_EQ(aArranger.cardPlaces().size(), cardsOnTable.size()) << aWhere;
        // Each meld in exactly one row, the row of its own place.
        std::vector<int> seen;
        for (const TableArranger::RowView& row : aArranger.rows())
        {
            ASSERT_FALSE(row.melds.empty()) << aWhere;
            for (const int id : row.melds)
            {
                ASSERT_EQ(static_cast<int>(aArranger.getPosition(id).y()), row.row) << aWhere;
                seen.push_back(id);
            }
        }
        std::ranges::sort(seen);
        std::vector<int> ids = table().ids();
        std::ranges::sort(ids);
        // Comparing sorted lists catches a meld missing from the rows as well as one listed twice.
        ASSERT_EQ(seen, ids) << aWhere;
    }

    // Relies on checkPlaces() having run first, since it reads the front and back of each row and
    // so needs rows that are not empty.
    void checkRows(const TableArranger& aArranger, const std::string& aWhere)
    {
        const int columns = static_cast<int>(aArranger.gridSize().x());
        for (const TableArranger::RowView& row : aArranger.rows())
        {
            // Becomes the narrowest width the row can have. Starting at -1 cancels the gap counted
            // after the last meld: sizes 3, 4 and 5 give -1 + 4 + 5 + 6 = 14, which is 12 cards
            // and 2 gaps.
            int extent = -1;
            for (std::size_t i = 0; i < row.melds.size(); ++i)
            {
                const int size = table().meld(row.melds[i])->size();
                extent += size + 1;
                if (i + 1 < row.melds.size())
                {
                    const int column = static_cast<int>(aArranger.getPosition(row.melds[i]).x());
                    const int next = static_cast<int>(aArranger.getPosition(row.melds[i + 1]).x());
                    // A meld of 3 at column 2 ends in column 5, so its neighbour may start at 6 at
                    // the earliest.
                    ASSERT_LE(column + size + 1, next) << aWhere << ", row " << row.row;
                }
            }
            const int last = row.melds.back();
            const int end = static_cast<int>(aArranger.getPosition(last).x()) + table().meld(last)->size();
            if (end > columns)
            {
                // Running over the edge is accepted only if even the tightest packing would be too
                // wide.
                ASSERT_GT(extent, columns) << aWhere << ", row " << row.row << " runs past the edge";
            }
            ASSERT_GE(aArranger.getPosition(row.melds.front()).x(), 0) << aWhere;
        }
    }
};

TEST_F(TableArrangerPropertyTest, EveryOperationKeepsTheLayoutSound)
{
    constexpr int SEEDS = 150;
    constexpr int STEPS = 80;
    // A repair that never ends stops the test program with the alarm signal.
    alarm(60);
    for (int seed = 1; seed <= SEEDS; ++seed)
    {
        // Both generators are reseeded, the table is emptied and a new arranger is built, so each
        // seed starts afresh and does not depend on those before it.
        choices.seed(static_cast<std::uint64_t>(seed));
        random.seed(static_cast<std::uint64_t>(seed) * 7919);
        for (const int id : table().ids())
        {
            table().remove(id);
        }
        // The arranger reads this flag through its callback, so it is drawn before the arranger
        // exists and then stays fixed for the whole seed.
        autoTidy = pick(2) == 0;
        TableArranger local([this] { return autoTidy; });
        local.setGridSize(table(), Vec2(8 + pick(20), 1 + pick(6)));
        for (int step = 0; step < STEPS; ++step)
        {
            const std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(step);
            // Of twelve equal chances, three lay a meld, two add a card, two take one, and one
            // each goes to tidy, scatter, the top row, a new grid and a bare sync.
            const int operation = pick(12);
            bool synced = true;
            switch (operation)
            {
            case 0:
            case 1:
            case 2:
                layRandom(local);
                local.sync(table());
                break;
            case 3:
            case 4:
                addRandom();
                local.sync(table());
                break;
            case 5:
            case 6:
                takeRandom();
                local.sync(table());
                break;
            case 7:
                local.tidy(table());
                synced = false;
                break;
            case 8:
                local.scatter(table());
                synced = false;
                break;
            case 9:
                // Whether the row is already reserved is not tracked, so repeated reserves and
                // releases without a reserve occur as well.
                if (pick(2) == 0)
                {
                    local.reserveTopRow(table());
                }
                else
                {
                    local.releaseTopRow(table());
                }
                synced = false;
                break;
            // Width and height are drawn separately, so a grid can have columns but no rows, or
            // the reverse.
            case 10:
                // Mostly sizes of a real table, sometimes down to nothing.
                local.setGridSize(table(), Vec2(pick(6) == 0 ? pick(3) : 8 + pick(23),
                                                pick(6) == 0 ? pick(2) : 1 + pick(6)));
                synced = false;
                break;
            default:
                local.sync(table());
                break;
            }
            ASSERT_NO_FATAL_FAILURE(checkPlaces(local, where));
            if (synced)
            {
                ASSERT_NO_FATAL_FAILURE(checkRows(local, where));
            }
            else if (pick(2) == 0)
            {
                // Syncing only half the time lets the next operation also meet a layout that has
                // not been synced since the last change.
                local.sync(table());
                ASSERT_NO_FATAL_FAILURE(checkPlaces(local, where + " (synced)"));
                ASSERT_NO_FATAL_FAILURE(checkRows(local, where + " (synced)"));
            }
        }
    }
    // Cancels the pending alarm so that it cannot end the program during a later test.
    alarm(0);
}

} // namespace
} // namespace vuzadureza::tavrin::scene::testing
