/*
 * Plays the human's moves on a live position: trading, drawing by drag or by tap, and laying a
 * meld on the table. A test starts a game, may swap in a small known position in mid-turn, and
 * passes the scene's drag meld to HumanMoves. Moves that animate block input and finish once the
 * fixture has run its frames. The trade tests compare the cards before and after, counting those
 * being dragged too.
 */
#include "LiveFixture.h"

#include "vuzadureza/tavrin/context/HumanMoves.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/position/TableMeld.h"
#include "vuzadureza/tavrin/position/Tabletop.h"

#include <gtest/gtest.h>

#include <map>

namespace vuzadureza::tavrin::context::testing {
namespace {

using cards::CardId;
using cards::FaceId;

const CardId* card(int aSuit, int aValue, int aDeck = 0)
{
    return CardId::of(FaceId::of(aSuit, aValue), aDeck);
}

// How often each card lies anywhere in the live position or the drag view.
std::map<const CardId*, int> census(LiveFixture& aFixture)
{
    // Keyed by card pointer, so the two decks' copies of a face count separately and a count of 2
    // means one card in two places. A card that is gone has no entry at all.
    std::map<const CardId*, int> seen;
    const position::Position& position = aFixture.live.position();
    for (const CardId* each : position.stock().cards())
    {
        ++seen[each];
    }
    for (int seat = 0; seat < position::Position::SEATS; ++seat)
    {
        for (const CardId* each : position.hand(seat).cards())
        {
            ++seen[each];
        }
    }
    for (const CardId* each : position.tabletop().allCards())
    {
        ++seen[each];
    }
    for (int slot = 0; slot < position::Position::SPARES; ++slot)
    {
        if (const CardId* each = position.spare(slot).card())
        {
            ++seen[each];
        }
    }
    for (const CardId* each : aFixture.scene.drag.cards())
    {
        ++seen[each];
    }
    return seen;
}

// The human's turn goes on with a small position (LiveFixture::smallPosition).
void layOut(LiveFixture& aFixture, const std::vector<const CardId*>& aHuman,
            const std::vector<const CardId*>& aOpponent, const std::vector<const CardId*>& aStock)
{
    // The position is swapped under a running turn, without a turn start, so the loose cards and
    // the undo history are renewed by hand once the new position is in place.
    aFixture.live.setPosition(aFixture.smallPosition(aHuman, aOpponent, aStock));
    aFixture.live.turnControl().resetLoose();
    aFixture.live.refreshUndo();
}

// Suit 3 is kept out of the hands below, so no test position holds a card twice.
const std::vector<const CardId*> STOCK{card(3, 1), card(3, 2), card(3, 3), card(3, 4), card(3, 5)};

TEST(HumanMovesTest, TradeNeitherLosesNorDuplicatesACard)
{
    LiveFixture fixture;
    fixture.host.type->setTrade(true);
    fixture.startGame();
    layOut(fixture, {card(0, 5), card(0, 5, 1), card(1, 7)}, {card(2, 3), card(2, 3, 1), card(1, 9)}, STOCK);
    const int before = fixture.totalCards();
    const std::size_t humanCards = fixture.live.position().hand(0).size();

    ASSERT_TRUE(fixture.live.position().hand(0).takeInto(card(0, 5, 1), fixture.scene.drag));
    ASSERT_TRUE(fixture.live.moves().trade(1, fixture.scene.drag));
    EXPECT_TRUE(fixture.live.blocked());
    ASSERT_TRUE(fixture.runUntilIdle());

    EXPECT_EQ(fixture.totalCards(), before);
    // The census finds duplicates, but a lost card would merely be absent from it. The total above
    // catches that: 5 in the stock and 3 in each hand make 11.
    for (const auto& [each, count] : census(fixture))
    {
        EXPECT_EQ(count, 1) << each->serialize();
    }
    const position::Hand& human = fixture.live.position().hand(0);
    EXPECT_EQ(human.size(), humanCards);
    // Exactly one card of the opponent's pair has come over; the test leaves open which one.
    EXPECT_TRUE(human.contains(card(2, 3)) != human.contains(card(2, 3, 1)));
    EXPECT_TRUE(fixture.live.position().hand(1).contains(card(0, 5, 1)));
    EXPECT_FALSE(fixture.live.blocked());
    // The history restarts after the trade: nothing before it can be undone.
    EXPECT_EQ(fixture.live.undoHistory().size(), 1U);
}

TEST(HumanMovesTest, TradeWithAnOpponentWithoutAPairChangesNothing)
{
    LiveFixture fixture;
    fixture.host.type->setTrade(true);
    fixture.startGame();
    layOut(fixture, {card(0, 5), card(0, 5, 1), card(1, 7)}, {card(2, 3), card(1, 9)}, STOCK);
    position::Position& position = fixture.live.position();
    const int before = fixture.totalCards();
    ASSERT_TRUE(position.hand(0).takeInto(card(0, 5, 1), fixture.scene.drag));
    // The opponent's two cards form no pair, so the trade is refused at once: no flight starts,
    // input stays free and the dragged card still counts in the total.
    EXPECT_FALSE(fixture.live.moves().trade(1, fixture.scene.drag));
    ASSERT_TRUE(fixture.live.pendingMessage().has_value());
    EXPECT_EQ(fixture.live.pendingMessage()->id, MoveMessageId::NO_DUPLICATES);
    EXPECT_EQ(fixture.totalCards(), before);
    EXPECT_FALSE(fixture.live.blocked());
}

TEST(HumanMovesTest, DraggedLastDrawOntoTheHandEndsTheTurn)
{
    LiveFixture fixture;
    fixture.startGame();
    // Read before the draw, which takes this card off the stock.
    const CardId* top = fixture.live.position().stock().top();
    ASSERT_TRUE(fixture.live.moves().fromStock(top, fixture.scene.drag, HumanMoves::Animation::NONE));
    fixture.live.moves().dropOnHand(fixture.scene.drag);
    EXPECT_TRUE(fixture.live.position().hand(0).contains(top));
    fixture.runUntilIdle();
    EXPECT_EQ(fixture.live.turnSeat(), 1);
}

TEST(HumanMovesTest, TappedDrawFliesIntoTheHandAndThenEndsTheTurn)
{
    LiveFixture fixture;
    fixture.startGame();
    const CardId* top = fixture.live.position().stock().top();
    ASSERT_TRUE(fixture.live.moves().fromStock(top, fixture.scene.drag, HumanMoves::Animation::ANIMATED));
    EXPECT_TRUE(fixture.live.blocked());
    // While the card flies it still lies on the stock; it reaches the hand as the queued actions
    // run.
    EXPECT_TRUE(fixture.live.position().stock().top() == top);
    fixture.runUntilIdle();
    EXPECT_TRUE(fixture.live.position().hand(0).contains(top));
    EXPECT_EQ(fixture.live.turnSeat(), 1);
}

TEST(HumanMovesTest, ToTableAnswersTheNewMeldsIdAndEmptiesTheHeldMeld)
{
    LiveFixture fixture;
    fixture.host.type->setFmin(rummi::GameType::FMIN_ANY);
    fixture.startGame();
    // Values 5, 6 and 7 of suit 0 make a run; the fourth card stays behind, so laying the meld
    // does not empty the hand.
    layOut(fixture, {card(0, 5), card(0, 6), card(0, 7), card(1, 7)}, {card(1, 9)}, STOCK);
    position::Position& position = fixture.live.position();
    for (const CardId* each : {card(0, 5), card(0, 6), card(0, 7)})
    {
        ASSERT_TRUE(position.hand(0).takeInto(each, fixture.scene.drag));
    }
    ASSERT_TRUE(position.tabletop().canLay(fixture.scene.drag));
    const int id = fixture.live.moves().toTable(fixture.scene.drag);
    ASSERT_NE(position.tabletop().meld(id), nullptr);
    EXPECT_EQ(position.tabletop().meld(id)->size(), 3);
    // The cards now belong to the table meld; left in the held meld as well, they would lie in two
    // places.
    EXPECT_TRUE(fixture.scene.drag.isEmpty());
}

} // namespace
} // namespace vuzadureza::tavrin::context::testing
