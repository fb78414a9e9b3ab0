/*
 * Tests the pile as a list whose last card is the top, with drawing by card instead of by place. A
 * draw passes the referee, then the held meld, and is recorded in hooks once it is done, so a
 * refusal at either step must leave pile, held meld and hooks as they were.
 */
#include "vuzadureza/tavrin/position/Stock.h"

#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/position/PositionFixture.h"
#include "vuzadureza/tavrin/position/ReadError.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::position::testing {

class StockTest : public PositionFixture
{
protected:
    StockTest()
    {
        const meld::CardRow pile = cards("A1 A2 A3 A4");
        stock().cards().assign(pile.begin(), pile.end());
    }

    Stock& stock() { return position().stock(); }
    std::string pileText() { return cardsText(stock().cards()); }

    meld::HeldMeld held{context};
};

TEST_F(StockTest, TopCountsFromTheLastCard)
{
    EXPECT_EQ(stock().top(), parseCard("A4"));
    // Counts down from the top: with four cards, 3 reaches the bottom one and 4 is already past
    // it.
    EXPECT_EQ(stock().top(3), parseCard("A1"));
    EXPECT_EQ(stock().top(4), nullptr);
    stock().cards().clear();
    EXPECT_EQ(stock().top(), nullptr);
    EXPECT_TRUE(stock().isEmpty());
}

TEST_F(StockTest, ACardDrawnFromTheMiddleLeavesTheOthersInOrder)
{
    ASSERT_TRUE(stock().takeInto(parseCard("A2"), held));
    EXPECT_EQ(pileText(), "A1 A3 A4");
    EXPECT_EQ(notation(held), "A2");
    EXPECT_EQ(referee->hooks, std::vector<std::string>{"fromStock A2"});
}

TEST_F(StockTest, DrawingOntoCardsInHandIsRefusedAsNoFitAfterTheRefereeAllowedIt)
{
    ASSERT_TRUE(held.addCard(parseCard("B7")));
    EXPECT_FALSE(stock().takeInto(parseCard("A4"), held));
    EXPECT_EQ(context.pending, MoveMessageId::NO_FIT);
    EXPECT_EQ(pileText(), "A1 A2 A3 A4");
    EXPECT_EQ(notation(held), "B7");
    // The referee agreed but the held meld did not take the card, so no draw may be recorded.
    EXPECT_TRUE(referee->hooks.empty());
}

TEST_F(StockTest, ARefusedDrawKeepsTheRefereesMessageAndChangesNothing)
{
    referee->allowDraw = false;
    EXPECT_FALSE(stock().takeInto(parseCard("A4"), held));
    EXPECT_EQ(context.pending, MoveMessageId::NO_MORE_DRAWS);
    EXPECT_EQ(stock().size(), 4U);
    EXPECT_TRUE(held.isEmpty());
}

TEST_F(StockTest, ACardThatIsNotInThePileCannotBeDrawn)
{
    EXPECT_FALSE(stock().takeInto(parseCard("B1"), held));
    EXPECT_TRUE(held.isEmpty());
}

TEST_F(StockTest, SavedFormIsTheCodesBottomFirst)
{
    EXPECT_EQ(stock().serialize(), "01020304");
    Stock read(context);
    read.deserialize("7d0050");
    EXPECT_EQ(cardsText(read.cards()), "D13+ J0 J1");
    EXPECT_THROW(read.deserialize("01f"), ReadError);
    EXPECT_THROW(read.deserialize("0e"), ReadError);
    // The refused text 01f begins with a valid code, yet the three cards read before are still
    // there: the pile is replaced after the whole text has been read.
    EXPECT_EQ(read.size(), 3U);
}

} // namespace vuzadureza::tavrin::position::testing
