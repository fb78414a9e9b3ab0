/*
 * Checks where the layout puts the scene's parts, when the player may act, what a pause covers,
 * and how clicks and drops find their way through the layers. A SceneFixture holds the scene, the
 * live context it shows and the drag controller. A test sets the host's layout or the game type
 * first, starts a game, often lays out known cards, and then drives the scene by direct calls or
 * by pointer input. Queued actions advance with the frames a test runs, so a state between two
 * frames can be examined. Results are read back from the live position, from areas and visibility,
 * or from pixels.
 */
#include "vuzadureza/tavrin/scene/GameScene.h"

#include "SceneFixture.h"
#include "vuzadureza/tavrin/scene/HandView.h"
#include "vuzadureza/tavrin/scene/OpponentStandIn.h"
#include "vuzadureza/tavrin/scene/PinnedRowButton.h"
#include "vuzadureza/tavrin/scene/StockStandIn.h"
#include "vuzadureza/tavrin/scene/TableView.h"
#include "vuzadureza/tavrin/util/action/DelayAction.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::scene::testing
{

namespace
{

// Compares exactly, without a tolerance, so it suits layouts whose edges come out as whole pixels.
// aWhat is added to each message because the failing line is in here and would not tell which part
// was misplaced.
void expectArea(const util::Rect& aArea, double aLeft, double aTop, double aWidth, double aHeight,
                const char* aWhat)
{
    EXPECT_EQ(aArea.left(), aLeft) << aWhat;
    EXPECT_EQ(aArea.top(), aTop) << aWhat;
    EXPECT_EQ(aArea.width(), aWidth) << aWhat;
    EXPECT_EQ(aArea.height(), aHeight) << aWhat;
}

// The cast is to a reference, so a panel of another type throws std::bad_cast and fails the test
// instead of yielding a null pointer. aIndex counts panels from 0, not seats.
const OpponentStandIn& panel(const SceneFixture& aFixture, int aIndex)
{
    return dynamic_cast<const OpponentStandIn&>(aFixture.scene->opponent(aIndex));
}

// Counts the context's CHANGED events.
struct ChangeCounter final : context::GameContext::Listener
{
    int changes = 0;
    // An event is a set of bits, so CHANGED is masked out of it. An event that carries further
    // bits still counts once, and one without CHANGED adds nothing.
    void contextEvent(int aEvent) override { changes += (aEvent & context::Context::CHANGED) != 0 ? 1 : 0; }
};

// Neighbouring parts are 4 pixels apart. Across the top, the panel ends at 236, the button runs
// from 240 to 315 and the stock from 319 to 1000. Downwards, the top row ends at 120, the table
// runs from 124 to 506 and the hand from 510 to 600.
TEST(GameSceneTest, Layout0PlacesEveryPartOnA1000By600Scene)
{
    SceneFixture fixture;
    fixture.startGame(1);
    const GameScene& scene = *fixture.scene;
    expectArea(panel(fixture, 0).area(), 0, 0, 236, 120, "panel");
    expectArea(scene.pinnedRowButton().area(), 240, 0, 75, 120, "button");
    expectArea(dynamic_cast<const StockStandIn&>(scene.stockPanel()).area(), 319, 0, 681, 120, "stock");
    expectArea(scene.table().area(), 0, 124, 1000, 382, "table");
    expectArea(scene.hand().area(), 0, 510, 1000, 90, "hand");
    EXPECT_FALSE(scene.opponent(1).shown());
    EXPECT_FALSE(scene.opponent(2).shown());
}

// In layout 1 the panels repeat every 120 pixels, 116 of height and 4 of gap, so the third ends at
// 356 and the button starts at 360. The button ends at 430, the stock runs from 434 to 506, level
// with the table's lower edge, and the hand keeps the full width below both.
TEST(GameSceneTest, ThreeOpponentsStackInTheLeftColumn)
{
    SceneFixture fixture;
    fixture.host.layout = 1;
    fixture.startGame(3);
    const GameScene& scene = *fixture.scene;
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(scene.opponent(i).shown());
        expectArea(panel(fixture, i).area(), 0, i * 120, 200, 116, "panel");
        EXPECT_EQ(scene.opponent(i).seat(), i + 1);
    }
    expectArea(scene.pinnedRowButton().area(), 0, 360, 200, 70, "button");
    expectArea(dynamic_cast<const StockStandIn&>(scene.stockPanel()).area(), 0, 434, 200, 72, "stock");
    expectArea(scene.table().area(), 204, 0, 796, 506, "table");
    expectArea(scene.hand().area(), 0, 510, 1000, 90, "hand");
    // opponentView() takes a seat while opponent() takes a panel index, and seat 0 is the human's.
    // Seat 2 is therefore panel 1.
    EXPECT_EQ(scene.opponentView(0), nullptr) << "the human's seat has no panel";
    EXPECT_EQ(scene.opponentView(2), &scene.opponent(1));
}

TEST(GameSceneTest, AClickOnAShownPanelOpensThatOpponentsCards)
{
    SceneFixture fixture;
    fixture.startGame(2);
    const util::Rect& second = panel(fixture, 1).area();
    EXPECT_TRUE(fixture.scene->clickOpponent(second.left() + 10, second.top() + 10));
    EXPECT_EQ(panel(fixture, 1).cardsShown(), 1);
    EXPECT_EQ(panel(fixture, 0).cardsShown(), 0);
    // Two opponents leave the third panel hidden, yet opening the hands below must reach it as
    // well, so a panel's open state does not depend on its being shown.
    EXPECT_FALSE(fixture.scene->opponent(2).shown());
    EXPECT_FALSE(fixture.scene->clickOpponent(500, 300)) << "the table";
    fixture.scene->setHandsOpen(true);
    EXPECT_TRUE(panel(fixture, 2).handOpen());
}

// One bad dimension rejects the whole call: with (800, -1) the valid width is not taken over
// either. After the good resize the hand keeps its height of 90 and moves up with the lower edge,
// to 500 - 90 = 410.
TEST(GameSceneTest, ResizeToNothingChangesNothing)
{
    SceneFixture fixture;
    fixture.scene->resize(0, 500);
    EXPECT_EQ(fixture.scene->size(), util::Vec2(1000, 600));
    expectArea(fixture.scene->table().area(), 0, 124, 1000, 382, "table");
    fixture.scene->resize(800, -1);
    EXPECT_EQ(fixture.scene->size(), util::Vec2(1000, 600));
    fixture.scene->resize(800, 500);
    EXPECT_EQ(fixture.scene->size(), util::Vec2(800, 500));
    expectArea(fixture.scene->hand().area(), 0, 410, 800, 90, "hand");
}

TEST(GameSceneTest, TinyScenesAndHugeCardsLayOutWithoutNegativeSizes)
{
    SceneFixture fixture;
    fixture.startGame();
    // Both sizes are smaller than the fixed parts need, so subtracting those from the scene would
    // go below zero in any layout that did not clamp. A width or height of 0 is accepted.
    for (const util::Vec2 size : {util::Vec2(1, 1), util::Vec2(200, 150)})
    {
        for (int layout = 0; layout < 4; ++layout)
        {
            fixture.host.layout = layout;
            fixture.scene->resize(size.x(), size.y());
            for (const util::Rect& area : {fixture.scene->table().area(), fixture.scene->hand().area(),
                                           fixture.scene->pinnedRowButton().area()})
            {
                EXPECT_GE(area.width(), 0);
                EXPECT_GE(area.height(), 0);
            }
            EXPECT_GE(fixture.scene->table().gridSize().x(), 0);
            EXPECT_GE(fixture.scene->table().gridSize().y(), 0);
        }
    }
    // A zoom at which one card is larger than the whole table.
    fixture.host.layout = 0;
    fixture.host.cardset.zoom = 12;
    fixture.scene->rezoom(1000, 600);
    // The width still holds one column but the height not a single row, so the grid has no cell at
    // all. Running until idle afterwards shows that the queue still drains with such a grid.
    EXPECT_EQ(fixture.scene->table().gridSize(), util::Vec2(1, 0));
    EXPECT_GE(fixture.scene->table().area().height(), 0);
    fixture.runUntilIdle();
}

// The queue's state is part of what listeners see: queuing into an idle scene fires one CHANGED,
// because the player may no longer act, and the frame that empties the queue fires the second.
// Without that second event a listener would keep showing the player as locked out.
TEST(GameSceneTest, MayActWaitsForTheQueueAndTheEmptyingFrameFiresOneChange)
{
    SceneFixture fixture;
    fixture.startGame();
    ASSERT_TRUE(fixture.scene->mayAct());
    ChangeCounter counter;
    fixture.live.addListener(context::Context::CHANGED, counter);
    fixture.scene->queueAction(std::make_shared<util::action::DelayAction>(0.05));
    EXPECT_FALSE(fixture.scene->mayAct());
    EXPECT_EQ(counter.changes, 1);
    int emptied = 0;
    // The limit of 20 frames turns a queue that never empties into a failure instead of a hang.
    // The count is compared in every frame, so an event that comes a frame early or late is caught
    // as well.
    for (int frame = 0; frame < 20 && !fixture.scene->mayAct(); ++frame)
    {
        fixture.frame();
        emptied = frame;
        EXPECT_EQ(counter.changes, fixture.scene->mayAct() ? 2 : 1) << "frame " << frame;
    }
    EXPECT_TRUE(fixture.scene->mayAct());
    // The last frame run has an index above 0, so the delay took at least two frames and the loop
    // did check a frame in which the queue was still busy.
    EXPECT_GT(emptied, 0);
    fixture.frames(3);
    EXPECT_EQ(counter.changes, 2);
    // The counter is destroyed before the fixture, as it was declared later, so it has to be off
    // the listener list by then.
    fixture.live.removeListener(counter);
}

TEST(GameSceneTest, MayActNeedsThePlayersTurnAndAnOpenContext)
{
    SceneFixture fixture;
    fixture.startGame();
    ASSERT_TRUE(fixture.scene->mayAct());
    fixture.live.setBlocked(true);
    EXPECT_FALSE(fixture.scene->mayAct());
    // The block is lifted first, so that the turn alone can be the reason for the second refusal.
    fixture.live.setBlocked(false);
    fixture.scene->setPlayersTurn(false);
    EXPECT_FALSE(fixture.scene->mayAct());
}

TEST(GameSceneTest, PauseStopsTheQueueAndCoversOnlyATimedGame)
{
    for (const bool timed : {false, true})
    {
        SceneFixture fixture;
        // The limit is set before the game starts. It alone decides in this test whether a pause
        // covers the cards: with 0 the table stays visible, with 60 it is hidden.
        fixture.liveHost.type->setTimeLimit(timed ? 60 : 0);
        fixture.startGame();
        fixture.layOut({card(0, 4)}, {{card(1, 1), card(1, 2), card(1, 3)}});
        auto flying = platform::Container::create();
        fixture.scene->overlayLayer().addChild(flying);
        fixture.scene->queueAction(std::make_shared<util::action::DelayAction>(0.05));
        fixture.scene->dragView().setVisible(true);
        fixture.scene->setPaused(true);
        // Ten frames are enough for the 0.05 second delay to run out, as the same number after the
        // resume shows, so a queue that is still filled here was really stopped.
        fixture.frames(10);
        EXPECT_FALSE(fixture.scene->actions().isEmpty()) << "no animation advances while paused";
        EXPECT_EQ(fixture.scene->table().content().visible(), !timed);
        EXPECT_EQ(flying->visible(), !timed);
        EXPECT_EQ(dynamic_cast<StockStandIn&>(fixture.scene->stockPanel()).cardsHidden(), timed);
        // The pause cover hides what flies, never the drag view.
        EXPECT_TRUE(fixture.scene->dragView().visible());
        fixture.scene->resume();
        EXPECT_TRUE(fixture.scene->table().content().visible());
        EXPECT_TRUE(flying->visible());
        // Inactivity covers the cards by the same rule as a pause, but is switched on and off
        // separately.
        fixture.scene->setInactive(true);
        EXPECT_EQ(fixture.scene->table().content().visible(), !timed);
        fixture.scene->setInactive(false);
        fixture.frames(10);
        EXPECT_TRUE(fixture.scene->actions().isEmpty());
    }
}

TEST(GameSceneTest, ThePauseCoverAlsoHidesThePinnedRow)
{
    SceneFixture fixture;
    // Without a time limit a pause hides nothing, so the cover could not be seen at work.
    fixture.liveHost.type->setTimeLimit(60);
    fixture.startGame();
    fixture.layOut({card(0, 4)}, {{card(1, 1), card(1, 2), card(1, 3)}});
    fixture.scene->table().setPinnedRow(true);
    // Pinning moves the melds of row 0 down; put the meld back into the pinned row.
    fixture.arranger->placeAt(*fixture.live.position().tabletop().melds().front(), {0, 0});
    fixture.scene->table().sync();
    // The meld must really lie in the pinned row's own container. Otherwise the checks below would
    // look at no child, or the cover of the ordinary table content would be tested again.
    ASSERT_EQ(fixture.scene->table().pinnedRowContainer().numChildren(), 1U);
    fixture.scene->setPaused(true);
    EXPECT_FALSE(fixture.scene->table().pinnedRowContainer().childAt(0)->visible());
    fixture.scene->setPaused(false);
    EXPECT_TRUE(fixture.scene->table().pinnedRowContainer().childAt(0)->visible());
}

TEST(GameSceneTest, FindCardViewLooksInTheHandAndOnTheTableOnly)
{
    SceneFixture fixture;
    fixture.startGame();
    fixture.layOut({card(0, 4)}, {{card(1, 1), card(1, 2), card(1, 3)}}, {card(3, 7)});
    EXPECT_NE(fixture.scene->findCardView(card(0, 4)), nullptr);
    EXPECT_NE(fixture.scene->findCardView(card(1, 2)), nullptr);
    EXPECT_EQ(fixture.scene->findCardView(card(3, 7)), nullptr) << "a stock card";
}

// A later child is drawn above an earlier one, so this order puts cards above the info layer and
// flying cards above everything.
TEST(GameSceneTest, TheLayersStackAndOnlyTheOverlayRefusesThePointer)
{
    SceneFixture fixture;
    GameScene& scene = *fixture.scene;
    ASSERT_EQ(scene.numChildren(), 4U);
    EXPECT_EQ(scene.childAt(0), &scene.backLayer());
    EXPECT_EQ(scene.childAt(1), &scene.infoLayer());
    EXPECT_EQ(scene.childAt(2), &scene.cardLayer());
    EXPECT_EQ(scene.childAt(3), &scene.overlayLayer());
    EXPECT_TRUE(scene.backLayer().cacheAsBitmap());
    // The layer and its children are switched off separately, and both are needed: with either
    // left on, what flies over the table could take a press meant for the card below.
    EXPECT_FALSE(scene.overlayLayer().mouseEnabled());
    EXPECT_FALSE(scene.overlayLayer().mouseChildren());
}

TEST(GameSceneTest, AReleaseOverTheDraggedRowReachesTheMeldBelowIt)
{
    SceneFixture fixture;
    fixture.startGame();
    fixture.layOut({card(0, 7)}, {{card(0, 4), card(0, 5), card(0, 6)}});
    // A tap, press and release in one place, picks the card up and leaves it hanging on the
    // pointer. The second tap then drops it.
    fixture.tap(fixture.centreOf(card(0, 7)));
    ASSERT_TRUE(fixture.drag.isDragging());
    const platform::Point over = fixture.centreOf(card(0, 6));
    fixture.moveTo(over);
    // Makes sure that the dragged row lies between the pointer and the meld. Without this the drop
    // would also succeed if the row did block the search for its target.
    ASSERT_TRUE(fixture.scene->dragView().bounds(fixture.headless.stage()).contains(over))
        << "the row covers the meld";
    fixture.tap(over);
    ASSERT_EQ(fixture.live.position().tabletop().size(), 1U);
    EXPECT_EQ(fixture.live.position().tabletop().melds().front()->cards(),
              (std::vector<const CardId*>{card(0, 4), card(0, 5), card(0, 6), card(0, 7)}));
}

TEST(GameSceneTest, WithTheRealArrangerDropsAndTheirUndoKeepTheTableInOrder)
{
    SceneFixture fixture(1000, 600, SceneFixture::Arranger::REAL);
    fixture.startGame();
    fixture.layOut({card(0, 7), card(1, 1), card(1, 2), card(1, 3)}, {{card(0, 4), card(0, 5), card(0, 6)}});
    fixture.tap(fixture.centreOf(card(1, 1)));
    // With CONTROL the second card joins the one already held instead of being put down, so a row
    // of two cards is dragged.
    fixture.tap(fixture.centreOf(card(1, 2)), platform::PointerButton::PRIMARY, platform::CONTROL);
    // Right next to the run: the row goes beside it and overlap repair keeps a free column.
    const platform::Point target = fixture.centreOf(card(0, 6));
    // One card width of 50 to the right of the run's last card is the column that touches the run.
    fixture.moveTo({target.x + 50, target.y});
    fixture.tap({target.x + 50, target.y});
    ASSERT_EQ(fixture.live.position().tabletop().size(), 2U);
    const auto& table = fixture.scene->table();
    const position::TableMeld* run = fixture.live.position().tabletop().meldOf(card(0, 4));
    const position::TableMeld* pair = fixture.live.position().tabletop().meldOf(card(1, 1));
    const util::Vec2 runCell = table.arranger().getPosition(run->id());
    const util::Vec2 pairCell = table.arranger().getPosition(pair->id());
    if (runCell.y() == pairCell.y())
    {
        // The run is three columns wide, so a distance of 4 leaves one free: a run in columns 2 to
        // 4 and a pair from column 6, for example. If the arranger chose another row, there is
        // nothing to compare.
        EXPECT_GE(std::abs(pairCell.x() - runCell.x()), 4) << "one free column between them";
    }
    fixture.snapshot("scene-real-arranger");
    // One undo takes back the whole drop, so both cards return together and the hand has its four
    // cards again.
    ASSERT_TRUE(fixture.live.undo(context::UndoHistory::UNDO));
    EXPECT_EQ(fixture.live.position().tabletop().size(), 1U);
    EXPECT_EQ(fixture.live.position().hand(0).size(), 4U);
}

TEST(GameSceneTest, SnapshotOfTheLayout)
{
    SceneFixture fixture;
    fixture.startGame();
    fixture.snapshot("scene-layout-0");
    // Every part in its colour where the layout puts it: the panel, the table, the rack, and the
    // face of each card of the dealt hand in the rack.
    const auto pixel = [&fixture](double aX, double aY)
    {
        const platform::Point at = fixture.scene->localToGlobal({aX, aY});
        return fixture.headless.pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    EXPECT_EQ(pixel(100, 100), 0xFF455A64u) << "the opponent's panel";
    EXPECT_EQ(pixel(500, 300), 0xFF2E6B3Au) << "the table";
    EXPECT_EQ(pixel(995, 595), 0xFF6D4C2Fu) << "the rack";
    const std::vector<const CardId*> hand = fixture.handCards();
    ASSERT_FALSE(hand.empty());
    for (const CardId* each : hand)
    {
        const platform::Point centre = fixture.centreOf(each);
        EXPECT_GT(centre.y, 510) << each->serialize();
        // The point lies 15 left of and 25 above the card's centre, still within a card 50 pixels
        // wide, and must show the plain face colour.
        EXPECT_EQ(fixture.headless.pixel(static_cast<int>(centre.x) - 15, static_cast<int>(centre.y) - 25), 0xFFFFFDF5u)
            << "the face of " << each->serialize();
    }
}

// At the end of a game only the shown panels open a hand: a press where a hidden one was
// placed for an earlier, larger table does nothing.
TEST(GameSceneTest, AClickWhereAHiddenPanelLiesOpensNothing)
{
    SceneFixture fixture;
    fixture.startGame(2);
    // A copy, not a reference as in the test of the shown panels: the area has to stay that of the
    // larger table while the next game starts.
    const util::Rect second = panel(fixture, 1).area();
    ASSERT_TRUE(fixture.scene->opponent(1).shown());
    fixture.startGame(1);
    ASSERT_FALSE(fixture.scene->opponent(1).shown());
    // With the hands open, being hidden is the only thing left that can keep the panel from
    // reacting.
    fixture.scene->setHandsOpen(true);
    EXPECT_FALSE(fixture.scene->clickOpponent(second.left() + 10, second.top() + 10));
    EXPECT_EQ(panel(fixture, 1).cardsShown(), 0);
}

} // namespace

} // namespace vuzadureza::tavrin::scene::testing
