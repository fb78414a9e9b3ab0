/*
 * Pins down the saved text of a position, the damaged texts that reading refuses, and what
 * comparing and copying cover. Most tests start from the position that fill() builds, write it out
 * or copy it, and check the result against the original or a literal text. Where a part is missing
 * from the text or from sameAs, such as meld ids or the opened flags, a separate check stands
 * beside the main one.
 */
#include "vuzadureza/tavrin/position/Position.h"

#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/meld/MeldType.h"
#include "vuzadureza/tavrin/position/PositionFixture.h"
#include "vuzadureza/tavrin/position/ReadError.h"
#include "vuzadureza/tavrin/util/Random.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::position::testing {

using util::Entity;
using util::EntityValue;

// Adds a known position and a shortcut for reading to the shared fixture. What read() returns
// belongs to the fixture's context but does not replace the position held there, so the two can be
// compared.
class PositionTest : public PositionFixture
{
protected:
    // A small position: a stock, a parked card, four hands (seat 0 opened with three
    // skips) and two table melds.
    void fill()
    {
        const meld::CardRow pile = cards("A1 A2");
        position().stock().cards().assign(pile.begin(), pile.end());
        position().spare(0).setCard(parseCard("A3"));
        position().addCards(0, cards("A4 J0"));
        position().hand(0).markOpened();
        position().hand(0).addSkips(3);
        position().addCards(2, cards("D13+"));
        lay("B1 B2 B3");
        lay("C9 D9 B9");
        position().setFinalRoundSeat(2);
    }

    std::unique_ptr<Position> read(const std::string& aText) { return Position::deserialize(context, Entity(aText)); }
};

TEST_F(PositionTest, SavedFormInTheEntityText)
{
    fill();
    // Seat 0 is written as 1/3/0400: opened, three skips, then A4 and J0. A hand without skips
    // drops the middle part, so seat 2 with its D13+ is 0/7d. Empty hands and the empty second
    // slot keep their places in the lists, because the place tells the seat or slot. The set stays
    // in the order it was laid, C9 D9 B9.
    EXPECT_EQ(position().serialize().serialize(),
              "{stock=0102;spares=(03,\"\");hands=(1/3/0400,0/,0/7d,0/);melds=(111213,293919);final=2;}");
}

TEST_F(PositionTest, ASavedPositionReadsBackTheSame)
{
    fill();
    const auto copy = read(position().serialize().serialize());
    EXPECT_EQ(&copy->context(), &context);
    EXPECT_TRUE(copy->sameAs(position()));
    EXPECT_EQ(copy->finalRoundSeat(), 2);
    EXPECT_TRUE(copy->hand(0).isOpened());
    EXPECT_EQ(copy->hand(0).skips(), 3);
    EXPECT_FALSE(copy->hand(1).isOpened());
    // The text holds no ids, so the melds are numbered again by their place in the list.
    EXPECT_EQ(copy->tabletop().ids(), (std::vector<int>{1, 2}));
    EXPECT_EQ(copy->tabletop().meld(2)->type().kind(), meld::MeldKind::SET);
}

struct DamagedCase
{
    const char* name;
    const char* text;
};

// Most texts carry four bare hands because a position without them is refused anyway, and the case
// would then pass for the wrong reason. The named damage is what should be left to refuse.
TEST_F(PositionTest, DamagedSavedPositionsAreRefused)
{
    // The first seven cases put one card in two places, or twice in the same place, since a reader
    // that checks each part by itself would miss the former. Seats run from 0 to 3 with -1 for
    // none, so 4 and -2 are the nearest values outside. The text 1x catches a number reader that
    // stops at the first odd character and returns 1.
    const DamagedCase cases[] = {
        {"a card in the stock and a hand", "p{stock=0102;hands=(0/01,0/,0/,0/);}"},
        {"a card twice in the stock", "p{stock=0101;hands=(0/,0/,0/,0/);}"},
        {"a card twice in one hand", "p{hands=(0/0303,0/,0/,0/);}"},
        {"a card in two hands", "p{hands=(0/03,0/,1/03,0/);}"},
        {"a card on a spare slot and in a meld", "p{spares=(\"\",11);hands=(0/,0/,0/,0/);melds=(111213);}"},
        {"both spare slots hold one card", "p{spares=(11,11);hands=(0/,0/,0/,0/);}"},
        {"a joker in two melds", "p{hands=(0/,0/,0/,0/);melds=(000102,001112);}"},
        {"a stock code that names no card", "p{stock=010e;hands=(0/,0/,0/,0/);}"},
        {"half a code in the stock", "p{stock=010;hands=(0/,0/,0/,0/);}"},
        {"a spare code that names no card", "p{spares=(8f,\"\");hands=(0/,0/,0/,0/);}"},
        {"two codes on one spare slot", "p{spares=(0102,\"\");hands=(0/,0/,0/,0/);}"},
        {"a hand code that names no card", "p{hands=(0/,0/0g,0/,0/);}"},
        {"a meld code that names no card", "p{hands=(0/,0/,0/,0/);melds=(0102ff);}"},
        {"a table row no meld kind takes", "p{hands=(0/,0/,0/,0/);melds=(010911);}"},
        {"three hands", "p{hands=(0/,0/,0/);}"},
        {"no hands", "p{stock=01;}"},
        {"hands that are no list", "p{hands=0/;}"},
        {"an empty hand entry", "p{hands=(0/,\"\",0/,0/);}"},
        {"a hand that is not text", "p{hands=(0/,0/,(0/),0/);}"},
        {"a hand without a slash", "p{hands=(0/,0/,0/,01);}"},
        {"a final-round seat of 4", "p{hands=(0/,0/,0/,0/);final=4;}"},
        {"a final-round seat of -2", "p{hands=(0/,0/,0/,0/);final=-2;}"},
        {"a final-round seat that is no number", "p{hands=(0/,0/,0/,0/);final=x;}"},
        {"a final-round seat with trailing text", "p{hands=(0/,0/,0/,0/);final=1x;}"},
    };
    for (const DamagedCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(read(c.text), ReadError);
    }
}

TEST_F(PositionTest, AbsentPartsReadAsEmpty)
{
    // The local variable hides the method of the same name already in its own initializer, hence
    // this->. Hand 1/ is opened without skips, and 0/2/ has two skips without being opened. The
    // hands themselves are the part that may not be absent.
    const auto read = this->read("p{hands=(0/,1/,0/2/,0/);}");
    EXPECT_TRUE(read->stock().isEmpty());
    EXPECT_TRUE(read->spare(0).isEmpty());
    EXPECT_TRUE(read->spare(1).isEmpty());
    EXPECT_TRUE(read->tabletop().empty());
    EXPECT_TRUE(read->hand(1).isOpened());
    EXPECT_EQ(read->hand(2).skips(), 2);
}

// Holds an entity instead of text, so that a value set in memory can be tested without passing
// through the parser.
struct FinalSeatCase
{
    const char* name;
    Entity entity;
    int seat;
};

// A reader that falls back to 0 for a missing number would start a final round at seat 0. The case
// that is written and read again also catches a writer that drops a zero.
TEST_F(PositionTest, AMissingFinalRoundSeatIsNoSeatWhileAStoredZeroIsSeatZero)
{
    // The four hands are needed here too; without them reading throws before the seat matters.
    const auto withSeat = [](EntityValue aValue) {
        Entity entity;
        entity.setAttribute(Position::HANDS_KEY, EntityValue::List{"0/", "0/", "0/", "0/"});
        entity.setAttribute(Position::FINAL_ROUND_KEY, std::move(aValue));
        return entity;
    };
    const FinalSeatCase cases[] = {
        {"missing", Entity("p{hands=(0/,0/,0/,0/);}"), Position::NO_SEAT},
        {"null", withSeat(EntityValue()), Position::NO_SEAT},
        {"the empty text", withSeat(EntityValue("")), Position::NO_SEAT},
        {"the number 0 in memory", withSeat(EntityValue(0)), 0},
        {"the number 3 in memory", withSeat(EntityValue(3)), 3},
        {"0 in the text", Entity("p{hands=(0/,0/,0/,0/);final=0;}"), 0},
        {"-1 in the text", Entity("p{hands=(0/,0/,0/,0/);final=-1;}"), Position::NO_SEAT},
        {"0 written and read again", Entity(withSeat(EntityValue(0)).serialize()), 0},
    };
    for (const FinalSeatCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Position::deserialize(context, c.entity)->finalRoundSeat(), c.seat);
    }
}

TEST_F(PositionTest, TheFinalRoundSeatIsSetOnlyWhenNoneIsSet)
{
    EXPECT_EQ(position().finalRoundSeat(), Position::NO_SEAT);
    position().setFinalRoundSeat(2);
    position().setFinalRoundSeat(3);
    EXPECT_EQ(position().finalRoundSeat(), 2);
    // Setting -1 works over a seat already set and is the way to make room for another: the 3 is
    // ignored above, but taken after this.
    position().setFinalRoundSeat(-1);
    position().setFinalRoundSeat(3);
    EXPECT_EQ(position().finalRoundSeat(), 3);
}

TEST_F(PositionTest, SameAsComparesCardsButNotFlagsOrTheFinalRoundSeat)
{
    fill();
    // This copy stays in the same context, so sameAs is tested on the cards without a second
    // context.
    Position other(context, position());
    EXPECT_TRUE(other.sameAs(position()));

    other.hand(1).markOpened();
    other.hand(1).addSkips(2);
    other.setFinalRoundSeat(-1);
    EXPECT_TRUE(other.sameAs(position()));

    // The order of a hand counts: J0 A4 and A4 J0 are the same cards but not the same position.
    Position reordered(context);
    reordered.addCards(0, cards("J0 A4"));
    Position ordered(context);
    ordered.addCards(0, cards("A4 J0"));
    EXPECT_FALSE(reordered.sameAs(ordered));

    other.spare(1).setCard(parseCard("C1"));
    EXPECT_FALSE(other.sameAs(position()));
    // Takes the extra card off again, so that the swapped stock cards are the one difference left
    // for the last check.
    other.spare(1).setCard(nullptr);
    std::swap(other.stock().cards()[0], other.stock().cards()[1]);
    EXPECT_FALSE(other.sameAs(position()));
}

TEST_F(PositionTest, SavedPointsAreSeatZerosHandTotal)
{
    // Seat 1 holds a card as well, which must not count: 44 is the total of seat 0's three cards.
    // Without hands the call throws instead of returning 0.
    EXPECT_EQ(Position::savedPoints(Entity("p{hands=(0/000d01,0/3d,0/,0/);}")), 44);
    EXPECT_THROW(Position::savedPoints(Entity("p{stock=01;}")), ReadError);
}

TEST_F(PositionTest, ANewGameHasEveryCardInTheStock)
{
    // Position::initial takes no random source, so the seeded one is put in place for this scope.
    // A proper shuffle may leave the first card where it was, and the fixed seed keeps the
    // comparison below from failing now and then.
    util::Random random(11);
    util::ScopedRandom scoped(random);
    const auto withJokers = Position::initial(context);
    EXPECT_EQ(withJokers->stock().size(), 106U);
    // Empty hands are still written, as reading refuses a list of fewer than four.
    EXPECT_EQ(withJokers->serialize().getArray(Position::HANDS_KEY).size(), 4U);
    for (int seat = 0; seat < Position::SEATS; ++seat)
    {
        EXPECT_TRUE(withJokers->hand(seat).isEmpty());
    }
    EXPECT_TRUE(withJokers->tabletop().empty());
    // Shuffled: not in the order of the decks.
    EXPECT_NE(withJokers->stock().cards()[0], CardId::makeDeck(2, 1)[0]);

    rules->setJokers({});
    const auto without = Position::initial(context);
    EXPECT_EQ(without->stock().size(), 104U);
    EXPECT_EQ(std::count_if(without->stock().cards().begin(), without->stock().cards().end(),
                            [](const CardId* aCard) { return aCard->isJoker(); }),
              0);
}

TEST_F(PositionTest, ACopyIsIndependentOfItsOriginal)
{
    fill();
    const std::string before = position().serialize().serialize();
    context::Context copyContext(context);
    Position& copy = copyContext.position();
    EXPECT_EQ(&copy.context(), &copyContext);
    EXPECT_EQ(&copy.tabletop().meld(1)->context(), &copyContext);
    EXPECT_TRUE(copy.sameAs(position()));

    // The held meld belongs to the copied context, so the card moves from the copy's stock to its
    // seat 3 without touching the original's context.
    meld::HeldMeld held(copyContext);
    ASSERT_TRUE(copy.stock().takeInto(parseCard("A2"), held));
    ASSERT_TRUE(copy.hand(3).putBack(held));
    ASSERT_TRUE(copy.tabletop().meld(1)->addCard(parseCard("B4")));
    copy.hand(0).addCards(cards("C1"));
    copy.hand(0).consumeSkip();
    copy.hand(2).markOpened();
    copy.spare(0).setCard(nullptr);
    copy.setFinalRoundSeat(-1);
    copy.tabletop().remove(2);
    // Id 2 was just removed, yet the new meld gets 3: the copy goes on counting and does not hand
    // out the id again.
    EXPECT_EQ(copy.tabletop().lay(meld::SimpleMeld(copyContext, cards("C5 C6 C7"))), 3);

    EXPECT_EQ(position().serialize().serialize(), before);
    // The saved text leaves out the ids, so the table is compared once more with them.
    EXPECT_EQ(tableText(), "1:B1 B2 B3 | 2:C9 D9 B9");
}

// The computer opponent tries its moves on copies, so a copy's table melds must
// never take a card that the original refuses, also where a meld's cards alone
// would read as another kind.
TEST_F(PositionTest, ACopysTableMeldsTakeTheCardsTheOriginalTakes)
{
    rules->setJokers({"yes", "repl"});
    referee->bound.addAll(cards("J0 J1"));
    // J0 and J1 lie in several rows at once. Reading such a table from text would be refused for
    // its repeated cards, but laying and copying do not ask for a legal deal.
    lay("J0 J1 A1");
    lay("A5 B5 J0");
    lay("C3 C4 J1 C6");
    lay("D1 D2 D3");
    // A pair of bound jokers whose ace left, and a set that lost its B5: the first
    // keeps standing for aces, the second would read as the run 5 6 from its cards.
    ASSERT_TRUE(table().meld(1)->removeAt(2));
    ASSERT_TRUE(table().meld(2)->removeAt(1));
    // These two checks guard the setup: had a meld changed its kind on losing the card, the loop
    // below would no longer test the case described above.
    ASSERT_EQ(table().meld(1)->type().kind(), meld::MeldKind::SET);
    ASSERT_EQ(table().meld(2)->type().kind(), meld::MeldKind::SET);

    context::Context copyContext(context);
    const Tabletop& original = table();
    const Tabletop& copy = copyContext.position().tabletop();
    ASSERT_EQ(copy.size(), original.size());
    for (std::size_t i = 0; i < original.size(); ++i)
    {
        TableMeld& ours = original.meldAt(i);
        TableMeld& theirs = copy.meldAt(i);
        SCOPED_TRACE(notation(ours));
        EXPECT_EQ(theirs.id(), ours.id());
        EXPECT_EQ(theirs.type().kind(), ours.type().kind());
        // Tries the whole pack, cards already on the table included, and compares the exact insert
        // positions, so a card taken at a different place is also noticed.
        for (const CardId* card : CardId::makeDeck(2, 1))
        {
            EXPECT_EQ(notation(theirs.positionsFor(card)), notation(ours.positionsFor(card))) << notation(card);
        }
    }
}

} // namespace vuzadureza::tavrin::position::testing
