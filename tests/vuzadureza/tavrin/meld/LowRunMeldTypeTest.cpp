/*
 * Pins down how a run of one suit behaves when cards are added, swapped against jokers or taken
 * away, mostly through tables of rows written in the card notation. A row becomes a table, held or
 * simple meld. The expectations then compare the offered positions, the resulting row, any
 * laid-off parts and what the referee recorded. The referee's flags and the joker words of the
 * game type steer the answers, so tests set them before asking the meld. Bound marks stay in the
 * referee between rows of one test unless a loop clears them.
 */
#include "vuzadureza/tavrin/meld/LowRunMeldType.h"

#include "MeldFixture.h"
#include "OfferLog.h"
#include "vuzadureza/tavrin/meld/MeldInfo.h"

namespace vuzadureza::tavrin::meld::testing {

// GoogleTest builds a new fixture for each test, so table, rules and referee start afresh there,
// but the cases inside one loop share them.
class LowRunMeldTypeTest : public InsertFixture
{
};

TEST_F(LowRunMeldTypeTest, InsertsAtTheOfferedPositions)
{
    // A whole position is an index in the old row, and a half one swaps the joker at that index:
    // 2.5 replaces the card at index 2. A free joker may change its place to make a card fit. With
    // J0 A7 A8, J0 can stand for 6 and let A5 in below it, but A4 would leave two values open for
    // one joker. A10 makes J0 move up to stand for 9. A null result means that adding at the given
    // position must fail.
    const InsertCase cases[] = {
        {"extends upwards", "A3 A4 A5 A6 A7 A8", "A9", "6", 6, "A3 A4 A5 A6 A7 A8 A9"},
        {"extends downwards", "A3 A4 A5 A6 A7 A8", "A2", "0", 0, "A2 A3 A4 A5 A6 A7 A8"},
        {"inner insert splits", "A3 A4 A5 A6 A7 A8", "A5+", "2", 2, "A3 A4 A5+ | A5 A6 A7 A8"},
        {"joker takes the place below", "J0 A7 A8", "A5", "0", 0, "A5 J0 A7 A8"},
        {"next card below the joker", "J0 A7 A8", "A6", "1", 1, "J0 A6 A7 A8"},
        {"joker moves up for a gap", "J0 A7 A8", "A10", "3", 3, "A7 A8 J0 A10"},
        {"too far below", "J0 A7 A8", "A4", "", 0, nullptr},
        {"run before, gap of one, first place", "J0 A7 A8", "A4 A5 J1", "0 1", 0, "J0 A4 A5 J1 A7 A8"},
        {"run before, gap of one, second place", "J0 A7 A8", "A4 A5 J1", "0 1", 1, "J0 A4 A5 J1 A7 A8"},
        {"run before, gap of two", "J0 A8 A9", "A4 A5 J1", "0", 0, "A4 A5 J1 J0 A8 A9"},
        {"run before, no gap", "J0 A6 A7", "A4 A5 J1", "1", 1, "J0 A4 A5 A6 A7 J1"},
        {"run after, no gap", "A4 A5 J0", "J1 A6 A7", "2", 2, "A4 A5 A6 A7 J1 J0"},
        {"joker after a king goes first", "B11 B12 B13", "J0", "0", 0, "J0 B11 B12 B13"},
        {"joker before an ace goes last", "B1 B2", "J0", "2", 2, "B1 B2 J0"},
        {"joker swap", "A3 A4 J0 A6", "A5", "2.5", 2.5, "A3 A4 A5 A6 J0"},
        {"joker swap in a full run",
         "A1 A2 A3 A4 A5 A6 J0 A8 A9 A10 A11 A12 A13", "A7", "6.5", 6.5,
         "A1 A2 A3 A4 A5 A6 A7 A8 A9 A10 A11 A12 A13 | J0"},
        {"run with a joker into the middle", "A3 A4 A5 A6 A7 A8", "J1 A6+ A7+", "3", 3,
         "A3 A4 A5 A6+ A7+ J1 | A6 A7 A8"},
        {"other suit", "A5 A6 A7", "B8", "", 0, nullptr},
        {"a position not offered", "A3 A4 A5", "A6", "3", 1, nullptr},
    };
    for (const InsertCase& c : cases)
    {
        check(c);
    }
}

TEST_F(LowRunMeldTypeTest, JokerSwapUnderReplaceLaysTheJokerAlone)
{
    // With this setting the joker swapped out becomes a meld of its own, while the plain swap case
    // keeps it at the tail of the same run.
    setJokers({"yes", "repl"});
    check({"swap under repl", "A3 A4 J0 A6", "A5", "2.5", 2.5, "A3 A4 A5 A6 | J0"});
    // Comparing pointers is enough here because a CardId stands for one particular card, and
    // jokerFreed() stores the pointer it is given.
    EXPECT_EQ(referee->freed, (std::vector<const CardId*>{CardId::joker(0)}));
}

TEST_F(LowRunMeldTypeTest, JokerSwapIsReportedAndAskedOfTheReferee)
{
    check({"swap", "A3 A4 J0 A6", "A5", "2.5", 2.5, "A3 A4 A5 A6 J0"});
    EXPECT_EQ(referee->freed, (std::vector<const CardId*>{CardId::joker(0)}));
    // The refusal must show up already in the offered positions, not just when the card is added.
    referee->allowSwapJoker = false;
    check({"swap refused", "B3 B4 J1 B6", "B5", "", 0, nullptr});
}

TEST_F(LowRunMeldTypeTest, WhichRowsAreRuns)
{
    // Jokers need a value from 1 to 13 at their place. B11 B12 B13 J0 would need a 14 and J0 A1 A2
    // a 0, so neither is a run, and the ace does not follow the king.
    struct Case
    {
        const char* row;
        bool run;
    } cases[] = {
        {"A1 A2 J0", true},  {"J0b J1b A3", true},  {"A3 J0 A5", true},       {"J0b A5 A6", true},
        {"A5 A6", true},     {"A5 B6 B7", false},  {"B11 B12 B13 J0", false}, {"J0 A1 A2", false},
        {"A3 J0 A6", false}, {"A12 A13 A1", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.row);
        if (c.run)
        {
            EXPECT_EQ(simple(c.row)->type().kind(), MeldKind::RUN);
        }
        else
        {
            // cards() passes the referee along, so marking a joker bound cannot throw, and the
            // exception comes from building the meld.
            EXPECT_THROW(simple(c.row), std::invalid_argument);
        }
    }
}

TEST_F(LowRunMeldTypeTest, PointsAndAnalysis)
{
    struct Case
    {
        const char* row;
        // Jokers count as the value they stand for: J0 A7 A8 gives 6 + 7 + 8 = 21.
        int points;
        int first;
        int last;
        // A free joker at the head is counted here and left out of firstValue, as in J0 A7 A8 with
        // first 7 and head 1. A bound one belongs to the run itself: J0b A5 A6 has first 4 and
        // head 0.
        int head;
        int tail;
    } cases[] = {
        {"J0 A7 A8", 21, 7, 8, 1, 0},
        {"J0 A4 A5 J1 A7 A8", 33, 4, 8, 1, 0},
        {"A1 A2 A3 A4 A5 A6 A7 A8 A9 A10 A11 A12 A13", 91, 1, 13, 0, 0},
        {"A3 A4 J0 A6", 18, 3, 6, 0, 0},
        {"J0b A5 A6", 15, 4, 6, 0, 0},
        {"A5 A6 J0b", 18, 5, 7, 0, 0},
        {"A5 A6 J0 J1b", 26, 5, 8, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.row);
        TestTableMeld& meld = onTable(c.row);
        // A fatal assertion, because the run pointer below is used without a null check.
        ASSERT_EQ(meld.type().kind(), MeldKind::RUN);
        const RunMeldType* run = meld.type().asRun();
        EXPECT_EQ(meld.points(), c.points);
        EXPECT_EQ(run->firstValue(), c.first);
        EXPECT_EQ(run->lastValue(), c.last);
        EXPECT_EQ(run->headJokers(), c.head);
        EXPECT_EQ(run->tailJokers(), c.tail);
        MeldInfo info;
        meld.describe(info);
        EXPECT_TRUE(info.isRun);
        EXPECT_EQ(info.suit, 0);
        EXPECT_EQ(info.firstValue, c.first);
    }
}

TEST_F(LowRunMeldTypeTest, RemovingFromTheMiddleLeavesTwoRuns)
{
    TestTableMeld& meld = onTable("A3 A4 A5 A6 A7 A8 A9");
    ASSERT_TRUE(meld.removeAt(3));
    EXPECT_EQ(notation(meld), "A3 A4 A5");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(notation(table.at(1)), "A7 A8 A9");
    // Seven cards less the three laid off make four, so A6 is still in the row when splitOff()
    // runs and leaves only afterwards.
    EXPECT_EQ(meld.sizeAtSplit, 4);
}

TEST_F(LowRunMeldTypeTest, TakeableCards)
{
    struct Case
    {
        const char* row;
        // Each remaining part must keep three cards or be empty: taking A6 from A3 to A9 leaves
        // three on either side, whereas taking A4 would strand A3.
        const char* keepComplete;
        const char* allowIncomplete;
    } cases[] = {
        {"A3 A4 A5 A6 A7 A8 A9", "A3 A9 A6", "A3 A4 A5 A6 A7 A8 A9"},
        {"J0b A4 A5 A6 A7 J1b", "", "A5 A6"},
        {"A3 A4 A5", "", "A3 A4 A5"},
        {"J0 A4 A5 A6", "J0 A4 A6", "J0 A4 A5 A6"},
    };
    setJokers({"yes", "repl"});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.row);
        // Must come before the row is parsed. Otherwise J0 would still be bound from the second
        // row when the last row uses it as a free joker.
        referee->bound.clear();
        TestTableMeld& meld = onTable(c.row);
        for (Takeable takeable : {Takeable::KEEP_COMPLETE, Takeable::ALLOW_INCOMPLETE})
        {
            CardSet taken;
            meld.collectTakeable(taken, takeable);
            EXPECT_EQ(notation(taken), takeable == Takeable::KEEP_COMPLETE ? c.keepComplete : c.allowIncomplete);
        }
    }
}

TEST_F(LowRunMeldTypeTest, BoundJokersNextToTheEndsNeedTheReferee)
{
    setJokers({"yes", "repl"});
    TestTableMeld& meld = onTable("J0b A4 A5 A6 A7 J1b");
    referee->refusePickBound = true;
    // The table meld itself asks the referee only about A4, which is not bound. The refusal
    // therefore comes from the base class check, which also takes the neighbouring bound joker
    // into account.
    EXPECT_FALSE(meld.canRemoveAt(1));
    EXPECT_FALSE(meld.canRemoveAt(4));
    EXPECT_TRUE(meld.canRemoveAt(2));
    referee->refusePickBound = false;
    EXPECT_TRUE(meld.canRemoveAt(1));
    EXPECT_TRUE(meld.canRemoveAt(4));
}

TEST_F(LowRunMeldTypeTest, HeldRunsDoNotSplit)
{
    auto meld = held("A3 A4 A5 A6");
    // Both this insert and taking the card at index 1 would need a second row, so only the ends of
    // a held run can change.
    EXPECT_FALSE(meld->canAddCard(parseCard("A4+")));
    EXPECT_FALSE(meld->canRemoveAt(1));
    EXPECT_TRUE(meld->canRemoveAt(0));
    EXPECT_TRUE(meld->canRemoveAt(3));
}

TEST_F(LowRunMeldTypeTest, NoFitIsRecordedOnlyWhenNothingIsPending)
{
    TestTableMeld& meld = onTable("A3 A4 A5");
    EXPECT_TRUE(meld.positionsFor(parseCard("B9")).empty());
    EXPECT_EQ(context.pending, MoveMessageId::NO_FIT);
    // A message already pending must survive a failed inquiry, since it tells more than the
    // general NO_FIT.
    context.pending = MoveMessageId::TABLE_CARDS_STAY;
    EXPECT_TRUE(meld.positionsFor(parseCard("B9")).empty());
    EXPECT_EQ(context.pending, MoveMessageId::TABLE_CARDS_STAY);
}

TEST_F(LowRunMeldTypeTest, ReportsTheFacesItCouldTake)
{
    struct Case
    {
        const char* row;
        Splitting splitting;
        bool mayMoveJokers;
        // Each offer names the side, the face and the position. The number after x counts the
        // values from that face to the end of the suit: above A7 covers 7 to 13, hence x7. A free
        // joker at an end yields two offers per side, because it can stay there or move to the
        // other end.
        const char* offers;
    } cases[] = {
        {"A3 A4 J0 A6", Splitting::SPLITS, true, "below A2 0 x2, above A7 4 x7, swap A5 2.5"},
        {"A3 A4 A5 J0", Splitting::SPLITS, true, "below A2 0 x2, above A6 3 x8, below A1 0 x1, above A7 4 x7"},
        {"J0 A5 A6 A7 A8 A9", Splitting::SPLITS, true,
         "below A4 1 x4, above A10 6 x4, below A3 0 x3, above A11 6 x3, insert A7 3, insert A8 4"},
        {"J0 A5 A6 A7 A8 A9", Splitting::SPLITS, false,
         "below A4 1 x4, above A10 6 x4, below A3 0 x3, above A11 6 x3"},
        {"J0 A5 A6 A7 A8 A9", Splitting::WHOLE, true,
         "below A4 1 x4, above A10 6 x4, below A3 0 x3, above A11 6 x3"},
        {"B11 B12 B13", Splitting::SPLITS, true, "below B10 0 x10"},
        {"A5 A6 J0b", Splitting::SPLITS, true, "below A4 0 x4, above A8 3 x6, swap A7 2.5"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.row);
        referee->bound.clear();
        referee->allowMoveJokers = c.mayMoveJokers;
        const Meld meld(context, c.splitting, cards(c.row));
        ASSERT_EQ(meld.type().kind(), MeldKind::RUN);
        OfferLog log;
        meld.inquire(log);
        EXPECT_EQ(join(log.offers), c.offers);
        for (const CardId* tag : log.tags)
        {
            // The tag is the first card of the row for offers at either end, inserts and swaps
            // alike.
            EXPECT_EQ(tag, meld.first());
        }
    }
}

// A run that cannot split swaps a joker only without repl, and keeps the joker as a
// tail joker; a full held run cannot swap at all.
TEST_F(LowRunMeldTypeTest, HeldRunsSwapJokersOnlyWithoutReplace)
{
    struct Case
    {
        const char* row;
        std::vector<std::string> jokers;
        const char* card;
        const char* positions;
        // The freed joker goes last if a value is left there. After A11 A12 A13 there is none, so
        // it goes first and stands for 10.
        const char* after;
    } cases[] = {
        {"A3 A4 J0 A6", {"yes"}, "A5", "2.5", "A3 A4 A5 A6 J0"},
        {"A3 A4 J0 A6", {"yes", "repl"}, "A5", "", "A3 A4 J0 A6"},
        {"A11 J0 A13", {"yes"}, "A12", "1.5", "J0 A11 A12 A13"},
        {"A1 A2 A3 A4 A5 A6 J0 A8 A9 A10 A11 A12 A13", {"yes"}, "A7", "",
         "A1 A2 A3 A4 A5 A6 J0 A8 A9 A10 A11 A12 A13"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.row);
        setJokers(c.jokers);
        SimpleMeld meld(context, cards(c.row));
        ASSERT_EQ(meld.type().kind(), MeldKind::RUN);
        EXPECT_EQ(notation(meld.positionsFor(parseCard(c.card))), c.positions);
        // The result is not checked here, because a refused card shows in the unchanged row.
        meld.addCard(parseCard(c.card));
        EXPECT_EQ(notation(meld), c.after);
    }
}

} // namespace vuzadureza::tavrin::meld::testing
