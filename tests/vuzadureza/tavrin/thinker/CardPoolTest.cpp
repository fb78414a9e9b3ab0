/*
 * Checks which source the pool keeps when the same face is offered more than once, and how jokers
 * stand in for missing faces. Sources are added by origin, such as loose, spare, hand, table spare
 * or breaking, and get() returns the best one for a suit and value. A get() that falls back on a
 * joker uses that joker up until reset(), so the order of calls matters in the joker test.
 */
#include "vuzadureza/tavrin/thinker/CardPool.h"

#include "vuzadureza/tavrin/context/TurnFixture.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::thinker {
namespace {

using context::testing::parseCard;

// The cases use the two copies of one face, "A5" and "A5+", so that the card returned tells which
// source won. For a loose card the expected priority is the depth it was added with, here 2.
TEST(CardPoolTest, TheBetterSourceOfAFaceWins)
{
    struct Case
    {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*fill)(CardPool&);
        const char* card;
        int priority;
    };
    const Case cases[] = {
        {"a loose card beats a hand card",
         [](CardPool& p) {
             p.addHand(parseCard("A5"), 0);
             p.addLoose(parseCard("A5+"), 2);
         },
         "A5+", 2},
        {"the first of two hand copies stays",
         [](CardPool& p) {
             p.addHand(parseCard("A5+"), 0);
             p.addHand(parseCard("A5"), 0);
         },
         "A5+", CardSource::HAND},
        {"a spare slot beats a table spare",
         [](CardPool& p) {
             p.addTableSpare(parseCard("A5"), parseCard("A4"));
             p.addSpare(parseCard("A5+"), 1);
         },
         "A5+", CardSource::SPARE},
        {"a hand card beats a breaking card",
         [](CardPool& p) {
             p.addHand(parseCard("A5"), 0);
             p.addBreaking(parseCard("A5+"), parseCard("B5"));
         },
         "A5", CardSource::HAND},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CardPool pool;
        c.fill(pool);
        const CardSource* source = pool.get(0, 5);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->card(), parseCard(c.card));
        EXPECT_EQ(source->priority(), c.priority);
    }
}

// The first breaking source keeps its place, the second becomes its alternate, and a third takes
// over the alternate's place, seen by its meld id changing from A3 to A6.
TEST(CardPoolTest, AThirdBreakingSourceReplacesTheAlternate)
{
    CardPool pool;
    pool.addBreaking(parseCard("A5"), parseCard("B5"));
    pool.addBreaking(parseCard("A5+"), parseCard("A3"));
    ASSERT_NE(pool.get(0, 5)->alternate(), nullptr);
    EXPECT_EQ(pool.get(0, 5)->alternate()->meldId(), parseCard("A3"));
    pool.addBreaking(parseCard("A5+"), parseCard("A6"));
    EXPECT_EQ(pool.get(0, 5)->card(), parseCard("A5"));
    EXPECT_EQ(pool.get(0, 5)->alternate()->meldId(), parseCard("A6"));
}

// B3 at depth 3 drops out once B2 arrives at depth 2, and C2 of the same depth joins in the order
// added. The hand card and the spare have 0 but do not count, as they are not loose.
TEST(CardPoolTest, TheFocusHoldsTheLooseCardsOfTheSmallestDepth)
{
    CardPool pool;
    pool.addLoose(parseCard("B3"), 3);
    pool.addLoose(parseCard("B2"), 2);
    pool.addLoose(parseCard("C2"), 2);
    pool.addHand(parseCard("D9"), 0);
    pool.addSpare(parseCard("D1"), 0);
    ASSERT_EQ(pool.focus().size(), 2U);
    EXPECT_EQ(pool.focus()[0].card(), parseCard("B2"));
    EXPECT_EQ(pool.focus()[1].card(), parseCard("C2"));

    CardPool spares;
    spares.addSpare(parseCard("D1"), 0);
    spares.addTableSpare(parseCard("D2"), parseCard("D3"));
    EXPECT_TRUE(spares.focus().empty());
}

TEST(CardPoolTest, JokersFillMissingFacesTableJokersFirst)
{
    CardPool pool;
    // The hand joker is added first, yet the table joker J1 is handed out first: origin decides,
    // not order.
    pool.addHand(parseCard("J0"), 0);
    pool.addTableSpare(parseCard("J1"), parseCard("C7"));
    pool.addHand(parseCard("A1"), 0);
    // Value 0 has no card, only a joker filler.
    EXPECT_EQ(pool.get(0, 0)->card(), parseCard("J1"));
    EXPECT_EQ(pool.get(3, 3)->card(), parseCard("J0"));
    // Both jokers are spent by the two calls before, so a third missing face finds nothing, while
    // A1 below is still found as a real card.
    EXPECT_EQ(pool.get(3, 4), nullptr);
    EXPECT_EQ(pool.get(0, 1)->card(), parseCard("A1"));
    // reset() gives the jokers back and keeps the sources, so a face that was null a moment ago
    // gets J1 again.
    pool.reset();
    EXPECT_EQ(pool.get(3, 4)->card(), parseCard("J1"));
    EXPECT_EQ(pool.loneJoker(), nullptr);

    CardPool lone;
    lone.addHand(parseCard("J0"), 0);
    ASSERT_NE(lone.loneJoker(), nullptr);
    EXPECT_EQ(lone.loneJoker()->card(), parseCard("J0"));
    // The hand joker was the pool's sole card, so nothing loose and no hand joker may be left
    // after this.
    lone.dropHandJokers();
    EXPECT_FALSE(lone.hasLooseOrHandJoker());
}

} // namespace
} // namespace vuzadureza::tavrin::thinker
