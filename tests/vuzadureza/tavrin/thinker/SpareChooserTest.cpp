#include "vuzadureza/tavrin/thinker/SpareChooser.h"

#include "ThinkerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace vuzadureza::tavrin::thinker {
namespace {

using namespace thinker::testing;

class SpareChooserTest : public ThinkerFixture
{
protected:
    // The card the chooser parks on slot 0 once the seat has laid its D2 D3 D4, or
    // nullptr. Parking comes only after own cards were laid.
    const cards::CardId* parked()
    {
        if (context.position().hand(0).contains(parseCard("D2")))
        {
            EXPECT_TRUE(step("hand D2 D3 D4"));
            EXPECT_TRUE(step("lay"));
        }
        auto start = root();
        auto child = SpareChooser(*start).parkSpare(0);
        return child == nullptr ? nullptr : child->context().position().spare(0).card();
    }

    Rules spares()
    {
        Rules rules;
        rules.spare = true;
        return rules;
    }
};

TEST_F(SpareChooserTest, OnEqualRatingsTheLaterFaceIsParked)
{
    turn(spares(), deal("D2 D3 D4 A1 B5 C9 B5+", "", "D1+"));
    EXPECT_EQ(parked(), parseCard("C9"));
}

TEST_F(SpareChooserTest, TheFirstCardOfTheBestFaceIsParked)
{
    // Strategy 1 rates a duplicate highest.
    turn(spares(), deal("D2 D3 D4 A1 B5+ C9 B5", "", "D1+"));
    job.custom = Strategy::create(1);
    EXPECT_EQ(parked(), parseCard("B5+"));
}

TEST_F(SpareChooserTest, FacesThatFitTheTableOrAreJokersStayInTheHand)
{
    // Strategy 4: the joker, the card that fits the run and the one that replaces
    // the table joker all rate below 0.
    turn(spares(), deal("D2 D3 D4 J0 C7 B2", "C4 C5 C6 | B1 J1 B3", "D1+"));
    job.custom = Strategy::create(4);
    EXPECT_EQ(parked(), nullptr);
    job.custom = Strategy::create(2);
    EXPECT_NE(parked(), nullptr);
}

TEST_F(SpareChooserTest, EachHandFaceIsMarkedByWhatTheTableOffersIt)
{
    // Marks: D duplicate, E available elsewhere, J joker, R replaces a table joker,
    // F fits the table now, N nearly fits, P has a partner in the hand.
    struct Case
    {
        const char* name;
        const char* hand;
        const char* table;
        const char* spare;
        const char* face;
        const char* marks;
    };
    const Case cases[] = {
        {"a lone card", "A9 C2", "", "", "A9", ""},
        {"a duplicate", "A9 A9+ C2", "", "", "A9", "D"},
        {"a run neighbour", "A8 A9 C2", "", "", "A9", "P"},
        {"a card of the same value", "A9 B9 D2", "", "", "A9", "P"},
        {"the joker", "J0 C2", "", "", "J0", "J"},
        // The run's own cards could also make a new run with it, by breaking the run.
        {"a run end", "A9 C2", "A6 A7 A8", "", "A9", "FN"},
        {"one short of a run end", "A9 C2", "A5 A6 A7", "", "A9", "N"},
        {"a set's fourth card", "A9 C2", "B9 C9 D9", "", "A9", "FN"},
        {"a joker's face", "B5 D1", "B4 J0 B6", "", "B5", "RN"},
        {"two free cards for a set", "A9 C2", "B9 B10 B11 B12 | C9 C10 C11 C12", "", "A9", "F"},
        {"one free and one breaking card", "A9 C2", "B9 B10 B11 B12 | C8 C9 C10", "", "A9", "N"},
        {"on a spare slot", "A9 C2", "", "A9+", "A9", "E"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Deal cards = deal(c.hand, c.table, "D1+");
        cards.spare1 = c.spare;
        cards.opened = true;
        turn(spares(), cards);
        auto start = root();
        SpareChooser chooser(*start);
        chooser.parkSpare(0);
        const CardValues* values = chooser.values(parseCard(c.face)->face());
        ASSERT_NE(values, nullptr);
        std::string marks;
        marks += values->duplicate ? "D" : "";
        marks += values->availableElsewhere ? "E" : "";
        marks += values->joker ? "J" : "";
        marks += values->replacesJoker ? "R" : "";
        marks += values->fits ? "F" : "";
        marks += values->nearlyFits ? "N" : "";
        marks += values->hasPartner ? "P" : "";
        EXPECT_EQ(marks, c.marks);
    }
}

} // namespace
} // namespace vuzadureza::tavrin::thinker
