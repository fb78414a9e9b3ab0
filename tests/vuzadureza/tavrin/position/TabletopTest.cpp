/*
 * Checks a table of melds under a referee whose answers the tests can switch: laying, picking up,
 * taking cards out, saving, comparing and scoring. Melds reach the table mostly through the
 * fixture's lay helper, which hands back the new id, and tableText shows them as ids with their
 * cards. The flags allowTable and humanPlays steer what is permitted, and the hooks list records,
 * in order, what the referee was told. Cards that leave the table are received by the held meld,
 * so many tests look at both sides of a move.
 */
#include "vuzadureza/tavrin/position/Tabletop.h"

#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/position/PositionFixture.h"
#include "vuzadureza/tavrin/position/ReadError.h"
#include "vuzadureza/tavrin/position/TableMeld.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::position::testing {

class TabletopTest : public PositionFixture
{
protected:
    meld::HeldMeld held{context};
};

TEST_F(TabletopTest, LaidMeldsTakeRisingIdsAndTellTheReferee)
{
    EXPECT_EQ(lay("A1 A2 A3"), 1);
    EXPECT_EQ(lay("B7 C7 D7"), 2);
    EXPECT_EQ(tableText(), "1:A1 A2 A3 | 2:B7 C7 D7");
    EXPECT_EQ(table().ids(), (std::vector<int>{1, 2}));
    EXPECT_EQ(table().meldOf(parseCard("C7")), table().meld(2));
    EXPECT_EQ(table().meldOf(parseCard("C7+")), nullptr);
    EXPECT_EQ(cardsText(table().allCards()), "A1 A2 A3 B7 C7 D7");
    EXPECT_EQ(referee->hooks, (std::vector<std::string>{"toTable", "toTable"}));
}

TEST_F(TabletopTest, AMeldPickedUpWholeAndLaidAgainComesLastUnderANewId)
{
    lay("A1 A2 A3");
    lay("B7 C7 D7");
    lay("C10 C11 C12");
    table().pickUp(1, held);
    EXPECT_TRUE(held.movedWhole());
    EXPECT_EQ(notation(held), "A1 A2 A3");
    // A4 would continue the run, but a meld picked up whole takes no further card.
    EXPECT_FALSE(held.canAddCard(parseCard("A4")));
    EXPECT_EQ(tableText(), "2:B7 C7 D7 | 3:C10 C11 C12");

    ASSERT_TRUE(table().canLay(held));
    table().lay(held);
    // Ids are not used again: 1 went with the pick-up and 3 is the highest so far, so the meld
    // comes back as 4.
    EXPECT_EQ(tableText(), "2:B7 C7 D7 | 3:C10 C11 C12 | 4:A1 A2 A3");
}

TEST_F(TabletopTest, AMeldMovedWholeIsLaidOnlyWhileTheHumanPlays)
{
    lay("A1 A2 A3");
    table().pickUp(1, held);
    referee->humanPlays = false;
    EXPECT_FALSE(table().canLay(held));
    // Any other meld is the referee's question.
    referee->allowTable = false;
    const meld::SimpleMeld meld(context, cards("B1 B2 B3"));
    EXPECT_FALSE(table().canLay(meld));
    EXPECT_EQ(context.pending, MoveMessageId::NO_MORE_DRAWS);
}

TEST_F(TabletopTest, TakingAWholeMeldAsksTheRefereeAndTheReceiver)
{
    lay("A1 A2 A3");
    ASSERT_TRUE(held.addCard(parseCard("B9")));
    // With B9 already in hand the run is refused, and the table keeps its meld.
    EXPECT_FALSE(table().takeInto(1, held));
    EXPECT_EQ(table().size(), 1U);

    held.clear();
    referee->allowTable = false;
    EXPECT_FALSE(table().takeInto(1, held));
    referee->allowTable = true;
    // No meld has the id 7; the answer is a plain false, even with the referee allowing it.
    EXPECT_FALSE(table().takeInto(7, held));

    ASSERT_TRUE(table().takeInto(1, held));
    // This is the difference from pickUp: the same three cards arrive, but the receiver is not
    // marked as moved whole.
    EXPECT_FALSE(held.movedWhole());
    EXPECT_EQ(notation(held), "A1 A2 A3");
    EXPECT_TRUE(table().empty());
    EXPECT_EQ(referee->hooks.back(), "fromTable");
}

TEST_F(TabletopTest, AMeldThatLosesItsLastCardLeavesTheTable)
{
    const int id = lay("J0");
    lay("B1 B2 B3");
    TableMeld& meld = *table().meld(id);
    // Index 0 is the only card, so this call also takes the meld off the table. The reference is
    // not used after it.
    ASSERT_TRUE(meld.takeInto(0, held));
    EXPECT_EQ(tableText(), "2:B1 B2 B3");
    EXPECT_EQ(notation(held), "J0");
    EXPECT_EQ(referee->hooks.back(), "fromTable");
    // Into cards being moved, the joker rules were asked first.
    EXPECT_EQ(referee->jokerRulesOnlyQuestions, 1);
}

TEST_F(TabletopTest, TakingAnInnerCardOfARunLaysTheCutOffPart)
{
    lay("A1 A2 A3 A4 A5 A6 A7");
    ASSERT_TRUE(table().meld(1)->moveCardInto(parseCard("A4"), held));
    // The part before the taken card keeps id 1, and the part after it is laid as a new meld with
    // the next id.
    EXPECT_EQ(tableText(), "1:A1 A2 A3 | 2:A5 A6 A7");
    EXPECT_EQ(notation(held), "A4");
}

TEST_F(TabletopTest, ATableMeldAsksTheRefereeBeforeACardLeaves)
{
    lay("A1 A2 A3 A4");
    TableMeld& meld = *table().meld(1);
    // Four cards have the indexes 0 to 3, so 4 is out of range. This and the absent B1 are refused
    // while the referee still allows moves.
    EXPECT_FALSE(meld.canRemoveAt(4));
    EXPECT_FALSE(meld.moveCardInto(parseCard("B1"), held));
    referee->allowTable = false;
    EXPECT_FALSE(meld.canRemoveAt(0));
    EXPECT_FALSE(meld.takeInto(0, held));
    EXPECT_EQ(meld.size(), 4);
}

TEST_F(TabletopTest, CardsAddedToATableMeldAreReported)
{
    lay("A1 A2 A3");
    // Laying the run was itself reported, so the list is emptied to leave just the report of the
    // added card.
    referee->hooks.clear();
    ASSERT_TRUE(table().meld(1)->addCard(parseCard("A4")));
    EXPECT_EQ(referee->hooks, std::vector<std::string>{"toTable"});
}

TEST_F(TabletopTest, SavedMeldsReadBackNumberedFromOne)
{
    for (const char* meld : {"A1 A2 A3", "B1 B2 B3", "C1 C2 C3", "D1 D2 D3", "A9 B9 C9"})
    {
        lay(meld);
    }
    table().remove(2);
    table().remove(4);
    // Id 4 has already gone, yet a second removal still answers true and takes nothing more: three
    // melds are saved below.
    EXPECT_TRUE(table().remove(4));
    const std::vector<std::string> saved = table().serialize();
    // A card is saved as two characters, the suit (A, B, C as 0, 1, 2) and then the rank, so C1 C2
    // C3 gives 212223. Ids are not part of the row, which is why 1, 3, 5 read back as 1, 2, 3.
    EXPECT_EQ(saved, (std::vector<std::string>{"010203", "212223", "091929"}));

    Tabletop read(context);
    read.deserialize(saved);
    EXPECT_EQ(read.ids(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(notation(*read.meld(2)), "C1 C2 C3");
    EXPECT_TRUE(read.sameAs(table()));
}

TEST_F(TabletopTest, ARowNoKindTakesIsRefusedWhenRead)
{
    Tabletop read(context);
    // One row that fits no kind fails the whole read, although the row before it is good.
    EXPECT_THROW(read.deserialize({"010203", "0109"}), ReadError);
    EXPECT_THROW(read.deserialize({"01x3"}), ReadError);
}

TEST_F(TabletopTest, TablesAreTheSameWhateverTheOrderAndIds)
{
    lay("A1 A2 A3");
    lay("B7 C7 D7");
    Tabletop other(context);
    const meld::SimpleMeld first(context, cards("D7 B7 C7"));
    const meld::SimpleMeld second(context, cards("A1 A2 A3"));
    other.lay(first);
    // Laid twice, the meld has ids 1 and 2; removing 1 leaves a single copy whose id differs from
    // the one on the other table.
    other.lay(first);
    other.remove(1);
    other.lay(second);
    EXPECT_EQ(other.ids(), (std::vector<int>{2, 3}));
    // The first cards differ: D7 against B7.
    EXPECT_FALSE(table().sameAs(other));

    Tabletop same(context);
    // B7 leads here as it does on the table, and the swapped D7 and C7 behind it make no
    // difference.
    same.lay(meld::SimpleMeld(context, cards("B7 D7 C7")));
    same.lay(second);
    EXPECT_TRUE(table().sameAs(same));
    EXPECT_TRUE(same.sameAs(table()));

    same.meld(1)->addCard(parseCard("A7"));
    EXPECT_FALSE(table().sameAs(same));
}

TEST_F(TabletopTest, CompletenessAndPointsOfOwnMelds)
{
    // An empty table counts as complete.
    EXPECT_TRUE(table().allComplete());
    lay("A10 A11 A12");
    lay("B5 C5 D5");
    lay("D1 D2");
    EXPECT_FALSE(table().allComplete());

    // A10 lay on the table at the start of the turn; the two-card meld counts nothing.
    referee->loose.addAll(cards("A11 A12 B5 C5 D5 D1 D2"));
    meld::CardSet own;
    // 5 + 5 + 5 = 15. The run adds nothing, because one of its cards, A10, is not loose.
    EXPECT_EQ(table().handMeldPoints(own), 15);
    EXPECT_EQ(cardsText(own), "B5 C5 D5");

    referee->loose.add(parseCard("A10"));
    own.clear();
    // With A10 loose the run counts too: 10 + 11 + 12 = 33, and 33 + 15 = 48.
    EXPECT_EQ(table().handMeldPoints(own), 48);
}

} // namespace vuzadureza::tavrin::position::testing
