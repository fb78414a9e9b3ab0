/*
 * Checks how a set of one value takes cards, gives them up and reports offers, with free and with
 * bound jokers. A set has room for four cards: a free joker is pushed out to a meld of its own
 * when a natural card needs the room, while a bound one leaves by a swap. The referee is shared
 * state here, since its flags and its list of bound jokers outlast a row of cases. Tests that run
 * several rows therefore clear or set it before each one.
 */
#include "vuzadureza/tavrin/meld/SetMeldType.h"

#include "MeldFixture.h"
#include "OfferLog.h"
#include "vuzadureza/tavrin/meld/MeldInfo.h"

namespace vuzadureza::tavrin::meld::testing {

class SetMeldTypeTest : public InsertFixture
{
protected:
    SetMeldTypeTest() { setJokers({"yes", "repl"}); }
};

TEST_F(SetMeldTypeTest, InsertsAndPushOuts)
{
    // A5 B5 J0 J1 is full, so C5 goes to the end at 4 and the last joker, J1, makes way. A swap
    // stands half a place after the joker's index, 2.5 for J0b at 2. An empty position text goes
    // with a null result.
    const InsertCase cases[] = {
        {"a free joker makes way", "A5 B5 J0 J1", "C5", "4", 4, "A5 B5 J0 C5 | J1"},
        {"both jokers make way", "A5 B5 J0 J1", "C5 D5", "4", 4, "A5 B5 C5 D5 | J1 J0"},
        {"swap for a bound joker", "A5 B5 J0b", "C5", "2.5", 2.5, "A5 B5 C5 | J0"},
        {"two cards and a bound joker", "A5 B5 J0b", "C5 D5", "", 0, nullptr},
        {"completes a set", "A5 B5 C5", "D5", "3", 3, "A5 B5 C5 D5"},
        {"a suit that is there", "A5 B5 C5", "B5+", "", 0, nullptr},
        {"another value", "A5 B5 C5", "D6", "", 0, nullptr},
        {"a joker joins", "A5 B5", "J0", "2", 2, "A5 B5 J0"},
    };
    for (const InsertCase& c : cases)
    {
        // J0 is bound in some rows and free in others, so a mark left from an earlier row would
        // change the result.
        referee->bound.clear();
        check(c);
    }
}

TEST_F(SetMeldTypeTest, PushedOutJokersAreReleased)
{
    check({"both jokers make way", "A5 B5 J0 J1", "C5 D5", "4", 4, "A5 B5 C5 D5 | J1 J0"});
    // The jokers are freed in the order they are pushed out, last one first, which is also their
    // order in the new meld.
    EXPECT_EQ(referee->freed, (std::vector<const CardId*>{CardId::joker(1), CardId::joker(0)}));
    EXPECT_EQ(table.last().type().kind(), MeldKind::JOKERS);
}

TEST_F(SetMeldTypeTest, AHeldSetTakesNoFifthCard)
{
    auto meld = held("A5 B5 J0 J1");
    ASSERT_EQ(meld->type().kind(), MeldKind::SET);
    auto added = held("C5");
    // On the table the same row takes C5 at 4 and pushes out J1; a held meld offers no such place.
    EXPECT_TRUE(meld->positionsForMeld(*added).empty());
    EXPECT_EQ(context.pending, MoveMessageId::NO_FIT);
}

TEST_F(SetMeldTypeTest, Reports)
{
    struct Case
    {
        const char* row;
        const char* offers;
    } cases[] = {
        {"A5 B5 C5", "insert D5 3"},
        {"A5 B5 J0", "insert C5 3, insert D5 3"},
        {"A5 B5 J0b", "swap C5 2.5, swap D5 2.5"},
        {"A5 B5 C5 D5", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.row);
        referee->bound.clear();
        OfferLog log;
        onTable(c.row).inquire(log);
        EXPECT_EQ(join(log.offers), c.offers);
    }
}

TEST_F(SetMeldTypeTest, PointsFreeJokersAndTakeableCards)
{
    struct Case
    {
        const char* row;
        int points;
        int freeJokers;
        const char* keepComplete;
        const char* allowIncomplete;
    } cases[] = {
        {"A5 B5 J0", 15, 0, "", "A5 B5 J0"},
        {"A5 B5 C5 J0", 20, 1, "A5 B5 C5 J0", "A5 B5 C5 J0"},
        {"A5 B5 C5 J0b", 20, 0, "A5 B5 C5", "A5 B5 C5"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.row);
        referee->bound.clear();
        TestTableMeld& meld = onTable(c.row);
        EXPECT_EQ(meld.points(), c.points);
        EXPECT_EQ(meld.freeJokerCount(), c.freeJokers);
        for (Takeable takeable : {Takeable::KEEP_COMPLETE, Takeable::ALLOW_INCOMPLETE})
        {
            CardSet taken;
            meld.collectTakeable(taken, takeable);
            EXPECT_EQ(notation(taken), takeable == Takeable::KEEP_COMPLETE ? c.keepComplete : c.allowIncomplete);
        }
        MeldInfo info;
        meld.describe(info);
        EXPECT_FALSE(info.isRun);
        EXPECT_EQ(info.firstValue, 5);
    }
}

// Jb Jb2 A1 is a set of 1s (aces low: no run fits). Once the ace leaves, the bound
// pair is still a set of 1s: it takes a 1 by swap and refuses a 5.
TEST_F(SetMeldTypeTest, ABoundJokerPairKeepsTheValueOfItsSet)
{
    TestTableMeld& meld = onTable("J0b J1b A1");
    ASSERT_EQ(meld.type().kind(), MeldKind::SET);
    ASSERT_TRUE(meld.removeAt(2));
    ASSERT_EQ(meld.type().kind(), MeldKind::SET);
    // The cast is valid only because the kind was asserted to be SET just before.
    EXPECT_EQ(static_cast<const SetMeldType&>(meld.type()).value(), 1);
    EXPECT_EQ(notation(meld.positionsFor(parseCard("B5"))), "");
    // 0.5 is a swap for the bound joker at index 0.
    EXPECT_EQ(notation(meld.positionsFor(parseCard("B1"))), "0.5");
}

TEST_F(SetMeldTypeTest, ALoneBoundJokerNeedsTheRefereeToLeave)
{
    TestTableMeld& meld = onTable("A5 J0b");
    ASSERT_EQ(meld.type().kind(), MeldKind::RUN);
    TestTableMeld& set = onTable("A7 B7 J1b");
    // The remaining A7 J1b stays a set because it was one before, while A5 J0b laid afresh is a
    // run. Taking A7 would leave J1b alone, so the answer depends on the referee.
    ASSERT_TRUE(set.removeAt(1));
    ASSERT_EQ(set.type().kind(), MeldKind::SET);
    referee->refusePickBound = true;
    EXPECT_FALSE(set.canRemoveAt(0));
    referee->refusePickBound = false;
    EXPECT_TRUE(set.canRemoveAt(0));
}

TEST_F(SetMeldTypeTest, ASetLeftWithOneSuitAndFreeJokersIsUndecided)
{
    TestTableMeld& meld = onTable("A5 B5 J0");
    // A5 and a free joker fit a set as well as a run, so the kind is open again.
    ASSERT_TRUE(meld.removeAt(1));
    EXPECT_EQ(meld.type().kind(), MeldKind::UNDECIDED);
}

// With a bound joker the set offers a swap when the referee agrees, otherwise the
// place after its cards while its natural cards and bound jokers leave room.
TEST_F(SetMeldTypeTest, PositionsBesideABoundJoker)
{
    struct Case
    {
        const char* name;
        const char* meld;
        const char* added;
        bool swapAllowed;
        const char* positions;
        double at;
        const char* result;
    } cases[] = {
        {"swap", "A5 B5 J0b J1", "C5", true, "2.5", 2.5, "A5 B5 C5 J1 | J0"},
        {"swap refused: the free joker makes way", "A5 B5 J0b J1", "C5", false, "4", 4, "A5 B5 J0 C5 | J1"},
        {"two cards beside a bound joker", "A5 B5 J0b J1", "C5 D5", true, "", 0, nullptr},
        {"a free joker is no swap, and no room is left", "A5 B5 C5 J0b", "J1", true, "", 0, nullptr},
        {"a free joker beside a bound one", "A5 B5 J0b", "J1", true, "3", 3, "A5 B5 J0 J1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        referee->bound.clear();
        referee->allowSwapJoker = c.swapAllowed;
        check({c.name, c.meld, c.added, c.positions, c.at, c.result});
    }
}

// A short set of bound jokers whose swap the referee refuses still takes the card
// at its end, and drops the referee's refusal.
TEST_F(SetMeldTypeTest, AShortBoundSetTakesACardWhenTheSwapIsRefused)
{
    TestTableMeld& meld = onTable("J0b J1b A1");
    ASSERT_TRUE(meld.removeAt(2));
    referee->allowSwapJoker = false;
    // With the swap allowed the answer would be 0.5; refused, B1 goes after the two jokers, at 2.
    EXPECT_EQ(notation(meld.positionsFor(parseCard("B1"))), "2");
    EXPECT_EQ(context.pending, std::nullopt);
    EXPECT_EQ(notation(meld.positionsFor(parseCard("B5"))), "");
}

} // namespace vuzadureza::tavrin::meld::testing
