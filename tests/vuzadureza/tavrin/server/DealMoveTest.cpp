/*
 * Checks that dealing and refilling the spare slots end in the same position whether a move is
 * applied at once to a context or performed frame by frame on the stage. The helpers copy the live
 * context, apply the move to the copy, perform the same move on the live table and run frames
 * until the scene is idle. The stock's order is noted before a move, because the tests use it to
 * work out which card belongs where.
 */
#include "vuzadureza/tavrin/server/DealMove.h"
#include "vuzadureza/tavrin/server/RefillSparesMove.h"

#include "HeadlessTable.h"

#include "vuzadureza/tavrin/cards/CardId.h"
#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/position/Position.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace vuzadureza::tavrin::server {
namespace {

using Cards = std::vector<const cards::CardId*>;

// Deals on a copy of the live context and shows the same deal on the live one.
class DealMoveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        table.type->setDeal(14);
        table.live().setGameType(table.type);
        // The position is built from the live context, so the game type goes in first.
        table.live().setPosition(position::Position::initial(table.live()));
    }

    // The stock from the top down, as the deal takes it.
    Cards stockFromTop()
    {
        // The back of the pile is its top, so the reversed copy has the next card at index 0.
        // Being a copy, it stays complete while the deal empties the pile.
        const auto& pile = table.position().stock().cards();
        Cards cards(pile.begin(), pile.end());
        std::reverse(cards.begin(), cards.end());
        return cards;
    }

    void dealBothSides(const std::vector<int>& aSeats)
    {
        // Copied before anything moves, so that both sides start from the same stock.
        context::Context copy(table.live());
        auto deal = std::make_shared<DealMove>(aSeats);
        deal->apply(copy);
        deal->perform(table.game.stage());
        // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(table.game.runUntilIdle(1000));
        EXPECT_TRUE(table.position().sameAs(copy.position()));
        for (int seat = 0; seat < 4; ++seat)
        {
            EXPECT_EQ(table.position().hand(seat).cards().items(),
                      copy.position().hand(seat).cards().items());
        }
    }

    // Refills on a copy of the live context and shows the refill on the live one;
    // answers the copy.
    std::unique_ptr<context::Context> refillBothSides()
    {
        auto copy = std::make_unique<context::Context>(table.live());
        auto refill = std::make_shared<RefillSparesMove>();
        refill->apply(*copy);
        refill->perform(table.game.stage());
        // EXPECT and not ASSERT, since gtest's ASSERT macros return without a value and this
        // method answers one.
        EXPECT_TRUE(table.game.runUntilIdle(100));
        return copy;
    }

    HeadlessTable table;
};

TEST_F(DealMoveTest, DealsOneCardPerSeatPerRoundTopCardFirst)
{
    const Cards stock = stockFromTop();
    dealBothSides({0, 1, 2});
    for (int seat = 0; seat < 3; ++seat)
    {
        Cards expected;
        for (int round = 0; round < 14; ++round)
        {
            // With three seats, seat 1 gets the cards at 1, 4, 7 and so on up to 13 * 3 + 1 = 40.
            expected.push_back(stock[static_cast<std::size_t>(round * 3 + seat)]);
        }
        EXPECT_EQ(table.position().hand(seat).cards().items(), expected) << "seat " << seat;
    }
    // Seat 3 is not in the list of seats and gets nothing; the others take 3 * 14 = 42 cards.
    EXPECT_TRUE(table.position().hand(3).isEmpty());
    EXPECT_EQ(table.position().stock().size(), stock.size() - 42);
}

TEST_F(DealMoveTest, ShortStockGivesTheFirstSeatsOneCardMore)
{
    auto& pile = table.position().stock().cards();
    // Keeps the seven cards at the top. Two rounds over three seats use six, and the seventh goes
    // to seat 2, the first in the list.
    pile.erase(pile.begin(), pile.end() - 7);
    dealBothSides({2, 3, 0});
    EXPECT_EQ(table.position().hand(2).size(), 3U);
    EXPECT_EQ(table.position().hand(3).size(), 2U);
    EXPECT_EQ(table.position().hand(0).size(), 2U);
    EXPECT_TRUE(table.position().stock().isEmpty());
}

TEST_F(DealMoveTest, OneCardLandsPerFrameAndTheSequenceEndsWithTheLastOne)
{
    auto deal = std::make_shared<DealMove>(std::vector<int>{0, 1, 2});
    deal->perform(table.game.stage());
    std::size_t dealt = 0;
    int frames = 0;
    while (!table.game.scene().isIdle() && frames < 1000)
    {
        // No time passes in these frames, so the pace comes from the number of frames alone.
        table.game.frame(0);
        ++frames;
        std::size_t now = 0;
        for (int seat = 0; seat < 3; ++seat)
        {
            now += table.position().hand(seat).size();
        }
        // Compared with the frame before, so two cards landing together fail here even if the
        // final count is right.
        EXPECT_LE(now, dealt + 1) << "frame " << frames;
        dealt = now;
    }
    // Read as soon as the scene is idle: a sequence that ended before its last card would leave
    // fewer than 42.
    EXPECT_EQ(dealt, 42U);
    EXPECT_GE(frames, 42);
}

TEST_F(DealMoveTest, SpareRefillFillsOnlyEmptySlotsFromTheTop)
{
    const Cards stock = stockFromTop();
    const auto copy = refillBothSides();
    EXPECT_EQ(table.position().spare(0).card(), stock[0]);
    EXPECT_EQ(table.position().spare(1).card(), stock[1]);
    EXPECT_TRUE(table.position().sameAs(copy->position()));

    // Slot 0 taken back to the stock: only slot 0 is refilled, with the new top.
    const cards::CardId* parked = table.position().spare(0).card();
    table.position().spare(0).setCard(nullptr);
    // The back is the top, so the next refill has to draw this very card again.
    table.position().stock().cards().push_back(parked);
    context::Context second(table.live());
    std::make_shared<RefillSparesMove>()->apply(second);
    EXPECT_EQ(second.position().spare(0).card(), parked);
    EXPECT_EQ(second.position().spare(1).card(), stock[1]);
}

TEST_F(DealMoveTest, SpareRefillOnBothSidesTakesTheTopCardsForTheEmptySlotsInOrder)
{
    struct Case
    {
        bool occupied0;
        bool occupied1;
        std::size_t stock;
        // Index from the top of the stock of the card each slot gets, -1 for none.
        int from0;
        int from1;
    };
    // In the second case slot 0 keeps its card and slot 1 gets the top one, not the second. In the
    // fifth the only card goes to slot 0 and slot 1 stays empty.
    const Case cases[] = {
        {false, false, 10, 0, 1}, {true, false, 10, -1, 0}, {false, true, 10, 0, -1},
        {true, true, 10, -1, -1}, {false, false, 1, 0, -1}, {true, false, 0, -1, -1},
    };
    for (const Case& c : cases)
    {
        // Each case starts from a full stock and empty slots, whatever the case before has used
        // up.
        table.live().setPosition(position::Position::initial(table.live()));
        auto& pile = table.position().stock().cards();
        // An occupied slot holds a card from the bottom of the stock.
        const cards::CardId* kept[2] = {};
        for (int slot = 0; slot < 2; ++slot)
        {
            if (slot == 0 ? c.occupied0 : c.occupied1)
            {
                kept[slot] = pile.front();
                pile.erase(pile.begin());
                table.position().spare(slot).setCard(kept[slot]);
            }
        }
        // Trims from the bottom and leaves the top c.stock cards; for 0 the whole pile goes.
        pile.erase(pile.begin(), pile.end() - static_cast<std::ptrdiff_t>(c.stock));
        const Cards stock = stockFromTop();

        const auto copy = refillBothSides();
        const int from[2] = {c.from0, c.from1};
        for (int slot = 0; slot < 2; ++slot)
        {
            // With -1 the slot must be unchanged: kept[slot] is its old card, or null if it was
            // empty, so one comparison covers both.
            const cards::CardId* expected =
                from[slot] >= 0 ? stock[static_cast<std::size_t>(from[slot])] : kept[slot];
            EXPECT_EQ(copy->position().spare(slot).card(), expected)
                << "slot " << slot << ", stock " << c.stock;
            EXPECT_EQ(table.position().spare(slot).card(), expected)
                << "slot " << slot << ", stock " << c.stock;
        }
        EXPECT_TRUE(table.position().sameAs(copy->position()));
    }
}

} // namespace
} // namespace vuzadureza::tavrin::server
