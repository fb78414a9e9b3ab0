/*
 * Exercises single melds through the fixture: which cards and melds they take, how their kind
 * follows the row, and whether a copy in a second context answers as its original does. In the
 * card notation a letter is the suit, J a joker, + another copy of a card and b a bound joker.
 * Tests that copy bound jokers first change the original, then give the second context a copy of
 * the referee, and only then copy the meld, since its kind depends on which jokers are bound.
 */
#include "vuzadureza/tavrin/meld/Meld.h"

#include "MeldFixture.h"
#include "vuzadureza/tavrin/meld/SetMeldType.h"

namespace vuzadureza::tavrin::meld::testing {

class MeldTest : public MeldFixture
{
};

TEST_F(MeldTest, AHeldMeldTakesAnyFirstCardWithoutAskingTheReferee)
{
    // Combining is forbidden, yet the held meld still offers position 0 to a first card, natural
    // or joker. The empty probe below, which is not a held meld, offers none for the same C9.
    referee->allowCombine = false;
    HeldMeld meld(context);
    EXPECT_TRUE(meld.isEmpty());
    EXPECT_EQ(meld.type().kind(), MeldKind::EMPTY);
    EXPECT_EQ(notation(meld.positionsFor(parseCard("C9"))), "0");
    EXPECT_EQ(notation(meld.positionsFor(CardId::joker(1))), "0");
    SimpleMeld probe(context, CardRow{});
    EXPECT_TRUE(probe.positionsFor(parseCard("C9")).empty());
}

TEST_F(MeldTest, AddCardTakesTheLastOfferedPosition)
{
    auto meld = held("J0");
    // addCard() without a position takes the last one offered, here 1. Position 0 would give A5
    // J0.
    EXPECT_EQ(notation(meld->positionsFor(parseCard("A5"))), "0 1");
    ASSERT_TRUE(meld->addCard(parseCard("A5")));
    EXPECT_EQ(notation(*meld), "J0 A5");
}

TEST_F(MeldTest, ClearEmptiesTheMeldAndItsFlag)
{
    auto meld = held("A5 A6 A7");
    meld->setMovedWhole(true);
    meld->clear();
    EXPECT_TRUE(meld->isEmpty());
    EXPECT_EQ(meld->type().kind(), MeldKind::EMPTY);
    EXPECT_FALSE(meld->movedWhole());
}

TEST_F(MeldTest, AMeldMovedWholeTakesNothingAndJoinsNothing)
{
    HeldMeld moving(context);
    TestTableMeld& source = onTable("A5 A6 A7");
    // The cards go in before the flag is set, since the flagged meld takes nothing more. A4, A8
    // and J0 would otherwise extend the run 5 6 7, so their refusal comes from the flag; so does
    // that of A8 A9 A10, which continues it.
    ASSERT_TRUE(moving.addMeld(source));
    moving.setMovedWhole(true);
    for (const char* card : {"A4", "A8", "J0", "B5"})
    {
        EXPECT_FALSE(moving.canAddCard(parseCard(card))) << card;
        EXPECT_FALSE(moving.addCard(parseCard(card))) << card;
    }
    TestTableMeld& target = onTable("A8 A9 A10");
    EXPECT_FALSE(target.canAddMeld(moving));
    EXPECT_FALSE(target.addMeld(moving));
    EXPECT_EQ(notation(target), "A8 A9 A10");
}

TEST_F(MeldTest, RemovalOutsideTheRowIsRefused)
{
    TestTableMeld& meld = onTable("A5 A6 A7");
    EXPECT_FALSE(meld.canRemoveAt(-1));
    EXPECT_FALSE(meld.canRemoveAt(3));
    EXPECT_FALSE(meld.removeAt(3));
    EXPECT_EQ(meld.size(), 3);
}

TEST_F(MeldTest, SameCardsInAnyOrder)
{
    EXPECT_TRUE(simple("A5 B5 C5")->sameAs(*simple("C5 A5 B5")));
    // Tested in both directions, because the shorter row is contained in the longer one. A5+ is
    // another copy of A5, so equal faces are not enough.
    EXPECT_FALSE(simple("A5 B5 C5")->sameAs(*simple("A5 B5 C5 D5")));
    EXPECT_FALSE(simple("A5 B5 C5 D5")->sameAs(*simple("A5 B5 C5")));
    EXPECT_FALSE(simple("A5 B5 C5")->sameAs(*simple("A5+ B5 C5")));
}

TEST_F(MeldTest, OnlyTableMeldsSplit)
{
    auto meld = held("A5 A6 A7");
    EXPECT_THROW(meld->splitAt(1), std::logic_error);
}

TEST_F(MeldTest, AddedCardsAreReportedToTheReferee)
{
    TestTableMeld& meld = onTable("A5 A6 A7");
    const int before = referee->toTableCount;
    ASSERT_TRUE(meld.addCard(parseCard("A8")));
    EXPECT_EQ(referee->toTableCount, before + 1);
    ASSERT_TRUE(meld.removeAt(0));
    EXPECT_EQ(referee->toTableCount, before + 1);
}

// A kind replaces itself from inside its own refresh; the replaced kind must stay
// alive until that call has returned (the sanitizer build checks this).
TEST_F(MeldTest, KindsThatReplaceThemselvesStayAliveWhileTheyRun)
{
    HeldMeld meld(context);
    const MeldKind path[] = {MeldKind::UNDECIDED, MeldKind::RUN, MeldKind::RUN};
    const char* added[] = {"A5", "A6", "J0"};
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(meld.addCard(parseCard(added[i])));
        EXPECT_EQ(meld.type().kind(), path[i]);
    }
    // Leaves A6 J0, one natural card beside a free joker, so the run falls back to undecided; the
    // next removal takes A6 and leaves the joker.
    ASSERT_TRUE(meld.removeAt(0));
    EXPECT_EQ(meld.type().kind(), MeldKind::UNDECIDED);
    ASSERT_TRUE(meld.removeAt(0));
    EXPECT_EQ(meld.type().kind(), MeldKind::JOKERS);
    meld.clear();
    EXPECT_EQ(meld.type().kind(), MeldKind::EMPTY);
}

namespace {
// A kind that goes on reading its own state after it has replaced itself.
class SelfReplacingKind : public MeldType
{
public:
    SelfReplacingKind(Meld& aMeld, int& aSeen) : MeldType(aMeld), mSeen(aSeen) {}
    MeldKind kind() const override { return MeldKind::EMPTY; }
    void refresh() override
    {
        // retype() gives the meld another kind while this one is still running, and mMarker is
        // then read from the replaced object. mSeen refers to an int outside it, so the result
        // outlives the kind.
        retype();
        mSeen = mMarker;
    }

private:
    int& mSeen;
    int mMarker = 42;
};
} // namespace

TEST_F(MeldTest, AReplacedKindLivesUntilItsCallReturns)
{
    TestTableMeld& meld = onTable("A5 A6 A7");
    int seen = 0;
    // setType() runs the new kind's refresh(), which is what sets seen; the row is then detected
    // as a run again.
    meld.setType(std::make_unique<SelfReplacingKind>(meld, seen));
    EXPECT_EQ(seen, 42);
    EXPECT_EQ(meld.type().kind(), MeldKind::RUN);
}

// A copy of the table for another context (the computer opponent's trials, undo
// steps) must never take a card that the original refuses.
class MeldCopyTest : public MeldFixture
{
protected:
    // Every card's positions in the copy equal those in the original.
    void expectSameAnswers(Meld& aOriginal, Meld& aCopy)
    {
        EXPECT_EQ(aCopy.type().kind(), aOriginal.type().kind());
        EXPECT_EQ(aCopy.points(), aOriginal.points());
        for (const CardId* card : CardId::makeDeck(2, 1))
        {
            EXPECT_EQ(notation(aCopy.positionsFor(card)), notation(aOriginal.positionsFor(card))) << notation(card);
        }
    }

    context::Context copyContext{context};
    TestTable copyTable{copyContext};
};

TEST_F(MeldCopyTest, ACopyIsJudgedInItsOwnContext)
{
    TestTableMeld& original = onTable("A3 A4 J0 A6");
    TestTableMeld& copy = copyTable.copyOf(original);
    EXPECT_EQ(&copy.context(), &copyContext);
    expectSameAnswers(original, copy);
    // J0 stands for 5 here. The real A5 takes its place and the joker moves to the end as 7, in
    // the copy only.
    ASSERT_TRUE(copy.addCard(parseCard("A5")));
    EXPECT_EQ(notation(copy), "A3 A4 A5 A6 J0");
    EXPECT_EQ(notation(original), "A3 A4 J0 A6");
}

TEST_F(MeldCopyTest, ABoundJokerPairLeftFromASetKeepsItsValueInACopy)
{
    setJokers({"yes", "repl"});
    // Under aces low a run would need the values -1 0 1, so this is a set of value 1. Once the ace
    // is gone no card shows that value, and the copy can only get it from the original's kind.
    TestTableMeld& original = onTable("J0b J1b A1");
    ASSERT_TRUE(original.removeAt(2));
    copyContext.setTurnControl(referee->copyFor(copyContext));
    TestTableMeld& copy = copyTable.copyOf(original);
    ASSERT_EQ(copy.type().kind(), MeldKind::SET);
    EXPECT_EQ(static_cast<const SetMeldType&>(copy.type()).value(), 1);
    expectSameAnswers(original, copy);
    EXPECT_EQ(notation(copy.positionsFor(parseCard("B1"))), "0.5");
    EXPECT_EQ(notation(copy.positionsFor(parseCard("B5"))), "");
}

TEST_F(MeldCopyTest, ASetWithOneNaturalCardAndABoundJokerStaysASetInACopy)
{
    setJokers({"yes", "repl"});
    TestTableMeld& original = onTable("A5 B5 J0b");
    ASSERT_TRUE(original.removeAt(1));
    ASSERT_EQ(original.type().kind(), MeldKind::SET);
    // Read afresh from its cards, A5 Jb would be the run 5 6.
    EXPECT_EQ(onTable("A5 J1b").type().kind(), MeldKind::RUN);
    copyContext.setTurnControl(referee->copyFor(copyContext));
    TestTableMeld& copy = copyTable.copyOf(original);
    expectSameAnswers(original, copy);
    // A4 would fit in front of the run 5 6, so an offer here would mean that the copy was read
    // afresh.
    EXPECT_EQ(notation(copy.positionsFor(parseCard("A4"))), "");
}

TEST_F(MeldCopyTest, BoundJokersWhoseValueIsUnknownTakeNoNaturalCard)
{
    TestTableMeld& fresh = onTable("J0b J1b");
    ASSERT_EQ(fresh.type().kind(), MeldKind::SET);
    for (const CardId* card : CardId::makeDeck(2, 0))
    {
        EXPECT_TRUE(fresh.positionsFor(card).empty()) << notation(card);
    }
}

// Under aces both the bound pair with an ace was a run (12 13 1). Once the ace
// leaves, the pair must not be taken for a run again, or the run's refresh would
// retype it into a run for ever.
TEST_F(MeldCopyTest, JokersLeftFromARunAreNotARun)
{
    setAces(rummi::GameType::ACES_BOTH);
    TestTableMeld& meld = onTable("J0b J1b A1");
    ASSERT_EQ(meld.type().kind(), MeldKind::RUN);
    ASSERT_TRUE(meld.removeAt(2));
    EXPECT_EQ(meld.type().kind(), MeldKind::SET);
    copyContext.setTurnControl(referee->copyFor(copyContext));
    TestTableMeld& copy = copyTable.copyOf(meld);
    EXPECT_EQ(copy.type().kind(), MeldKind::SET);
}

} // namespace vuzadureza::tavrin::meld::testing
