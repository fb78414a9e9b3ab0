/*
 * Checks runs that go on from the king to the ace, under the ACES_BOTH rule that the fixture sets
 * before each test body. Rows of cards are laid on the table, then their points, places and offers
 * are compared with the expected ones. Values start again at 1 after the king, so a long run can
 * hold a value twice.
 */
#include "vuzadureza/tavrin/meld/RoundRunMeldType.h"

#include "MeldFixture.h"
#include "OfferLog.h"

namespace vuzadureza::tavrin::meld::testing {

class RoundRunMeldTypeTest : public InsertFixture
{
protected:
    RoundRunMeldTypeTest() { setAces(rummi::GameType::ACES_BOTH); }
};

TEST_F(RoundRunMeldTypeTest, PointsAcrossTheKing)
{
    // A joker counts the value of its place, and the ace counts 1 after the king too: C12 C13 J0
    // is 12 + 13 + 1 = 26, J0 C1 C2 is 13 + 1 + 2 = 16.
    struct Case
    {
        const char* row;
        int points;
    } cases[] = {
        {"C12 C13 C1 C2", 28},
        {"C12 C13 J0", 26},
        {"J0 C1 C2", 16},
        {"D5 D6 D7 D8 D9 D10 D11 D12 D13 D1+ D2+ D3+ D4+ D5+", 96},
        {"C1 C2 C3", 6},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.row);
        TestTableMeld& meld = onTable(c.row);
        EXPECT_EQ(meld.type().kind(), MeldKind::RUN);
        EXPECT_EQ(meld.points(), c.points);
    }
}

TEST_F(RoundRunMeldTypeTest, InsertsAcrossTheKing)
{
    // A half position swaps the joker at that index and a whole one inserts before it. D7 fits at
    // 2.5, for J0 at index 2, and at 15, where it splits the run before D7+.
    const InsertCase cases[] = {
        {"a second ace splits", "C12 C13 C1 C2", "C1+", "2", 2, "C12 C13 C1+ | C1 C2"},
        {"ace after the king", "C12 C13", "C1", "2", 2, "C12 C13 C1"},
        {"king before the ace", "C1 C2", "C13", "0", 0, "C13 C1 C2"},
        {"a joker goes either end", "C1 C2", "J0", "0 2", 0, "J0 C1 C2"},
        {"a run across the king", "C11 C12", "C13 C1", "2", 2, "C11 C12 C13 C1"},
        {"a value that stands twice in a long run",
         "D5 D6 J0 D8 D9 D10 D11 D12 D13 D1+ D2+ D3+ D4+ D5+ D6+ D7+ D8+", "D7", "2.5 15", 15,
         "D5 D6 J0 D8 D9 D10 D11 D12 D13 D1+ D2+ D3+ D4+ D5+ D6+ D7 | D7+ D8+"},
        {"the joker of a long run swapped", "D5 D6 J0 D8 D9 D10 D11 D12 D13 D1+ D2+ D3+ D4+ D5+ D6+ D7+ D8+", "D7",
         "2.5 15", 2.5, "D5 D6 D7 D8 D9 D10 D11 D12 D13 D1+ D2+ D3+ D4+ D5+ D6+ D7+ D8+ J0"},
    };
    for (const InsertCase& c : cases)
    {
        check(c);
    }
}

TEST_F(RoundRunMeldTypeTest, ALongRunWhoseEndsMeetStaysARun)
{
    // These 14 cards start and end on a 5, so equal end values must not make refresh take the row
    // for a set.
    TestTableMeld& meld = onTable("D5 D6 D7 D8 D9 D10 D11 D12 D13 D1+ D2+ D3+ D4+ D5+");
    const RunMeldType* run = meld.type().asRun();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->firstValue(), 5);
    EXPECT_EQ(run->lastValue(), 5);
    meld.refresh();
    EXPECT_EQ(meld.type().kind(), MeldKind::RUN);
}

TEST_F(RoundRunMeldTypeTest, ReportsWrapAcrossTheKing)
{
    struct Case
    {
        const char* row;
        const char* offers;
    } cases[] = {
        {"C12 C13 C1", "below C11 0 x13, above C2 3 x13"},
        {"J0 C13 C1", "below C12 1 x13, above C2 3 x13, below C11 0 x12, above C3 3 x12"},
        {"C11 C12 C13 C1 C2", "below C10 0 x13, above C3 5 x13, insert C13 2, insert C1 3"},
    };
    // In the last row both inserts split the run into parts of at least three: C13 at 2 leaves C11
    // C12 C13 and C13 C1 C2.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.row);
        OfferLog log;
        onTable(c.row).inquire(log);
        EXPECT_EQ(join(log.offers), c.offers);
    }
}

} // namespace vuzadureza::tavrin::meld::testing
