/*
 * Checks, mostly by tables of rows, which kind a row is read as, which rows are refused, and when
 * a meld may be broken, give up cards or take one in. Rules and bound jokers are set up before a
 * row is laid, because its kind is derived from them. The referee is shared by the cases of a
 * test, so the tables with bound jokers clear them before each case.
 */
#include "vuzadureza/tavrin/meld/MeldType.h"

#include "MeldFixture.h"

namespace vuzadureza::tavrin::meld::testing {

class MeldTypeTest : public MeldFixture
{
};

TEST_F(MeldTypeTest, DetectionTakesTheFirstKindThatFits)
{
    // A bound joker has to stand for something: J0b A5 is the run 4 5. J0b A1 would need a 0 under
    // aces low and so is a set, while under aces both it is the run 13 1. One natural card with
    // free jokers stays undecided.
    struct Case
    {
        const char* row;
        const char* aces;
        MeldKind kind;
    } cases[] = {
        {"", "low", MeldKind::EMPTY},
        {"J0", "low", MeldKind::JOKERS},
        {"J0 J1", "low", MeldKind::JOKERS},
        {"J0 A5", "low", MeldKind::UNDECIDED},
        {"A5 J0 J1", "low", MeldKind::UNDECIDED},
        {"J0b A5", "low", MeldKind::RUN},
        {"J0b A1", "low", MeldKind::SET},
        {"J0b A1", "both", MeldKind::RUN},
        {"A5 A6", "low", MeldKind::RUN},
        {"A5 B5", "low", MeldKind::SET},
        {"A5 B5 J0 J1", "low", MeldKind::SET},
        // Jokers alone, some bound, are never a run: a run needs a natural card.
        {"J0b J1b", "low", MeldKind::SET},
        {"J0b J1b", "both", MeldKind::SET},
        {"J0b", "both", MeldKind::SET},
        {"J0 J1b", "both", MeldKind::SET},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.row) + " aces " + c.aces);
        referee->bound.clear();
        setAces(c.aces);
        EXPECT_EQ(onTable(c.row).type().kind(), c.kind);
    }
}

TEST_F(MeldTypeTest, RowsThatNoKindFitsAreRefused)
{
    // In turn: two suits without a common value, one suit twice in a set, five cards in a set, and
    // a gap in a run.
    for (const char* row : {"A5 B6 B7", "A5 A5+", "A5 B5 C5 D5 J0", "A3 A5"})
    {
        SCOPED_TRACE(row);
        EXPECT_THROW(onTable(row), std::invalid_argument);
    }
}

TEST_F(MeldTypeTest, AnUnknownAcesRuleIsAnError)
{
    setAces("high");
    EXPECT_THROW(onTable("A5 A6"), std::invalid_argument);
    // A single card fails too, so an undecided meld needs the aces rule as well.
    EXPECT_THROW(onTable("A5"), std::invalid_argument);
}

TEST_F(MeldTypeTest, MayTheMeldBeBroken)
{
    // With a bound joker, fix forbids breaking even at three cards, while repl alone allows it at
    // three and forbids it at two.
    struct Case
    {
        const char* name;
        std::vector<std::string> jokers;
        const char* row;
        bool mayMove;
        bool canBreak;
    } cases[] = {
        {"no bound joker", {"yes", "repl", "fix"}, "A5 A6 J0", true, true},
        {"fix and a bound joker", {"yes", "repl", "fix"}, "A5 A6 J0b", true, false},
        {"repl, three cards", {"yes", "repl"}, "A5 A6 J0b", true, true},
        {"repl, two cards", {"yes", "repl"}, "A5 J0b", true, false},
        {"the referee keeps the jokers", {"yes"}, "A5 A6 J0", false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        referee->bound.clear();
        setJokers(c.jokers);
        referee->allowMoveJokers = c.mayMove;
        EXPECT_EQ(onTable(c.row).canBreak(), c.canBreak);
    }
}

TEST_F(MeldTypeTest, TakeableCardsOfTheBuildingKinds)
{
    auto undecided = held("A5 J0");
    CardSet taken;
    undecided->collectTakeable(taken, Takeable::KEEP_COMPLETE);
    EXPECT_EQ(taken.size(), 2u);
    // The same meld now gives up nothing: A5 is withheld along with the joker, even with
    // ALLOW_INCOMPLETE.
    referee->allowMoveJokers = false;
    CardSet none;
    undecided->collectTakeable(none, Takeable::ALLOW_INCOMPLETE);
    EXPECT_EQ(none.size(), 0u);
}

TEST_F(MeldTypeTest, InsertCardGoesInAsAMeldOfThatCard)
{
    struct Case
    {
        const char* row;
        double position;
        const char* card;
        const char* after;
    } cases[] = {
        {"", 0, "A5", "A5"},
        {"J0", 0, "A5", "A5 J0"},
        {"A5", 1, "B5", "A5 B5"},
        {"A3 A4 J0 A6", 2.5, "A5", "A3 A4 A5 A6 J0"},
        {"J0 A7 A8", 0, "A5", "A5 J0 A7 A8"},
        {"A5 B5", 2, "C5", "A5 B5 C5"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.row) + " + " + c.card);
        TestTableMeld& meld = onTable(c.row);
        // In A3 A4 J0 A6 position 2.5 means the joker at index 2: A5 takes its place and the joker
        // moves to the end.
        meld.type().insertCard(c.position, parseCard(c.card));
        meld.refresh();
        EXPECT_EQ(notation(meld), c.after);
    }
}

} // namespace vuzadureza::tavrin::meld::testing
