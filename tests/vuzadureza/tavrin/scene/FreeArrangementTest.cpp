/*
 * Tests a hand rack whose slots hold cards or empty gaps, with a null pointer standing for a gap.
 * The rack changes in two ways: direct edits such as insertAt, insertGap and setOrder, and sync,
 * which fits the slots to the cards the hand now holds. Most tests build their start with rack and
 * compare all slots afterwards. Cards are compared by pointer, so a card read back from an order
 * string must be the same CardId object.
 */
#include "vuzadureza/tavrin/scene/FreeArrangement.h"

#include "vuzadureza/tavrin/cards/CardId.h"
#include "vuzadureza/tavrin/cards/FaceId.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vuzadureza::tavrin::scene
{

namespace
{

using Cards = HandArrangement::Cards;
using cards::CardId;
using cards::FaceId;

const CardId* card(int aValue, int aSuit = FaceId::SUIT_A)
{
    return CardId::of(FaceId::of(aSuit, aValue), 0);
}

const CardId* const A = card(1);
const CardId* const B = card(2);
const CardId* const C = card(3);
const CardId* const X = card(7, FaceId::SUIT_B);
const CardId* const Y = card(8, FaceId::SUIT_B);
const CardId* const GAP = nullptr;

// A rack whose slots were built by an order string, then normalised by one sync.
FreeArrangement rack(const Cards& aSlots)
{
    FreeArrangement arrangement;
    Cards cardsOnly;
    std::string order;
    for (const CardId* slot : aSlots)
    {
        // A gap is written as "--" between the codes of the cards.
        order += slot != nullptr ? slot->serialize() : std::string("--");
        if (slot != nullptr)
        {
            cardsOnly.push_back(slot);
        }
    }
    // The cards go in first because setOrder skips codes of cards the rack does not hold. On an
    // empty rack every card would be skipped as foreign.
    arrangement.sync(cardsOnly);
    arrangement.setOrder(order);
    return arrangement;
}

// Lists the cards in slot order without the gaps, then appends aMore without checking for repeats.
Cards cardsOf(const FreeArrangement& aArrangement, const Cards& aMore = {})
{
    Cards cards;
    for (const CardId* slot : aArrangement.slots())
    {
        if (slot != nullptr)
        {
            cards.push_back(slot);
        }
    }
    cards.insert(cards.end(), aMore.begin(), aMore.end());
    return cards;
}

struct DropCase
{
    Cards before;
    Cards dropped;
    int column;
    Cards after;
};

class FreeDropCases : public ::testing::TestWithParam<DropCase>
{
};

TEST_P(FreeDropCases, DroppedCardsStandBeforeTheCardOfTheDropColumn)
{
    const DropCase& drop = GetParam();
    FreeArrangement arrangement = rack(drop.before);
    // Makes sure the starting rack really has the gaps of the case, so that a failure below is due
    // to the drop.
    ASSERT_EQ(arrangement.slots(), drop.before);
    arrangement.insertAt(drop.dropped, drop.column);
    // The hand reports its cards after the drop, and only the slots after this sync are checked.
    arrangement.sync(cardsOf(arrangement, drop.dropped));
    EXPECT_EQ(arrangement.slots(), drop.after);
}

// At column 2 the gap moves right to make room. Column 4 is the first one past the end, so the
// card joins directly. Column 5 leaves one gap before the card, and column 9 gives the same
// result, because a drop far out makes no more than one gap. Two dropped cards keep their order.
INSTANTIATE_TEST_SUITE_P(Columns, FreeDropCases,
                         ::testing::Values(DropCase{{A, B, GAP, C}, {X}, 2, {A, B, X, GAP, C}},
                                           DropCase{{A, B, GAP, C}, {X}, 4, {A, B, GAP, C, X}},
                                           DropCase{{A, B, GAP, C}, {X}, 5, {A, B, GAP, C, GAP, X}},
                                           DropCase{{A, B, GAP, C}, {X}, 9, {A, B, GAP, C, GAP, X}},
                                           DropCase{{A, B}, {X, Y}, 1, {A, X, Y, B}},
                                           DropCase{{}, {X}, 0, {X}}));

struct LeaveCase
{
    Cards before;
    Cards leaving;
    Cards after;
};

class FreeLeaveCases : public ::testing::TestWithParam<LeaveCase>
{
};

TEST_P(FreeLeaveCases, CardsThatLeaveTakeTheirGapsAlongAsTheRulesSay)
{
    const LeaveCase& leave = GetParam();
    FreeArrangement arrangement = rack(leave.before);
    // Leaving is never announced to the rack; sync finds out from the shorter list which cards are
    // gone.
    Cards remaining;
    for (const CardId* slot : leave.before)
    {
        if (slot != nullptr &&
            std::find(leave.leaving.begin(), leave.leaving.end(), slot) == leave.leaving.end())
        {
            remaining.push_back(slot);
        }
    }
    arrangement.sync(remaining);
    EXPECT_EQ(arrangement.slots(), leave.after);
}

INSTANTIATE_TEST_SUITE_P(Leaving, FreeLeaveCases,
                         ::testing::Values(LeaveCase{{A, GAP, B}, {A}, {B}},
                                           // One gap left first survives one sync...
                                           LeaveCase{{A, GAP, B, GAP, C}, {A, B}, {GAP, C}},
                                           LeaveCase{{A, GAP, B}, {B}, {A}}));

TEST(FreeArrangementTest, AGapLeftFirstGoesAtTheNextSync)
{
    FreeArrangement arrangement = rack({A, GAP, B, GAP, C});
    arrangement.sync({C});
    ASSERT_EQ(arrangement.slots(), (Cards{GAP, C}));
    // The cards are the same as in the sync before, so only the leading gap can change. It is kept
    // once and removed this time.
    arrangement.sync({C});
    EXPECT_EQ(arrangement.slots(), (Cards{C}));
}

TEST(FreeArrangementTest, OrderStringsRoundTrip)
{
    FreeArrangement arrangement = rack({A, B, GAP, C, GAP, X});
    const std::string order = arrangement.order();
    EXPECT_EQ(order, A->serialize() + B->serialize() + "--" + C->serialize() + "--" + X->serialize());
    FreeArrangement other;
    // The cards are synced in reverse, so that matching slots can only come from the order string.
    other.sync({X, C, B, A});
    other.setOrder(order);
    EXPECT_EQ(other.slots(), arrangement.slots());
    EXPECT_EQ(FreeArrangement().order(), "");
}

TEST(FreeArrangementTest, ForeignRepeatedAndBrokenItemsAreSkipped)
{
    FreeArrangement arrangement;
    arrangement.sync({A, B, C});
    // Y is not in the rack, A comes twice, "zz" and "ff" are no card codes, the odd tail is cut.
    arrangement.setOrder(Y->serialize() + C->serialize() + "zz" + A->serialize() + "ff" + A->serialize() +
                         "--" + "x");
    EXPECT_EQ(arrangement.slots(), (Cards{C, A, GAP, B}));
}

TEST(FreeArrangementTest, GapButtonsFollowTheSlots)
{
    FreeArrangement arrangement = rack({A, B, GAP, C});
    const auto buttons = arrangement.menuButtons();
    ASSERT_TRUE(buttons.has_value());
    ASSERT_EQ(buttons->size(), 4U);
    // Slot 0 has no card before it, so its insert button is hidden. Slot 1 can take a gap between
    // A and B, slot 2 is a gap that can be removed, and slot 3 follows a gap, so a second one
    // beside it is not offered.
    const std::vector<std::pair<HandArrangement::GapKind, bool>> expected = {
        {HandArrangement::GapKind::INSERT, false},
        {HandArrangement::GapKind::INSERT, true},
        {HandArrangement::GapKind::REMOVE, true},
        {HandArrangement::GapKind::INSERT, false}};
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ((*buttons)[i].kind, expected[i].first) << "slot " << i;
        EXPECT_EQ((*buttons)[i].visible, expected[i].second) << "slot " << i;
        EXPECT_EQ((*buttons)[i].index, static_cast<int>(i));
    }
}

TEST(FreeArrangementTest, GapsGoInOnlyAfterACardAndComeOutOnlyWhereTheyAre)
{
    FreeArrangement arrangement = rack({A, B, C});
    // A refused call returns false and leaves the slots alone. A gap goes in before the given
    // slot, so index 2 puts it between B and C.
    EXPECT_FALSE(arrangement.insertGap(0));
    EXPECT_TRUE(arrangement.insertGap(2));
    EXPECT_EQ(arrangement.slots(), (Cards{A, B, GAP, C}));
    EXPECT_FALSE(arrangement.insertGap(3)) << "a card right after a gap";
    EXPECT_FALSE(arrangement.removeGap(1));
    EXPECT_TRUE(arrangement.removeGap(2));
    EXPECT_EQ(arrangement.slots(), (Cards{A, B, C}));
}

TEST(FreeArrangementTest, NewCardsFlyToTheEnd)
{
    FreeArrangement arrangement = rack({A, GAP, B});
    // The gap counts as a slot, so three slots are taken and the new card goes to index 3. For the
    // same reason B is at 2 and not at 1.
    EXPECT_EQ(arrangement.targetPosition({X}), (HandArrangement::Slot{3, 0}));
    EXPECT_EQ(FreeArrangement().targetPosition({X}), (HandArrangement::Slot{0, 0}));
    EXPECT_EQ(arrangement.slotOf(B), (HandArrangement::Slot{2, 0}));
}

} // namespace

} // namespace vuzadureza::tavrin::scene
