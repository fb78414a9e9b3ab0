#include "vuzadureza/tavrin/scene/TableArranger.h"

#include "ArrangerFixture.h"

#include "vuzadureza/tavrin/rummi/GameType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vuzadureza::tavrin::scene::testing
{
namespace
{

struct Cell
{
    int row;
    int column;
    bool operator==(const Cell&) const = default;
};

void PrintTo(const Cell& aCell, std::ostream* aOut)
{
    *aOut << "(row " << aCell.row << ", column " << aCell.column << ")";
}

enum class Pinned
{
    NO,
    YES
};

// A table tidied on a grid: the cell of each meld's first card afterwards, in laying order.
struct TidyCase
{
    const char* name;
    int columns;
    int rows;
    Pinned pinned;
    std::vector<std::string> melds;
    std::vector<Cell> expected;
    bool acesBoth = false;
};

void PrintTo(const TidyCase& aCase, std::ostream* aOut)
{
    *aOut << aCase.name;
}

const std::vector<std::string> RUNS_AND_SETS = {"A1 A2 A3 A4 A5", "B1 B2 B3",       "C1 C2 C3 C4", "B5 C5 D5",
                                                "A7 B7 C7",       "A7+ B7+ C7+ D7", "A12 B12 C12"};

const std::vector<TidyCase> TIDY_CASES = {
    {"RunsOfASuitShareARow",
     20,
     2,
     Pinned::NO,
     {"A1 A2 A3", "A5 A6 A7", "A9 A10 A11", "B1 B2 B3 B4"},
     {{0, 0}, {0, 4}, {0, 8}, {1, 0}}},
    // Merging gives rows of widths 15 and 10; balancing moves the fourth run down.
    {"MergedRowsAreBalanced",
     30,
     2,
     Pinned::NO,
     {"A1+ A2+ A3+", "A4+ A5+ A6+", "A6 A7 A8", "A7+ A8+ A9+", "A9 A10 A11 A12 A13 A1 A2 A3 A4 A5"},
     {{0, 0}, {0, 4}, {0, 8}, {1, 0}, {1, 4}},
     true},
    {"TenSetsSpreadRightAligned",
     30,
     3,
     Pinned::NO,
     {"A1 B1 C1", "A2 B2 C2", "A3 B3 C3", "A4 B4 C4", "A5 B5 C5", "A6 B6 C6", "A7 B7 C7", "A8 B8 C8",
      "A9 B9 C9", "A10 B10 C10"},
     {{0, 14}, {0, 18}, {0, 22}, {0, 26}, {1, 18}, {1, 22}, {1, 26}, {2, 18}, {2, 22}, {2, 26}}},
    {"SetsBesideTheRuns",
     20,
     3,
     Pinned::NO,
     RUNS_AND_SETS,
     {{0, 0}, {1, 0}, {2, 0}, {0, 12}, {0, 16}, {1, 15}, {2, 16}}},
    {"ThePinnedRowStaysFree",
     20,
     4,
     Pinned::YES,
     RUNS_AND_SETS,
     {{1, 0}, {2, 0}, {3, 0}, {1, 12}, {1, 16}, {2, 15}, {3, 16}}},
    {"ARowIsAppendedBelow",
     10,
     1,
     Pinned::NO,
     {"A1 B1 C1", "A2 B2 C2", "A3 B3 C3", "A4 B4 C4"},
     {{0, 2}, {0, 6}, {1, 2}, {1, 6}}},
    // The 4-card set finds no row with room for it and its free columns: it is
    // placed in the forced mode, at column 0 of the first appended row.
    {"ForcedIntoTheFirstAppendedRow", 5, 1, Pinned::NO, {"A5 B5 C5", "A5+ B5+ C5+ D5"}, {{0, 1}, {1, 0}}},
    // Melds that are neither runs nor sets sort first (value 0) and are right-aligned.
    {"NeitherRunsNorSetsAreTidiedLikeSets", 20, 1, Pinned::NO, {"J0 J1", "A9"}, {{0, 17}, {0, 15}}},
    // Each pass starts over with every row's sets emptied, so a row holds
    // consecutive melds: the 13s go to an appended row rather than beside the 5s.
    {"EachPassStartsOver",
     12,
     2,
     Pinned::NO,
     {"A1 A2 A3", "B1 B2 B3 B4 B5 B6 B7", "C1 C2 C3 C4 C5 C6 C7 C8", "D1 D2 D3 D4 D5", "A5+ B5+ C5+",
      "A6+ B6+ C6+ D6+", "A13 B13 C13"},
     {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 8}, {3, 7}, {4, 8}}},
};

class TidyTest : public ArrangerFixture, public ::testing::WithParamInterface<TidyCase>
{
};

TEST_P(TidyTest, PutsEveryMeldInItsPlace)
{
    const TidyCase& c = GetParam();
    if (c.acesBoth)
    {
        rules->setAces(std::string(rummi::GameType::ACES_BOTH));
    }
    grid(c.columns, c.rows);
    std::vector<int> ids;
    for (const std::string& meld : c.melds)
    {
        ids.push_back(layNew(meld));
    }
    sync();
    if (c.pinned == Pinned::YES)
    {
        arranger.reserveTopRow(table());
    }
    arranger.tidy(table());
    EXPECT_TRUE(arranger.tidied());
    std::vector<Cell> cells;
    for (const int id : ids)
    {
        cells.push_back({row(id), column(id)});
    }
    EXPECT_EQ(cells, c.expected);
    // The cards are remembered at the new places, so a sync keeps them.
    sync();
    std::vector<Cell> kept;
    for (const int id : ids)
    {
        kept.push_back({row(id), column(id)});
    }
    EXPECT_EQ(kept, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Figures, TidyTest, ::testing::ValuesIn(TIDY_CASES),
                         [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST_F(ArrangerFixture, TidiedHoldsFromATidyUntilTheNextSyncOrScatter)
{
    grid(20, 3);
    layNew("A1 A2 A3");
    layNew("B5 C5 D5");
    sync();
    EXPECT_FALSE(arranger.tidied());
    arranger.tidy(table());
    EXPECT_TRUE(arranger.tidied());
    arranger.scatter(table());
    EXPECT_FALSE(arranger.tidied());
    arranger.tidy(table());
    sync();
    EXPECT_FALSE(arranger.tidied());
}

TEST_F(ArrangerFixture, AGridChangeKeepsATidiedTableTidy)
{
    grid(20, 3);
    const int run = layNew("A1 A2 A3");
    const int set = layNew("B5 C5 D5");
    sync();
    arranger.tidy(table());
    ASSERT_EQ(column(set), 16);
    grid(30, 3);
    EXPECT_TRUE(arranger.tidied());
    EXPECT_EQ(column(run), 0);
    EXPECT_EQ(column(set), 26);
}

TEST_F(ArrangerFixture, ScatterWithThePinnedRowGivesEachMeldARowOfItsOwnBelowIt)
{
    grid(20, 4);
    const std::vector<int> ids = {layNew("A1 A2 A3"), layNew("B5 C5 D5"), layNew("C7 C8 C9"),
                                  layNew("D1 D2 D3")};
    sync();
    arranger.reserveTopRow(table());
    for (int round = 0; round < 20; ++round)
    {
        arranger.scatter(table());
        std::vector<int> rows = rowsOf(ids);
        std::ranges::sort(rows);
        EXPECT_EQ(rows, (std::vector<int>{1, 2, 3, 4})) << "round " << round;
    }
}

TEST_F(ArrangerFixture, ScatterLaysEveryMeldAtANewRandomSpot)
{
    grid(30, 6);
    const std::vector<int> ids = {layNew("A1 A2 A3"), layNew("B5 C5 D5"), layNew("C7 C8 C9")};
    sync();
    arranger.tidy(table());
    const std::vector<int> tidyColumns = columns(ids);
    bool moved = false;
    for (int round = 0; round < 10 && !moved; ++round)
    {
        arranger.scatter(table());
        moved = columns(ids) != tidyColumns;
    }
    EXPECT_TRUE(moved);
}

} // namespace
} // namespace vuzadureza::tavrin::scene::testing
