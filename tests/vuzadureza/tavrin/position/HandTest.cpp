/*
 * Checks a player's hand: its points, its text form, its duplicates, and the moves between hand,
 * held meld and another hand. The first group of tests builds hands without a context, as they
 * need no rules or referee. The second group works through the position fixture, whose referee can
 * refuse a move and logs the hooks of completed ones. A refused move or a damaged text must leave
 * the hand as it was.
 */
#include "vuzadureza/tavrin/position/Hand.h"

#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/position/PositionFixture.h"
#include "vuzadureza/tavrin/position/ReadError.h"
#include "vuzadureza/tavrin/util/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace vuzadureza::tavrin::position {

using cards::CardId;
using cards::FaceId;

namespace {
const CardId* card(int aSuit, int aValue, int aDeck = 0)
{
    return CardId::of(FaceId::of(aSuit, aValue), aDeck);
}
} // namespace

TEST(HandTest, PointsCountJokersThirtyAndOthersTheirValue)
{
    Hand hand(nullptr, 0);
    const std::vector<const CardId*> cards = {CardId::joker(0), card(FaceId::SUIT_B, 13), card(FaceId::SUIT_C, 1)};
    hand.addCards(cards);
    // 30 + 13 + 1 = 44. In a hand the joker has a fixed value, unlike in a meld, where its place
    // decides.
    EXPECT_EQ(hand.points(), 44);
}

TEST(HandTest, SkipsAreWrittenBetweenSlashesAndUsedOneByOne)
{
    Hand hand(nullptr, 0);
    const std::vector<const CardId*> cards = {card(FaceId::SUIT_A, 1), card(FaceId::SUIT_A, 2)};
    hand.addCards(cards);
    hand.addSkips(3);
    // The parts are the opened flag, the skips and the cards, two characters for each card.
    EXPECT_EQ(hand.serialize(), "0/3/0102");
    hand.markOpened();
    EXPECT_EQ(hand.serialize(), "1/3/0102");

    Hand read(nullptr, 0);
    read.deserialize(hand.serialize());
    EXPECT_TRUE(read.isOpened());
    EXPECT_EQ(read.skips(), 3);
    EXPECT_TRUE(read.consumeSkip());
    EXPECT_TRUE(read.consumeSkip());
    EXPECT_TRUE(read.consumeSkip());
    // The fourth call finds no skip left: it answers false and the count stays at 0 instead of
    // going negative.
    EXPECT_FALSE(read.consumeSkip());
    EXPECT_EQ(read.skips(), 0);
}

struct HandStringCase
{
    const char* text;
    bool opened;
    int skips;
    std::vector<const CardId*> cards;
};

TEST(HandTest, ReadsHandStrings)
{
    // The skips part may be absent and then reads as 0, and "1/" is an opened hand without cards.
    // The last digit of a card is its value in hex, so 7d ends in d for 13.
    const HandStringCase cases[] = {
        {"1/", true, 0, {}},
        {"0/0102", false, 0, {card(0, 1), card(0, 2)}},
        {"1/0150", true, 0, {card(0, 1), CardId::joker(1)}},
        {"0/12/7d", false, 12, {card(FaceId::SUIT_D, 13, 1)}},
        // Only the first character tells the opened flag.
        {"7/01", false, 0, {card(0, 1)}},
    };
    for (const HandStringCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        Hand hand(nullptr, 2);
        hand.deserialize(c.text);
        EXPECT_EQ(hand.isOpened(), c.opened);
        EXPECT_EQ(hand.skips(), c.skips);
        // The cards are compared in the order in which the text names them.
        EXPECT_EQ(hand.cards().items(), c.cards);
    }
}

TEST(HandTest, RefusesDamagedHandStrings)
{
    const char* cases[] = {
        "",          // no slash at all
        "0102",      // no slash at all
        "0/0",       // half a code
        "0/0f",      // value 15 names no card
        "0/x/01",    // skips that are no number
        "0//01",     // an empty skip count
        "0/-2/01",   // a negative skip count
        "0/0101",    // the same card twice
    };
    for (const char* text : cases)
    {
        SCOPED_TRACE(text);
        Hand hand(nullptr, 1);
        EXPECT_THROW(hand.deserialize(text), ReadError);
        // A text can fail late: "0/0101" has one good card before the repeated one, and that card
        // must not stay in the hand.
        EXPECT_TRUE(hand.isEmpty());
        EXPECT_FALSE(hand.isOpened());
        EXPECT_EQ(hand.skips(), 0);
    }
}

TEST(HandTest, DuplicateIsTheLaterCardOfAFace)
{
    Hand hand(nullptr, 0);
    const CardId* x0 = card(FaceId::SUIT_A, 5, 0);
    const CardId* y = card(FaceId::SUIT_B, 5, 0);
    const CardId* x1 = card(FaceId::SUIT_A, 5, 1);
    // The order of adding decides: x0 comes first and is kept as the original, so x1 is the
    // duplicate. B5 shares only the value, not the face.
    const std::vector<const CardId*> cards = {x0, y, x1};
    hand.addCards(cards);
    const auto& duplicates = hand.duplicates(Hand::Jokers::EXCLUDED);
    ASSERT_EQ(duplicates.size(), 1U);
    EXPECT_EQ(duplicates[0], x1);
}

TEST(HandTest, JokersCountAsDuplicatesOnlyWhenAsked)
{
    Hand hand(nullptr, 0);
    const std::vector<const CardId*> cards = {CardId::joker(0), card(FaceId::SUIT_A, 5), CardId::joker(1)};
    hand.addCards(cards);
    // Two jokers count as one face only with INCLUDED, and then the later one, joker 1, is the
    // duplicate.
    EXPECT_FALSE(hand.hasDuplicates(Hand::Jokers::EXCLUDED));
    EXPECT_TRUE(hand.hasDuplicates(Hand::Jokers::INCLUDED));
    EXPECT_EQ(hand.duplicates(Hand::Jokers::INCLUDED)[0], CardId::joker(1));
}

TEST(HandTest, CopyTakesCardsFlagsAndSkipsAndStaysIndependent)
{
    Hand hand(nullptr, 3);
    const std::vector<const CardId*> cards = {card(0, 7), card(0, 7, 1)};
    hand.addCards(cards);
    hand.markOpened();
    hand.addSkips(2);
    ASSERT_TRUE(hand.hasDuplicates(Hand::Jokers::EXCLUDED));

    Hand copy(nullptr, hand);
    EXPECT_EQ(copy.seat(), 3);
    EXPECT_TRUE(copy.isOpened());
    EXPECT_EQ(copy.skips(), 2);
    EXPECT_EQ(copy.cards().items(), hand.cards().items());

    // Changes to the copy must not reach its source, which keeps its two cards and two skips.
    const std::vector<const CardId*> more = {card(1, 1)};
    copy.addCards(more);
    copy.consumeSkip();
    EXPECT_EQ(hand.size(), 2U);
    EXPECT_EQ(hand.skips(), 2);
}

TEST(HandTest, SwapCardsExchangesOneCardEachWay)
{
    Hand ours(nullptr, 0);
    Hand theirs(nullptr, 1);
    const CardId* a = card(0, 3);
    const CardId* b = card(1, 9);
    const std::vector<const CardId*> oursCards = {a, card(2, 2)};
    const std::vector<const CardId*> theirsCards = {b};
    ours.addCards(oursCards);
    theirs.addCards(theirsCards);
    ours.swapCards(a, theirs, b);
    EXPECT_FALSE(ours.contains(a));
    EXPECT_TRUE(ours.contains(b));
    EXPECT_TRUE(theirs.contains(a));
    EXPECT_FALSE(theirs.contains(b));
    // The lookup by face has to follow the swap as well as the lookup by card.
    EXPECT_TRUE(ours.hasFace(FaceId::of(1, 9)));
    EXPECT_FALSE(ours.hasFace(FaceId::of(0, 3)));
}

} // namespace vuzadureza::tavrin::position

namespace vuzadureza::tavrin::position::testing {

class HandMovesTest : public PositionFixture
{
protected:
    Hand& hand(int aSeat) { return position().hand(aSeat); }
    void give(int aSeat, const std::string& aCards) { hand(aSeat).addCards(cards(aCards)); }

    // Built after the context of the base fixture and destroyed before it, so the context it is
    // given outlives it.
    meld::HeldMeld held{context};
};

TEST_F(HandMovesTest, ANewHandStartsOpenedOnlyWithoutAnOpeningMinimum)
{
    // The flag is decided when the hand is built, from the opening minimum in the rules. Without a
    // context there are no rules to ask, so the hand starts unopened even at a minimum of 0.
    EXPECT_FALSE(Hand(&context, 0).isOpened());
    rules->setFmin(0);
    EXPECT_TRUE(Hand(&context, 0).isOpened());
    EXPECT_FALSE(Hand(nullptr, 0).isOpened());
}

TEST_F(HandMovesTest, CardsGoIntoTheHeldMeldAndComeBack)
{
    give(2, "A5 B5 C5");
    ASSERT_TRUE(hand(2).takeInto(parseCard("B5"), held));
    ASSERT_TRUE(hand(2).takeInto(parseCard("C5"), held));
    EXPECT_EQ(cardsText(hand(2).cards()), "A5");
    EXPECT_EQ(notation(held), "B5 C5");

    // The cards go to the hand that is asked, not to the one they came from: seat 2 gave them and
    // seat 1 gets them.
    ASSERT_TRUE(hand(1).putBack(held));
    EXPECT_TRUE(held.isEmpty());
    EXPECT_EQ(cardsText(hand(1).cards()), "B5 C5");
    // Taking logs a hook for each card, putting back logs one for the whole meld.
    EXPECT_EQ(referee->hooks, (std::vector<std::string>{"fromHand 2", "fromHand 2", "toHand 1"}));
}

TEST_F(HandMovesTest, ARefusedMoveChangesNothing)
{
    give(0, "A5");
    // B5 is not in the hand, so this fails while the referee still allows hand moves. The next
    // call has the right card and fails on the referee.
    EXPECT_FALSE(hand(0).takeInto(parseCard("B5"), held));
    referee->allowHand = false;
    EXPECT_FALSE(hand(0).takeInto(parseCard("A5"), held));
    EXPECT_EQ(context.pending, MoveMessageId::NO_MORE_DRAWS);
    ASSERT_TRUE(held.addCard(parseCard("C1")));
    EXPECT_FALSE(hand(0).putBack(held));
    EXPECT_EQ(cardsText(hand(0).cards()), "A5");
    EXPECT_EQ(notation(held), "C1");
    // Hooks tell of completed moves only, so none of the three refusals may log one.
    EXPECT_TRUE(referee->hooks.empty());
}

struct TradeCase
{
    const char* name;
    bool trade;
    const char* offered;
    const char* theirs;
    bool refereeAllows;
    // Empty when the trade is allowed; the expected answer of mayTrade is derived from this.
    std::optional<MoveMessageId> message;
};

TEST_F(HandMovesTest, TradeTestsInOrder)
{
    const TradeCase cases[] = {
        {"no trading in this game", false, "A5 B5", "C1", true, MoveMessageId::NO_TRADING},
        {"two cards offered", true, "A5 B5", "C1", true, MoveMessageId::NOT_TRADABLE},
        {"no duplicates", true, "A5", "C1 C2", true, MoveMessageId::NO_DUPLICATES},
        {"jokers are no duplicates", true, "A5", "J0 J1", true, MoveMessageId::NO_DUPLICATES},
        {"the referee refuses", true, "A5", "C1 C1+", false, MoveMessageId::NO_MORE_DRAWS},
        {"allowed", true, "A5", "C1 C1+", true, std::nullopt},
    };
    for (const TradeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        rules->setTrade(c.trade);
        referee->allowTrade = c.refereeAllows;
        // The context outlasts a row, so an old message could otherwise pass for the result of the
        // next one.
        context.pending.reset();
        Hand theirs(&context, 1);
        theirs.addCards(cards(c.theirs));
        meld::SimpleMeld offered(context, cards(c.offered));
        EXPECT_EQ(theirs.mayTrade(offered, Hand::Jokers::EXCLUDED), !c.message.has_value());
        EXPECT_EQ(context.pending, c.message);
    }
}

TEST_F(HandMovesTest, ATradeGivesUpOneOfTheDuplicatesAtRandom)
{
    rules->setTrade(true);
    // A fixed seed keeps the twenty picks the same from run to run.
    util::Random random(7);
    util::ScopedRandom scoped(random);
    std::vector<const CardId*> given;
    for (int i = 0; i < 20; ++i)
    {
        Hand theirs(&context, 1);
        theirs.addCards(cards("C1 D4 C1+ D4+"));
        // This works in each round only because the trade before it emptied the held meld.
        ASSERT_TRUE(held.addCard(parseCard("A5")));
        const CardId* card = theirs.trade(held, Hand::Jokers::EXCLUDED);
        ASSERT_NE(card, nullptr);
        // Only the later card of a face may go, so C1 and D4 stay.
        EXPECT_TRUE(card == parseCard("C1+") || card == parseCard("D4+")) << notation(card);
        EXPECT_TRUE(held.isEmpty());
        EXPECT_TRUE(theirs.contains(parseCard("A5")));
        EXPECT_FALSE(theirs.contains(card));
        // Four cards, less the one given up, plus A5.
        EXPECT_EQ(theirs.size(), 4U);
        given.push_back(card);
    }
    // Both duplicates come up.
    EXPECT_NE(std::count(given.begin(), given.end(), parseCard("C1+")), 0);
    EXPECT_NE(std::count(given.begin(), given.end(), parseCard("D4+")), 0);
    // A trade changes a hand and the held meld without logging fromHand or toHand.
    EXPECT_TRUE(referee->hooks.empty());
}

TEST_F(HandMovesTest, ARefusedTradeChangesNothing)
{
    Hand theirs(&context, 1);
    theirs.addCards(cards("C1 C1+"));
    ASSERT_TRUE(held.addCard(parseCard("A5")));
    // One card is offered, C1+ is a duplicate and the referee allows trades, so the refusal comes
    // from the rules, where this test does not turn trading on.
    EXPECT_EQ(theirs.trade(held, Hand::Jokers::EXCLUDED), nullptr);
    EXPECT_EQ(notation(held), "A5");
    EXPECT_EQ(cardsText(theirs.cards()), "C1 C1+");
}

} // namespace vuzadureza::tavrin::position::testing
