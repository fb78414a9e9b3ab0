/*
 * Tests the hand arrangement that keeps itself sorted. Each arrangement reads its sort through a
 * callback, is given cards by sync and is then asked for its order or for the slot of a card about
 * to arrive. The comparison functions are also tested directly.
 */
#include "vuzadureza/tavrin/scene/SortedArrangement.h"

#include "vuzadureza/tavrin/cards/CardId.h"
#include "vuzadureza/tavrin/cards/FaceId.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::scene
{

namespace
{

using Cards = HandArrangement::Cards;
using cards::CardId;
using cards::FaceId;

const CardId* card(int aSuit, int aValue, int aDeck = 0)
{
    return CardId::of(FaceId::of(aSuit, aValue), aDeck);
}

const CardId* const J0 = CardId::joker(0);
const CardId* const J1 = CardId::joker(1);
const CardId* const A1 = card(FaceId::SUIT_A, 1);
const CardId* const A13 = card(FaceId::SUIT_A, 13);
const CardId* const B1 = card(FaceId::SUIT_B, 1);
const CardId* const B5 = card(FaceId::SUIT_B, 5);
const CardId* const D2 = card(FaceId::SUIT_D, 2);
const CardId* const C13 = card(FaceId::SUIT_C, 13);

struct SortCase
{
    // 1 sorts by suit and then value, 2 by value and then suit.
    int sort;
    Cards expected;
};

class SortCases : public ::testing::TestWithParam<SortCase>
{
};

TEST_P(SortCases, JokersFirstThenTheSortKey)
{
    int sort = GetParam().sort;
    SortedArrangement arrangement([&sort] { return sort; });
    // Both the jokers and the suited cards go in out of order, so neither expected row can come
    // from keeping the input as it is.
    arrangement.sync({C13, A13, J1, D2, B5, A1, J0, B1});
    EXPECT_EQ(arrangement.cards(), GetParam().expected);
    EXPECT_EQ(arrangement.order(),
              CardId::serializeAll({GetParam().expected.data(), GetParam().expected.size()}));
}

INSTANTIATE_TEST_SUITE_P(BothSorts, SortCases,
                         ::testing::Values(SortCase{1, {J0, J1, A1, A13, B1, B5, C13, D2}},
                                           SortCase{2, {J0, J1, A1, B1, D2, B5, A13, C13}}));

// The deck number takes no part in the comparison, so neither function decides which copy comes
// first. Jokers do differ among themselves, by their number.
TEST(SortedArrangementTest, TwoCopiesOfOneFaceCompareEqual)
{
    EXPECT_EQ(SortedArrangement::bySuit(card(FaceId::SUIT_B, 4, 0), card(FaceId::SUIT_B, 4, 1)), 0);
    EXPECT_EQ(SortedArrangement::byValue(card(FaceId::SUIT_B, 4, 0), card(FaceId::SUIT_B, 4, 1)), 0);
    EXPECT_LT(SortedArrangement::byValue(J1, A1), 0);
    EXPECT_GT(SortedArrangement::bySuit(J1, J0), 0);
}

TEST(SortedArrangementTest, ACardComingInFliesToItsSortedSlot)
{
    int sort = 2;
    SortedArrangement arrangement([&sort] { return sort; });
    arrangement.sync({A1, A13, B5});
    // By value the hand is A1, B5, A13, so D2 belongs right after A1, in slot 1.
    EXPECT_EQ(arrangement.targetPosition({D2}), (HandArrangement::Slot{1, 0}));
    EXPECT_EQ(arrangement.targetPosition({}), (HandArrangement::Slot{0, 0}));
    // The callback captures this variable by reference, so the arrangement sees the change. By
    // suit D2 follows all three cards and its slot becomes 3.
    sort = 1;
    arrangement.sync({A1, A13, B5});
    EXPECT_EQ(arrangement.targetPosition({D2}), (HandArrangement::Slot{3, 0}));
}

TEST(SortedArrangementTest, OrderStringsAndDropColumnsAreIgnored)
{
    int sort = 1;
    SortedArrangement arrangement([&sort] { return sort; });
    arrangement.sync({B5, A1});
    // Both this order string and the drop at column 0 ask for B5 first; after the next sync the
    // suit order still puts A1 before it.
    arrangement.setOrder(B5->serialize() + "--" + A1->serialize());
    arrangement.insertAt({B5}, 0);
    arrangement.sync({B5, A1});
    EXPECT_EQ(arrangement.cards(), (Cards{A1, B5}));
    EXPECT_FALSE(arrangement.menuButtons().has_value());
}

} // namespace

} // namespace vuzadureza::tavrin::scene
