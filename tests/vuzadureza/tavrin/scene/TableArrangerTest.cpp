/*
 * Checks how a TableArranger turns remembered card cells into meld positions, repairs crowded rows
 * and picks spots for new melds. The tests lay melds through the fixture's helpers, call sync, and
 * compare positions, rows or card places with worked figures. Places are remembered by card, not
 * by meld, so after an added card, a split or a loaded layout the next sync finds a meld's
 * position through the cards it holds. The tests therefore sync after laying, deserializing or
 * restoring before they read a position. Case tables drive the push, compact, reserve and gap
 * rules, and single tests cover the rest.
 */
#include "vuzadureza/tavrin/scene/TableArranger.h"

#include "ArrangerFixture.h"

#include "vuzadureza/tavrin/context/SavedGame.h"
#include "vuzadureza/tavrin/position/TableMeld.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::scene::testing
{
namespace
{

using context::LiveScene;
using position::testing::parseCard;

// Adds nothing to the fixture but a suite name of its own. GoogleTest builds a new object for each
// test, so no remembered card place passes from one test to the next.
class TableArrangerTest : public ArrangerFixture
{
};

struct Laid
{
    std::string cards;
    // Cell of the meld's first card; the other cards take the columns to its right. It may lie
    // outside the grid, as the -2 in PUSH_CASES does.
    int column;
    int row;
};

// Melds laid and synced, then more laid and synced: the columns of all, in laying order.
struct PushCase
{
    const char* name;
    int columns;
    std::vector<Laid> first;
    std::vector<Laid> then;
    std::vector<int> expected;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// PushCase. Without it a failure would show the parameter as raw bytes.
void PrintTo(const PushCase& aCase, std::ostream* aOut)
{
    *aOut << aCase.name;
}

// Neighbours in a row need one free column between them. In the first case A covers 2 to 4 and C 5
// to 7, so A gives way to 1; B at 8 touches C and goes to 9. In RowPushedInFromTheLeft the whole
// row shifts by 2, in RowPulledInFromTheRight B alone goes back from 8 to 7, where it ends in
// column 9, the last of 10.
const std::vector<PushCase> PUSH_CASES = {
    // The 3-card meld on the left is lighter than the 7-card chain on the right and
    // moves first; then the 6-card chain on the left outweighs the 4-card meld.
    {"LighterChainMovesFirst",
     20,
     {{"A1 A2 A3", 2, 0}, {"B1 B2 B3 B4", 8, 0}},
     {{"C1 C2 C3", 5, 0}},
     {1, 9, 5}},
    // The left chain touches the left edge, so the right one runs past the right edge.
    {"LeftEdgeChainStands",
     10,
     {{"A1 A2 A3 A4", 0, 0}, {"B1 B2 B3 B4", 5, 0}},
     {{"C1 C2 C3", 2, 0}},
     {0, 9, 5}},
    {"EqualWeightsMoveTheRightChain", 20, {{"A1 A2 A3", 5, 0}}, {{"B1 B2 B3", 8, 0}}, {5, 9}},
    {"RowPushedInFromTheLeft", 10, {{"A1 A2 A3", -2, 0}, {"B1 B2 B3", 2, 0}}, {}, {0, 4}},
    {"RowPulledInFromTheRight", 10, {{"A1 A2 A3", 1, 0}, {"B1 B2 B3", 8, 0}}, {}, {1, 7}},
};

class PushTest : public ArrangerFixture, public ::testing::WithParamInterface<PushCase>
{
};

TEST_P(PushTest, RepairsOverlapsAndFitsTheRow)
{
    const PushCase& c = GetParam();
    grid(c.columns, 3);
    std::vector<int> ids;
    for (const Laid& laid : c.first)
    {
        ids.push_back(put(laid.cards, laid.column, laid.row));
    }
    // Settles the first melds before the others arrive, so that the later ones meet cards with
    // remembered places. Where c.then is empty, the second sync has to leave the repaired row as
    // it is.
    sync();
    for (const Laid& laid : c.then)
    {
        ids.push_back(put(laid.cards, laid.column, laid.row));
    }
    sync();
    EXPECT_EQ(columns(ids), c.expected);
    // Repairs shift melds sideways and never into another row: all cases are laid in row 0 and
    // have to stay there.
    EXPECT_EQ(rowsOf(ids), std::vector<int>(ids.size(), 0));
}

// The lambda makes the case name part of the test name, so names have to be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Figures, PushTest, ::testing::ValuesIn(PUSH_CASES),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

// A5 is the second card and remembered in column 7, so the meld starts at 7 - 1 = 6. The joker's
// own remembered column 3 loses against that and is overwritten with 6, while A6, which had no
// place, gets 8.
TEST_F(TableArrangerTest, TheFirstNaturalCardPlacesTheMeldAndTheJokerFollows)
{
    grid(20, 4);
    const int id = lay("J0 A5 A6");
    arranger.deserialize({{parseCard("J0"), {3, 2}}, {parseCard("A5"), {7, 2}}});
    sync();
    EXPECT_EQ(arranger.getPosition(id), Vec2(6, 2));
    EXPECT_EQ(*arranger.cardPlaces().get(parseCard("J0")), (LiveScene::GridCell{6, 2}));
    EXPECT_EQ(*arranger.cardPlaces().get(parseCard("A6")), (LiveScene::GridCell{8, 2}));
}

// A5 is remembered in column 4 and is now the second card, so the meld starts at 4 - 1 = 3. The
// cards that were there before keep their columns, and the run doesn't jump on the table.
TEST_F(TableArrangerTest, ACardAddedInFrontOfARunTakesTheColumnBefore)
{
    grid(20, 4);
    const int id = put("A5 A6 A7", 4, 0);
    sync();
    ASSERT_TRUE(table().meld(id)->addCard(parseCard("A4")));
    sync();
    EXPECT_EQ(arranger.getPosition(id), Vec2(3, 0));
    EXPECT_EQ(*arranger.cardPlaces().get(parseCard("A5")), (LiveScene::GridCell{4, 0}));
    EXPECT_EQ(*arranger.cardPlaces().get(parseCard("A7")), (LiveScene::GridCell{6, 0}));
}

TEST_F(TableArrangerTest, ARunSplitInTheMiddleLeavesBothPartsWhereTheirCardsWere)
{
    grid(20, 4);
    const int id = put("A1 A2 A3 A4 A5 A6 A7", 2, 1);
    sync();
    // Takes out A4, the card at index 3, which leaves A1 to A3 under the old id and A5 to A7 in a
    // new meld. A5 lay in column 2 + 4 = 6, and that is where the new meld starts. The sync also
    // forgets the place of A4, since it is no longer on the table.
    ASSERT_TRUE(table().meld(id)->removeAt(3));
    ASSERT_EQ(table().size(), 2U);
    sync();
    const int rest = table().ids().back();
    EXPECT_EQ(arranger.getPosition(id), Vec2(2, 1));
    EXPECT_EQ(arranger.getPosition(rest), Vec2(6, 1));
    EXPECT_FALSE(arranger.cardPlaces().containsKey(parseCard("A4")));
}

// Rows holding one meld each, grid of 4 rows: the rows they lie in after a sync.
struct CompactCase
{
    const char* name;
    std::vector<int> rows;
    std::vector<int> expected;
};

void PrintTo(const CompactCase& aCase, std::ostream* aOut)
{
    *aOut << aCase.name;
}

// Row 5 doesn't exist in a grid of 4 rows, so the first case is renumbered without gaps. In the
// second the lowest meld is in row 3, the last one that fits, so the gap at row 2 stays.
const std::vector<CompactCase> COMPACT_CASES = {
    {"GapsClosedFromTheBottom", {0, 1, 3, 5}, {0, 1, 2, 3}},
    {"RoomEnoughNothingMoves", {0, 1, 3}, {0, 1, 3}},
};

class CompactTest : public ArrangerFixture, public ::testing::WithParamInterface<CompactCase>
{
};

TEST_P(CompactTest, RenumbersRowsOnlyWhenTheyDoNotFit)
{
    grid(20, 4);
    const std::vector<int> ids = putInRows(GetParam().rows);
    EXPECT_EQ(rowsOf(ids), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Figures, CompactTest, ::testing::ValuesIn(COMPACT_CASES),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

struct ReserveCase
{
    const char* name;
    std::vector<int> rows;
    std::vector<int> reserved;
};

void PrintTo(const ReserveCase& aCase, std::ostream* aOut)
{
    *aOut << aCase.name;
}

// In the first case row 2 is empty, so rows 0 and 1 move down by one into the gap and row 3 isn't
// touched. In the second row 0 is free already, and reserving it costs no move.
const std::vector<ReserveCase> RESERVE_CASES = {
    {"RowsDownToTheFirstGapMove", {0, 1, 3}, {1, 2, 3}},
    {"AnEmptyTopRowMovesNothing", {1, 2}, {1, 2}},
};

class ReserveTest : public ArrangerFixture, public ::testing::WithParamInterface<ReserveCase>
{
};

TEST_P(ReserveTest, HoldsTheTopRowFreeAndReleasingMovesNothingBack)
{
    grid(20, 4);
    const std::vector<int> ids = putInRows(GetParam().rows);
    arranger.reserveTopRow(table());
    EXPECT_EQ(arranger.reservedRows(), 1);
    EXPECT_EQ(rowsOf(ids), GetParam().reserved);
    // The places survive the next sync, which reads them from the card memory.
    sync();
    EXPECT_EQ(rowsOf(ids), GetParam().reserved);
    arranger.releaseTopRow(table());
    EXPECT_EQ(arranger.reservedRows(), 0);
    // Releasing gives up the claim on row 0 but leaves the melds where they are; compacting
    // upwards would move the table under the player.
    EXPECT_EQ(rowsOf(ids), GetParam().reserved);
}

INSTANTIATE_TEST_SUITE_P(Figures, ReserveTest, ::testing::ValuesIn(RESERVE_CASES),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(TableArrangerTest, TheSpotRuleFavoursTheTopRows)
{
    grid(20, 4);
    const meld::SimpleMeld meld(context, cards("A1 A2 A3"));
    constexpr int DRAWS = 64000;
    std::array<int, 4> counts{};
    for (int i = 0; i < DRAWS; ++i)
    {
        const LiveScene::GridCell spot = arranger.findSpot(meld);
        ASSERT_GE(spot.row, 0);
        ASSERT_LT(spot.row, 4);
        ++counts[static_cast<std::size_t>(spot.row)];
    }
    // The odds are those of the smallest of three even draws from 4 rows: row r has ((4 - r)³ - (3
    // - r)³) / 64, so row 0 has (64 - 27) / 64 = 37 / 64 and row 3 has 1 / 64.
    const std::array<double, 4> odds = {37.0 / 64, 19.0 / 64, 7.0 / 64, 1.0 / 64};
    for (std::size_t row = 0; row < 4; ++row)
    {
        // With 64000 independent draws the share of row 0 has a standard deviation of about 0.002,
        // so 0.006 leaves room for roughly three of them. Fewer draws would need a wider
        // tolerance.
        EXPECT_NEAR(static_cast<double>(counts[row]) / DRAWS, odds[row], 0.006) << "row " << row;
    }
    // The spot rule remembers nothing.
    EXPECT_TRUE(arranger.cardPlaces().empty());
}

TEST_F(TableArrangerTest, CentredColumnsInAnEmptyRowLieBetweenASixthAndFiveSixths)
{
    grid(20, 1);
    const meld::SimpleMeld meld(context, cards("A1 A2 A3"));
    int lowest = 100;
    int highest = -1;
    // Column 2 comes up for u below 1 / 34 and column 13 for u from 31 / 34 on, so 2000 even draws
    // practically always reach both ends.
    for (int i = 0; i < 2000; ++i)
    {
        const int columnFound = arranger.findSpot(meld).column;
        lowest = std::min(lowest, columnFound);
        highest = std::max(highest, columnFound);
    }
    // c = (20 − 3) / 2 = 8, then (8 + 2u × 17) / 3 cut toward zero for u in [0, 1): 2 to 13.
    EXPECT_EQ(lowest, 2);
    EXPECT_EQ(highest, 13);
}

// A meld of three cards given a spot in a 20-column row that already holds melds.
struct GapCase
{
    const char* name;
    std::vector<int> held;
    bool autoTidy;
    const char* meld;
    int expected;
};

void PrintTo(const GapCase& aCase, std::ostream* aOut)
{
    *aOut << aCase.name;
}

// A free column is kept beside held melds. With one at 5 to 7 the longest gap is 9 to 19: its left
// end gives 9, its right end 20 - 3 = 17, its centre 9 + (11 - 3) / 2 = 13. With melds at 2 and 12
// the gaps are 6 to 10 and 16 to 19; the run goes to 16, while the set ends at column 10 and so
// starts at 8.
const std::vector<GapCase> GAP_CASES = {
    {"OneMeldCentre", {5}, false, "D1 D2 D3", 13},
    {"OneMeldLeft", {5}, true, "D1 D2 D3", 9},
    {"OneMeldRight", {5}, true, "A9 B9 C9", 17},
    {"TwoMeldsCentre", {2, 12}, false, "D1 D2 D3", 7},
    {"TwoMeldsLeftTakesTheLongerLastGap", {2, 12}, true, "D1 D2 D3", 16},
    {"TwoMeldsRight", {2, 12}, true, "A9 B9 C9", 8},
};

class GapTest : public ArrangerFixture, public ::testing::WithParamInterface<GapCase>
{
};

TEST_P(GapTest, PicksTheGapOfItsSide)
{
    grid(20, 1);
    const std::array<const char*, 2> melds = {"A1 A2 A3", "B1 B2 B3"};
    for (std::size_t i = 0; i < GetParam().held.size(); ++i)
    {
        put(melds[i], GetParam().held[i], 0);
    }
    sync();
    // Set after the sync, so that it bears on the search for a spot and not on how the held melds
    // were laid.
    autoTidy = GetParam().autoTidy;
    const meld::SimpleMeld meld(context, cards(GetParam().meld));
    const LiveScene::GridCell spot = arranger.findSpot(meld);
    EXPECT_EQ(spot, (LiveScene::GridCell{GetParam().expected, 0}));
}

INSTANTIATE_TEST_SUITE_P(Figures, GapTest, ::testing::ValuesIn(GAP_CASES),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(TableArrangerTest, WithAutoTidyRunsStartLeftAndSetsEndRight)
{
    grid(20, 4);
    autoTidy = true;
    const meld::SimpleMeld run(context, cards("A1 A2 A3"));
    const meld::SimpleMeld set(context, cards("A5 B5 C5"));
    EXPECT_EQ(arranger.findSpot(run).column, 0);
    EXPECT_EQ(arranger.findSpot(set).column, 17);
    // Scatter asks the rule with the sides off.
    EXPECT_NE(arranger.findSpot(set, true).column, 17);
}

// The melds cover columns 0 to 3 and 5 to 8 and leave single columns free, too few for three
// cards. The answer is row 1, one past the grid's only row: a spot may lie outside the grid.
TEST_F(TableArrangerTest, FullRowsSendANewMeldToANewRowBelow)
{
    grid(10, 1);
    put("A1 A2 A3 A4", 0, 0);
    put("B1 B2 B3 B4", 5, 0);
    sync();
    const meld::SimpleMeld meld(context, cards("C1 C2 C3"));
    EXPECT_EQ(arranger.findSpot(meld).row, 1);
}

TEST_F(TableArrangerTest, SpotForRemembersTheCardsAndTheMeldTakesItAtTheNextSync)
{
    grid(20, 4);
    const meld::SimpleMeld meld(context, cards("A1 A2 A3"));
    // The spot is drawn at random, so the test compares with what came back instead of a fixed
    // cell. A3 is the third card, hence the column + 2. The meld laid afterwards is never placed
    // by hand; sync finds it through the remembered cards.
    const Vec2 spot = arranger.spotFor(meld);
    EXPECT_EQ(*arranger.cardPlaces().get(parseCard("A3")),
              (LiveScene::GridCell{static_cast<int>(spot.x()) + 2, static_cast<int>(spot.y())}));
    const int id = table().lay(meld);
    sync();
    EXPECT_EQ(arranger.getPosition(id), spot);
}

// The run covers columns 5 to 7. With true the meld starting right of the cell is sought, with
// false the one ending left of it. 0 means no neighbour: a cell on the meld itself doesn't count,
// nor does one in another row.
TEST_F(TableArrangerTest, MeldAtFindsTheNeighbourOnEitherSide)
{
    grid(20, 2);
    const int id = put("A1 A2 A3", 5, 1);
    sync();
    EXPECT_EQ(arranger.meldAt(Vec2(4, 1), true), id);
    EXPECT_EQ(arranger.meldAt(Vec2(8, 1), false), id);
    EXPECT_EQ(arranger.meldAt(Vec2(5, 1), true), 0);
    EXPECT_EQ(arranger.meldAt(Vec2(4, 0), true), 0);
}

TEST_F(TableArrangerTest, ACardThatLeavesAndComesBackGivesAnEqualExtract)
{
    grid(20, 4);
    const int id = put("A1 A2 A3 A4", 2, 0);
    sync();
    const LiveScene::TableArrangement before = arranger.saveLayout();
    EXPECT_EQ(arranger.saveLayout(), before);

    // Removes the last card, so the rest stays one meld. A4 loses its place and gets the same one,
    // column 5, when it is added again, which is why the extracts compare equal.
    ASSERT_TRUE(table().meld(id)->removeAt(3));
    sync();
    EXPECT_NE(arranger.saveLayout(), before);
    ASSERT_TRUE(table().meld(id)->addCard(parseCard("A4")));
    sync();
    EXPECT_EQ(arranger.saveLayout(), before);

    // The reserved-row count is part of the extract.
    arranger.reserveTopRow(table());
    const LiveScene::TableArrangement reserved = arranger.saveLayout();
    EXPECT_NE(reserved, before);
    EXPECT_TRUE(TableArranger::hasReservedRows(reserved));
    EXPECT_FALSE(TableArranger::hasReservedRows(before));
}

TEST_F(TableArrangerTest, RestoringAnExtractPutsCellsAndThePinnedRowBack)
{
    grid(20, 4);
    const int id = put("A1 A2 A3", 2, 0);
    sync();
    arranger.reserveTopRow(table());
    const LiveScene::TableArrangement reserved = arranger.saveLayout();
    arranger.releaseTopRow(table());
    arranger.placeAt(*table().meld(id), Vec2(9, 2));
    sync();
    ASSERT_EQ(arranger.getPosition(id), Vec2(9, 2));

    // Brings the count of reserved rows back at once, while the meld's position is read after a
    // sync. The expected row is 1, as the extract was taken when reserving had already moved the
    // meld down from row 0.
    arranger.restoreLayout(reserved);
    EXPECT_EQ(arranger.reservedRows(), 1);
    sync();
    EXPECT_EQ(arranger.getPosition(id), Vec2(2, 1));
}

TEST_F(TableArrangerTest, ASavedLayoutHoldsThreeValuesPerCard)
{
    grid(20, 4);
    const std::vector<const cards::CardId*> codes = {
        cards::CardId::deserialize("0a"), cards::CardId::deserialize("0b"), cards::CardId::deserialize("0c")};
    const int id = table().lay(meld::SimpleMeld(context, meld::CardRow(codes.begin(), codes.end())));
    arranger.placeAt(*table().meld(id), Vec2(3, 1));
    sync();
    // Written into a saved game and read back as text, as the store does.
    const util::Entity written = context::SavedGame::ofRunning(0, position(), arranger.serialize(), "", 0);
    const util::Entity read(written.serialize());
    const util::EntityValue::List* list = read.attribute(context::SavedGame::LAYOUT_KEY)->list();
    ASSERT_NE(list, nullptr);
    std::vector<std::string> values;
    for (const util::EntityValue& value : *list)
    {
        values.push_back(value.toText());
    }
    // Card, column and row follow one another for each card: the meld is placed at (3, 1), so its
    // cards have columns 3, 4 and 5. Numbers come back from the text as text.
    EXPECT_EQ(values, (std::vector<std::string>{"0a", "3", "1", "0b", "4", "1", "0c", "5", "1"}));
}

TEST_F(TableArrangerTest, SevenSavedValuesRestoreTwoCards)
{
    grid(20, 4);
    const int id = lay("A10 A11 A12");
    util::Entity entity = context::SavedGame::ofRunning(0, position(), {}, "", 0);
    entity.setAttribute(context::SavedGame::LAYOUT_KEY,
                        util::EntityValue::List{"0a", "3", "1", "0b", "4", "1", "0c"});
    const context::SavedGame saved = context::SavedGame::read(util::Entity(entity.serialize()), context);
    // Seven values make two whole triples; the seventh has no column or row and is dropped. The
    // first card's place, (3, 1), is enough to position the meld, and the sync then remembers the
    // third card as well.
    arranger.deserialize(saved.layout);
    EXPECT_EQ(arranger.cardPlaces().size(), 2U);
    sync();
    EXPECT_EQ(arranger.getPosition(id), Vec2(3, 1));
    EXPECT_EQ(arranger.cardPlaces().size(), 3U);
}

TEST_F(TableArrangerTest, AnEmptySavedLayoutLeavesEveryMeldToTheSpotRule)
{
    grid(20, 1);
    const int id = put("A1 A2 A3", 2, 0);
    sync();
    arranger.deserialize({});
    EXPECT_TRUE(arranger.cardPlaces().empty());
    // Nothing remembered: the centre rule puts it into the longest gap of its row,
    // columns 6 to 19, which it still shares with its old place.
    sync();
    // Columns 6 to 19 are 14 wide, and (14 - 3) / 2 cut to 5 puts the three cards at 6 + 5 = 11.
    EXPECT_EQ(arranger.getPosition(id), Vec2(11, 0));
    EXPECT_EQ(arranger.cardPlaces().size(), 3U);
}

TEST_F(TableArrangerTest, AnEmptyTableEmptiesEverything)
{
    grid(20, 4);
    put("A1 A2 A3", 2, 0);
    sync();
    // 1 is the id of the first meld laid on a new table.
    table().remove(1);
    sync();
    EXPECT_TRUE(arranger.cardPlaces().empty());
    EXPECT_TRUE(arranger.rows().empty());
}

TEST_F(TableArrangerTest, AGridChangeAnswersWhetherTheSizeChanged)
{
    // The answer tells a caller whether anything changed; the same size given twice answers true
    // and then false.
    EXPECT_TRUE(arranger.setGridSize(table(), Vec2(20, 4)));
    EXPECT_FALSE(arranger.setGridSize(table(), Vec2(20, 4)));
    EXPECT_EQ(arranger.gridSize(), Vec2(20, 4));
}

} // namespace
} // namespace vuzadureza::tavrin::scene::testing
