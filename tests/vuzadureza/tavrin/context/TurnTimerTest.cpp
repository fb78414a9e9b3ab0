/*
 * Runs the clock of the human's turn by hand: the tests pass seconds to update() and check what
 * remains, what the scene and host were told, and how the turn ends. The fixture's limit is 60
 * seconds, so one update(61) spends a whole turn. When time is up a dialog shows an end state,
 * which follows from the draw rules and the draws made; pressing its button and running until idle
 * carries that state out.
 */
#include "LiveFixture.h"

#include "vuzadureza/tavrin/context/HumanMoves.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/context/TurnTimer.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::context::testing {
namespace {

// A timed game at the human's turn.
struct TimedFixture : LiveFixture
{
    // The rules are set before startGame() because the first turn already runs under them. Five
    // draws leave some over after a single one, so a draw does not stop the clock.
    explicit TimedFixture(int aMore = 5, bool aPafd = false)
    {
        host.type->setTimeLimit(60);
        host.type->setMore(aMore);
        host.type->setPafd(aPafd);
        startGame();
    }

    TurnTimer& timer() { return live.timer(); }
    // A draw without animation leaves the card in scene.drag, so it is dropped on the hand here to
    // finish the move. After an animated one the caller runs the fixture until idle instead.
    bool draw(HumanMoves::Animation aAnimation = HumanMoves::Animation::NONE)
    {
        const bool drawn = live.moves().fromStock(live.position().stock().top(), scene.drag, aAnimation);
        if (aAnimation == HumanMoves::Animation::NONE)
        {
            live.moves().dropOnHand(scene.drag);
        }
        return drawn;
    }
};

TEST(TurnTimerTest, TheHumansTurnRunsSixtySeconds)
{
    TimedFixture fixture;
    EXPECT_TRUE(fixture.timer().running());
    EXPECT_DOUBLE_EQ(fixture.timer().total(), 60);
    EXPECT_DOUBLE_EQ(fixture.timer().remaining(), 60);
    EXPECT_EQ(fixture.scene.timerStarts, 1);
}

TEST(TurnTimerTest, ADrawGivesBackFifteenPercentUpToTheTotal)
{
    struct Case
    {
        double elapsed;
        double left;
    };
    // The bonus is 15% of the 60 second total, 9 seconds. After 30 seconds, 30 + 9 gives 39; after
    // 5, 55 + 9 would be 64 and is held at 60.
    for (const Case& each : {Case{30, 39}, Case{5, 60}})
    {
        TimedFixture fixture;
        fixture.timer().update(each.elapsed);
        ASSERT_TRUE(fixture.draw());
        EXPECT_DOUBLE_EQ(fixture.timer().remaining(), each.left) << each.elapsed;
        EXPECT_TRUE(fixture.timer().running());
    }
}

TEST(TurnTimerTest, TheLastDrawStopsADraggedDrawAtOnceAndATappedOneAfterItsBonus)
{
    struct Case
    {
        HumanMoves::Animation animation;
        bool running;
        double left;
    };
    // Both cases have 30 seconds left when the only draw is made. The dragged card stops the clock
    // at 30; the tapped one first gains 9 seconds, and the clock still runs at 39 right after the
    // call.
    for (const Case& each :
         {Case{HumanMoves::Animation::NONE, false, 30}, Case{HumanMoves::Animation::ANIMATED, true, 39}})
    {
        TimedFixture fixture(1, false);
        fixture.timer().update(30);
        // fromStock() is called directly, not through draw(), so that the clock can be read before
        // the dragged card is dropped.
        ASSERT_TRUE(fixture.live.moves().fromStock(fixture.live.position().stock().top(), fixture.scene.drag,
                                                   each.animation));
        EXPECT_EQ(fixture.timer().running(), each.running);
        EXPECT_DOUBLE_EQ(fixture.timer().remaining(), each.left);
        if (each.animation == HumanMoves::Animation::NONE)
        {
            fixture.live.moves().dropOnHand(fixture.scene.drag);
        }
        ASSERT_TRUE(fixture.runUntilIdle());
        EXPECT_FALSE(fixture.timer().running());
        EXPECT_EQ(fixture.live.turnSeat(), 1);
    }
}

TEST(TurnTimerTest, AStoppedTimerTakesNoBonus)
{
    TimedFixture fixture;
    fixture.timer().update(30);
    fixture.timer().stop();
    fixture.timer().addBonus();
    EXPECT_DOUBLE_EQ(fixture.timer().remaining(), 30);
}

TEST(TurnTimerTest, WarnsOnTheFirstFrameBelowSixSecondsAndOnlyOnce)
{
    TimedFixture fixture;
    // Exactly 6 seconds left gives no warning yet; the next frame, at about 5.98, gives it, and
    // the one after must not repeat it.
    fixture.timer().update(54);
    EXPECT_DOUBLE_EQ(fixture.timer().remaining(), 6.0);
    EXPECT_EQ(fixture.host.shines, 0);
    fixture.timer().update(1.0 / 60);
    EXPECT_EQ(fixture.host.shines, 1);
    fixture.timer().update(1.0 / 60);
    EXPECT_EQ(fixture.host.shines, 1);
}

TEST(TurnTimerTest, TheViewChangesOnlyWhenTheWholeSecondsShownChange)
{
    TimedFixture fixture;
    fixture.scene.shownTimes.clear();
    for (int frame = 0; frame < 60; ++frame)
    {
        fixture.timer().update(1.0 / 60);
    }
    // 60 frames of a 60th of a second cross one whole second, once.
    EXPECT_EQ(fixture.scene.shownTimes.size(), 1U);
}

TEST(TurnTimerTest, NoTimePassesWhilePausedBlockedOrOutOfView)
{
    TimedFixture fixture;
    // The three conditions are tried one at a time, each lifted before the next is set, so a
    // single one has to be enough to hold the clock.
    fixture.scene.isPaused = true;
    fixture.timer().update(10);
    fixture.scene.isPaused = false;
    fixture.host.inFront = false;
    fixture.timer().update(10);
    fixture.host.inFront = true;
    fixture.live.setBlocked(true);
    fixture.timer().update(10);
    EXPECT_DOUBLE_EQ(fixture.timer().remaining(), 60);
}

TEST(TurnTimerTest, TimeUpWithTheLastDrawLeftDrawsAutomatically)
{
    TimedFixture fixture(1, false);
    const std::size_t held = fixture.live.position().hand(0).size();
    // Noted before time runs out, because the automatic draw takes this card off the stock.
    const cards::CardId* top = fixture.live.position().stock().top();
    fixture.timer().update(61);
    EXPECT_FALSE(fixture.timer().running());
    EXPECT_TRUE(fixture.live.blocked());
    ASSERT_EQ(fixture.dialog.shownState, TurnControl::DRAW_LAST);
    fixture.dialog.button();
    fixture.runUntilIdle();
    EXPECT_EQ(fixture.live.position().hand(0).size(), held + 1);
    EXPECT_TRUE(fixture.live.position().hand(0).contains(top));
    EXPECT_EQ(fixture.live.turnSeat(), 1);
}

TEST(TurnTimerTest, TimeUpWhenTheTurnMayEndEndsItWithoutPenalty)
{
    // With pafd true the turn stays with seat 0 after its only draw; with false it would pass on.
    // The hand is counted after that draw and must not grow when time is up.
    TimedFixture fixture(1, true);
    ASSERT_TRUE(fixture.draw(HumanMoves::Animation::ANIMATED));
    fixture.runUntilIdle();
    ASSERT_EQ(fixture.live.turnSeat(), 0);
    const std::size_t held = fixture.live.position().hand(0).size();
    fixture.timer().update(61);
    ASSERT_EQ(fixture.dialog.shownState, TurnControl::IMMEDIATE);
    fixture.dialog.button();
    fixture.runUntilIdle();
    EXPECT_EQ(fixture.live.position().hand(0).size(), held);
    EXPECT_EQ(fixture.live.turnSeat(), 1);
}

TEST(TurnTimerTest, TimeUpWithDrawsLeftGivesTheTurnUpWithThePenalty)
{
    // Neither of the two draws is made, so the end state is DRAW and not DRAW_LAST, and the hand
    // grows by the three cards of pdraw instead of one.
    TimedFixture fixture(2, false);
    fixture.host.type->setPdraw(3);
    const std::size_t held = fixture.live.position().hand(0).size();
    fixture.timer().update(61);
    ASSERT_EQ(fixture.dialog.shownState, TurnControl::DRAW);
    fixture.dialog.button();
    fixture.runUntilIdle();
    EXPECT_EQ(fixture.live.position().hand(0).size(), held + 3);
    EXPECT_EQ(fixture.live.turnSeat(), 1);
}

// Time up while the player holds cards, picked from the hand or dragged out of the
// stock: the turn is handed in with them in the hand, and no card is lost.
TEST(TurnTimerTest, TimeUpWhileCardsAreHeldHandsThemInWithTheHand)
{
    struct Case
    {
        const char* what;
        int more;
        bool fromStock;
        int endState;
    };
    // A held hand card uses no draw, so with one allowed the last is still open: DRAW_LAST. The
    // dragged stock card uses one of three, which leaves two and gives DRAW.
    for (const Case& each :
         {Case{"a hand card", 1, false, TurnControl::DRAW_LAST}, Case{"a dragged draw", 3, true, TurnControl::DRAW}})
    {
        SCOPED_TRACE(each.what);
        TimedFixture fixture(each.more, false);
        const int total = fixture.totalCards();
        position::Position& position = fixture.live.position();
        const cards::CardId* held = each.fromStock ? position.stock().top() : position.hand(0).cards()[0];
        if (each.fromStock)
        {
            ASSERT_TRUE(fixture.live.moves().fromStock(held, fixture.scene.drag, HumanMoves::Animation::NONE));
        }
        else
        {
            ASSERT_TRUE(position.hand(0).takeInto(held, fixture.scene.drag));
        }
        fixture.timer().update(61);
        ASSERT_EQ(fixture.dialog.shownState, each.endState);
        fixture.dialog.button();
        ASSERT_TRUE(fixture.runUntilIdle());

        EXPECT_EQ(fixture.live.turnSeat(), 1);
        EXPECT_TRUE(fixture.scene.drag.isEmpty());
        EXPECT_TRUE(fixture.live.position().hand(0).contains(held));
        EXPECT_EQ(fixture.totalCards(), total);
    }
}

TEST(TurnTimerTest, ASkippedTurnStartsNoTimerButPlaysTheSoundAndTips)
{
    // A plain LiveFixture, since TimedFixture would start a timer at the human's turn at once.
    // Seat 1 starts here, so the skip can be put on the human's hand before that turn comes; seat
    // 0 is then passed over and seat 1 has the turn again.
    LiveFixture fixture;
    fixture.host.type->setTimeLimit(60);
    fixture.startGame(1);
    fixture.live.position().hand(0).addSkips(1);
    fixture.endComputerTurn();
    EXPECT_EQ(fixture.scene.timerStarts, 0);
    EXPECT_EQ(fixture.host.turnSounds, 1);
    EXPECT_EQ(fixture.host.gameTips, 1);
    EXPECT_EQ(fixture.live.turnSeat(), 1);
    EXPECT_FALSE(fixture.scene.playersTurn);
}

} // namespace
} // namespace vuzadureza::tavrin::context::testing
