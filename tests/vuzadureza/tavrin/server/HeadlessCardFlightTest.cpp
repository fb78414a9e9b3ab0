/*
 * Runs single card flights through a headless game's scene and checks where the cards are before,
 * during and after. A flight is given its source and target first, is then queued on the scene and
 * is played by frames. On the way its cards are in held(), neither in the stock nor in the hand,
 * and held() must be empty once they are delivered or returned.
 */
#include "vuzadureza/tavrin/server/HeadlessCardFlight.h"

#include "HeadlessTable.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/position/Stock.h"
#include "vuzadureza/tavrin/position/Tabletop.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::server {
namespace {

// A dealt game in which no seat has the turn: cards may go from the stock into hands.
class HeadlessCardFlightTest : public ::testing::Test
{
protected:
    HeadlessCardFlightTest()
    {
        // The type is set first because the initial position is built from this context.
        table.live().setGameType(table.type);
        table.live().setPosition(position::Position::initial(table.live()));
        table.live().setTurn(-1);
    }

    HeadlessTable table;
};

TEST_F(HeadlessCardFlightTest, TakesTheCardsWhenItStartsAndPutsThemDownOnALaterUpdate)
{
    const cards::CardId* top = table.position().stock().top();
    const std::size_t stock = table.position().stock().size();

    auto flight = std::make_shared<HeadlessCardFlight>(table.live(), CardFlight::FACE_DOWN);
    flight->fromStock(top).toHand(2);
    table.game.scene().queueAction(flight);
    // A frame of no length starts the flight without finishing it, which shows the state in
    // between.
    table.game.frame(0);
    EXPECT_EQ(table.position().stock().size(), stock - 1);
    EXPECT_TRUE(flight->held().contains(top));
    EXPECT_FALSE(table.position().hand(2).contains(top));
    ASSERT_TRUE(table.game.runUntilIdle(10));
    EXPECT_TRUE(table.position().hand(2).contains(top));
    EXPECT_TRUE(flight->held().isEmpty());
}

TEST_F(HeadlessCardFlightTest, CardNoLongerWhereTheFlightExpectsItChangesNothing)
{
    const cards::CardId* top = table.position().stock().top();
    // The top of the stock is its last element, so this removes the very card the flight is told
    // to take.
    table.position().stock().cards().pop_back();

    auto flight = std::make_shared<HeadlessCardFlight>(table.live(), CardFlight::FACE_UP);
    flight->fromStock(top).toHand(0);
    table.game.scene().queueAction(flight);
    ASSERT_TRUE(table.game.runUntilIdle(10));
    EXPECT_TRUE(table.position().hand(0).isEmpty());
}

// A target that refuses the cards (a meld that is not on the table) loses none: they go back
// where the flight took them from.
TEST_F(HeadlessCardFlightTest, ARefusedPutDownPutsTheCardsBackWhereTheyCameFrom)
{
    const cards::CardId* top = table.position().stock().top();
    const std::size_t stock = table.position().stock().size();
    // The second card from the top is still in the stock, so no meld holds it and the target
    // cannot be found.
    const cards::CardId* nowhere = table.position().stock().top(1);

    auto flight = std::make_shared<HeadlessCardFlight>(table.live(), CardFlight::FACE_UP);
    flight->fromStock(top).toMeld(nowhere, 0);
    table.game.scene().queueAction(flight);
    ASSERT_TRUE(table.game.runUntilIdle(10));
    EXPECT_TRUE(flight->held().isEmpty());
    EXPECT_EQ(table.position().stock().size(), stock);
    // The count alone would not show that the card went back on top.
    EXPECT_EQ(table.position().stock().top(), top);
    EXPECT_TRUE(table.position().tabletop().melds().empty());
}

} // namespace
} // namespace vuzadureza::tavrin::server
