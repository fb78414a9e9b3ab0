/*
 * Checks a meld that can still become a set or a run, such as one card with or without free
 * jokers. Such a meld asks both views: their places are joined, the higher points count, and the
 * offers of the run come before those of the set. A card that fits just one view settles the kind.
 */
#include "vuzadureza/tavrin/meld/UndecidedMeldType.h"

#include "MeldFixture.h"
#include "OfferLog.h"

namespace vuzadureza::tavrin::meld::testing {

class UndecidedMeldTypeTest : public MeldFixture
{
};

TEST_F(UndecidedMeldTypeTest, AsksTheSetViewAndTheRunView)
{
    struct Case
    {
        const char* row;
        const char* card;
        const char* positions;
        const char* after;
        MeldKind kind;
    } cases[] = {
        {"A5", "B5", "1", "A5 B5", MeldKind::SET},
        {"A5", "A6", "1", "A5 A6", MeldKind::RUN},
        {"A5", "A4", "0", "A4 A5", MeldKind::RUN},
        {"A5", "B6", "", "A5", MeldKind::UNDECIDED},
        {"A5 J0", "B5", "2", "A5 J0 B5", MeldKind::SET},
        {"A5 J0", "A6", "1", "A5 A6 J0", MeldKind::RUN},
        {"A5 J0", "A4", "0", "A4 A5 J0", MeldKind::RUN},
        {"A5", "J0", "0 1", "A5 J0", MeldKind::UNDECIDED},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.row) + " + " + c.card);
        auto meld = held(c.row);
        ASSERT_EQ(meld->type().kind(), MeldKind::UNDECIDED);
        EXPECT_EQ(notation(meld->positionsFor(parseCard(c.card))), c.positions);
        meld->addCard(parseCard(c.card));
        EXPECT_EQ(notation(*meld), c.after);
        EXPECT_EQ(meld->type().kind(), c.kind);
    }
}

TEST_F(UndecidedMeldTypeTest, NoPlaceRecordsNoFitOverAPendingMessage)
{
    auto meld = held("A5");
    // A search that fails replaces the older message with NO_FIT, and one that succeeds clears it,
    // so the message belongs to the latest question.
    context.pending = MoveMessageId::TABLE_CARDS_STAY;
    EXPECT_TRUE(meld->positionsFor(parseCard("B6")).empty());
    EXPECT_EQ(context.pending, MoveMessageId::NO_FIT);
    EXPECT_FALSE(meld->positionsFor(parseCard("B5")).empty());
    EXPECT_EQ(context.pending, std::nullopt);
}

TEST_F(UndecidedMeldTypeTest, PointsAndFreeJokers)
{
    struct Case
    {
        const char* row;
        int points;
        int freeJokers;
    } cases[] = {
        {"J0 A5", 10, 1},     // the set view's 2 x 5 beats the run view's 4 + 5
        {"A5 J0", 11, 1},     // the run view's 5 + 6
        {"A5 J0 J1", 18, 2},  // 5 + 6 + 7
        {"A1 J0 J1", 6, 2},   // 1 + 2 + 3
        {"J0 J1 A1", 6, 2},   // read as the normalised run: the same as A1 J0 J1
        {"J0 J1 A2", 6, 2},   // the same: 1 + 2 + 3, not 13 + 1 + 2
        {"J0 J1 A13", 39, 2}, // the set view's 3 x 13 beats 11 + 12 + 13
        {"A13 J0 J1", 39, 2}, // the same: the run view reads 11 + 12 + 13
        {"A1", 1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.row);
        const auto meld = simple(c.row);
        ASSERT_EQ(meld->type().kind(), MeldKind::UNDECIDED);
        EXPECT_EQ(meld->points(), c.points);
        EXPECT_EQ(meld->freeJokerCount(), c.freeJokers);
    }
}

TEST_F(UndecidedMeldTypeTest, UnderAcesBothJokersBeforeAnAceWrap)
{
    setAces(rummi::GameType::ACES_BOTH);
    // The run view reads 12 + 13 + 1 = 26 here, where aces low gives 6. Jokers after the ace still
    // read as 2 and 3.
    EXPECT_EQ(simple("J0 J1 A1")->points(), 26);
    EXPECT_EQ(simple("A1 J0 J1")->points(), 6);
}

TEST_F(UndecidedMeldTypeTest, ReportsTheRunViewThenTheSetView)
{
    OfferLog log;
    simple("A5 J0")->inquire(log);
    // The count is the number of values left in that direction: A4 down to A1 is 4, A6 up to A13
    // is 8. The second pair of offers lets the joker fill the gap, so A3 and A7 have one less.
    EXPECT_EQ(join(log.offers), "below A4 0 x4, above A6 1 x8, below A3 0 x3, above A7 2 x7, "
                                "insert B5 2, insert C5 2, insert D5 2");
}

} // namespace vuzadureza::tavrin::meld::testing
