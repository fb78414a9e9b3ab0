/*
 * Tests a slot that parks one card: moving it there from the held meld and back, the order in
 * which refusals are reported, the saved form and the comparison. The fixture's referee records
 * completed moves in hooks and can forbid taking, while the context keeps the message of the last
 * refusal.
 */
#include "vuzadureza/tavrin/position/SpareSlot.h"

#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/position/PositionFixture.h"
#include "vuzadureza/tavrin/position/ReadError.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::position::testing {

class SpareSlotTest : public PositionFixture
{
protected:
    SpareSlot& slot() { return position().spare(0); }

    meld::HeldMeld held{context};
};

TEST_F(SpareSlotTest, ACardIsParkedAndTakenBack)
{
    ASSERT_TRUE(held.addCard(parseCard("C9")));
    ASSERT_TRUE(slot().putBack(held));
    EXPECT_EQ(slot().card(), parseCard("C9"));
    EXPECT_TRUE(held.isEmpty());

    ASSERT_TRUE(slot().takeInto(held));
    EXPECT_TRUE(slot().isEmpty());
    EXPECT_EQ(notation(held), "C9");
    EXPECT_EQ(referee->hooks, (std::vector<std::string>{"toSpare", "fromSpare"}));
}

TEST_F(SpareSlotTest, AnOccupiedSlotIsReportedBeforeATooLargeMeld)
{
    slot().setCard(parseCard("C9"));
    ASSERT_TRUE(held.addCard(parseCard("A1")));
    ASSERT_TRUE(held.addCard(parseCard("A2")));
    EXPECT_FALSE(slot().canPutBack(held));
    // Both reasons to refuse apply here, an occupied slot and two held cards, so the message shows
    // which is checked first. Slot 1 below is empty and leaves just the second reason.
    EXPECT_EQ(context.pending, MoveMessageId::SPARE_TAKEN);

    position().spare(1).putBack(held);
    EXPECT_EQ(context.pending, MoveMessageId::SPARE_ONE_CARD);
    EXPECT_TRUE(position().spare(1).isEmpty());
    EXPECT_EQ(held.size(), 2);
}

TEST_F(SpareSlotTest, AnAllowedEmptyMeldChangesNothing)
{
    // Putting back nothing counts as success, but the referee is not told of a move.
    EXPECT_TRUE(slot().putBack(held));
    EXPECT_TRUE(slot().isEmpty());
    EXPECT_TRUE(referee->hooks.empty());
}

TEST_F(SpareSlotTest, TakingNeedsACardAndTheReferee)
{
    EXPECT_FALSE(slot().canTakeInto(held));
    // With a card in place, the referee is now the one reason left to refuse.
    slot().setCard(parseCard("C9"));
    referee->allowSpare = false;
    EXPECT_FALSE(slot().takeInto(held));
    EXPECT_EQ(context.pending, MoveMessageId::NO_MORE_DRAWS);
    EXPECT_EQ(slot().card(), parseCard("C9"));
}

TEST_F(SpareSlotTest, SavedFormIsTheCodeOrNothing)
{
    EXPECT_EQ(slot().serialize(), "");
    slot().deserialize("");
    EXPECT_TRUE(slot().isEmpty());
    slot().deserialize("7d");
    EXPECT_EQ(slot().card(), parseCard("D13+"));
    EXPECT_EQ(slot().serialize(), "7d");
    EXPECT_THROW(slot().deserialize("0102"), ReadError);
    EXPECT_THROW(slot().deserialize("zz"), ReadError);
}

TEST_F(SpareSlotTest, SlotsAreTheSameWhenTheyHoldTheSameCard)
{
    SpareSlot other(context);
    EXPECT_TRUE(slot().sameAs(other));
    slot().setCard(parseCard("A1"));
    EXPECT_FALSE(slot().sameAs(other));
    // A1+ is the other copy of the same face, and the slots still differ: the card counts, not its
    // face.
    other.setCard(parseCard("A1+"));
    EXPECT_FALSE(slot().sameAs(other));
    other.setCard(parseCard("A1"));
    EXPECT_TRUE(slot().sameAs(other));
}

} // namespace vuzadureza::tavrin::position::testing
