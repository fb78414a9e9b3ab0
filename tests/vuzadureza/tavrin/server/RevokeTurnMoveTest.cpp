/*
 * Plays an abandoned human turn through a live game in frames of a tenth of a second and checks
 * the order of what follows: first the player's changes are taken back, then the penalty comes,
 * then the turn passes to seat 1. RevokeFixture prepares three undo steps, abandonTurn() starts
 * the work, and the frames carry it out until the scene is idle. The last test performs the move
 * directly for a computer seat, where nothing may happen.
 */
#include "../context/LiveFixture.h"

#include "vuzadureza/tavrin/server/RevokeTurnMove.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::server {
namespace {

using context::testing::LiveFixture;

// The human's turn with three steps to take back: each changes the hand's order.
struct RevokeFixture : LiveFixture
{
    // The order is set before recordUndoStep(), so taking the steps back passes through "----" and
    // "--" and ends at "", which the first test expects.
    RevokeFixture()
    {
        host.type->setMore(2);
        startGame();
        for (const char* order : {"--", "----", "------"})
        {
            scene.order = order;
            live.recordUndoStep();
        }
    }

    // Runs frames of a tenth of a second; notes the frame time of every change of
    // the hand's order and when the first penalty card arrives.
    void watch(std::vector<double>& aSteps, double& aPenaltyAt)
    {
        // Order and card count are read before the first frame, so watch() reports changes made by
        // frames, not what abandonTurn() did at once.
        std::string order = scene.order;
        const std::size_t cards = live.position().hand(0).size();
        double now = 0;
        // The cap of 400 frames, 40 seconds of scene time, ends the loop if the scene never
        // becomes idle.
        for (int frame = 0; frame < 400 && !scene.idle(); ++frame)
        {
            scene.frame(0.1);
            now += 0.1;
            if (scene.order != order)
            {
                order = scene.order;
                aSteps.push_back(now);
            }
            // The caller passes a negative aPenaltyAt as the mark for "not yet"; the first arrival
            // overwrites it and later cards leave it alone.
            if (aPenaltyAt < 0 && live.position().hand(0).size() > cards)
            {
                aPenaltyAt = now;
            }
        }
    }
};

TEST(RevokeTurnMoveTest, ThreeUndoStepsAreShownBackSixTenthsApartThenThePenalty)
{
    RevokeFixture fixture;
    fixture.host.type->setPdraw(3);
    const std::size_t held = fixture.live.position().hand(0).size();
    fixture.live.abandonTurn();
    EXPECT_TRUE(fixture.live.blocked());

    std::vector<double> steps;
    double penaltyAt = -1;
    fixture.watch(steps, penaltyAt);

    ASSERT_EQ(steps.size(), 3U);
    EXPECT_EQ(fixture.scene.order, "");
    // Times are noted in whole frames, so a gap of 0.6 may be measured one frame, 0.1, off.
    EXPECT_NEAR(steps[1] - steps[0], 0.6, 0.11);
    EXPECT_NEAR(steps[2] - steps[1], 0.6, 0.11);
    EXPECT_GE(penaltyAt, steps[2]);
    EXPECT_EQ(fixture.live.position().hand(0).size(), held + 3);
    EXPECT_EQ(fixture.live.turnSeat(), 1);
}

TEST(RevokeTurnMoveTest, ASkipPenaltySkipsTheHumansNextTurns)
{
    RevokeFixture fixture;
    fixture.host.type->setPskip(2);
    const std::size_t held = fixture.live.position().hand(0).size();
    fixture.live.abandonTurn();
    fixture.runUntilIdle();
    // No setPdraw() in this test, so the hand must keep its size.
    EXPECT_EQ(fixture.live.position().hand(0).size(), held);
    EXPECT_EQ(fixture.live.position().hand(0).skips(), 2);
    EXPECT_EQ(fixture.live.turnSeat(), 1);
}

// Giving up after an opening lay takes the lay back first: the run is in the hand
// again, the table empty and the hand not opened when the penalty cards come.
TEST(RevokeTurnMoveTest, GivingUpAfterALayPutsTheCardsBackBeforeThePenalty)
{
    using cards::CardId;
    const auto card = [](int aSuit, int aValue) { return CardId::of(cards::FaceId::of(aSuit, aValue), 0); };
    LiveFixture fixture;
    fixture.host.type->setFmin(30);
    fixture.host.type->setPdraw(3);
    // The values add up to 33, above the 30 given to setFmin().
    const std::vector<const CardId*> run{card(0, 10), card(0, 11), card(0, 12)};
    fixture.startOn(fixture.smallPosition({card(0, 10), card(0, 11), card(0, 12), card(1, 3)}, {card(2, 9)},
                                          {card(3, 1), card(3, 2), card(3, 3), card(3, 4)}, false));
    ASSERT_TRUE(fixture.live.isHumansTurn());
    ASSERT_TRUE(fixture.layFromHand(run));
    ASSERT_EQ(fixture.live.position().tabletop().size(), 1U);

    fixture.live.abandonTurn();
    bool penaltyBeforeTheLayWasBack = false;
    for (int frame = 0; frame < 2000 && !fixture.scene.idle(); ++frame)
    {
        fixture.scene.frame(0.1);
        const position::Position& position = fixture.live.position();
        // Four cards are the full hand before the lay; a fifth while the table still holds the run
        // means the penalty came early.
        if (position.hand(0).size() > run.size() + 1 && !position.tabletop().empty())
        {
            penaltyBeforeTheLayWasBack = true;
        }
    }
    EXPECT_FALSE(penaltyBeforeTheLayWasBack);
    EXPECT_EQ(fixture.live.turnSeat(), 1);
    const position::Position& position = fixture.live.position();
    EXPECT_TRUE(position.tabletop().empty());
    EXPECT_EQ(position.hand(0).size(), run.size() + 1 + 3);
    for (const CardId* each : run)
    {
        EXPECT_TRUE(position.hand(0).contains(each)) << each->toString();
    }
    EXPECT_FALSE(position.hand(0).isOpened());
}

TEST(RevokeTurnMoveTest, DoesNothingForAComputerSeat)
{
    RevokeFixture fixture;
    // Seat 1 is the computer's; the turn must stay with seat 0 and no animation may start.
    auto move = std::make_shared<RevokeTurnMove>(1);
    move->perform(fixture.stage);
    EXPECT_TRUE(fixture.scene.idle());
    EXPECT_EQ(fixture.live.turnSeat(), 0);
}

} // namespace
} // namespace vuzadureza::tavrin::server
