#include "vuzadureza/tavrin/thinker/SpareChooser.h"

#include "ThinkerFixture.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace vuzadureza::tavrin::thinker
