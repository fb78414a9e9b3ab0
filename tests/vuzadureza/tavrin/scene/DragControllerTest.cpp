/*
 * Drives the drag controller with scripted presses, moves, releases and clock frames, then checks
 * its state, the selection, the carried row and the cards of the live game. In pointer mode a
 * click picks a card up and it stays carried, with no button held, until a drop. In touch mode
 * taps build a selection, and a press that moves far enough drags it. The tests create DragFixture
 * as a local object, so that one test can choose the mode and start afresh for several cases.
 */
#include "vuzadureza/tavrin/scene/DragController.h"

#include "SceneFixture.h"
#include "vuzadureza/tavrin/scene/HandView.h"
#include "vuzadureza/tavrin/scene/OpponentStandIn.h"
#include "vuzadureza/tavrin/scene/TableMeldView.h"
#include "vuzadureza/tavrin/scene/TableView.h"
#include "vuzadureza/tavrin/util/action/DelayAction.h"

#include <gtest/gtest.h>

#include <functional>

namespace vuzadureza::tavrin::scene::testing
{

namespace
{

using Cards = std::vector<const CardId*>;
using platform::Point;
using platform::PointerButton;

const Cards RUN{card(0, 4), card(0, 5), card(0, 6)};
const Cards HAND{card(1, 7), card(1, 8), card(1, 9), card(2, 1)};

// A started game with the four HAND cards in the human's hand and RUN as the only meld, which the
// tests find at column 0 of row 0.
struct DragFixture : SceneFixture
{
    // The scroll panes' touch flag is static and outlives the fixture. Its old value is therefore
    // saved in the initialiser list, before the body overwrites it. Both touch flags are set
    // before startGame.
    explicit DragFixture(bool aTouch = false)
        : SceneFixture(800, 618), previousTouch(util::zarvogui::ScrollPane::touch())
    {
        host.touchMode = aTouch;
        util::zarvogui::ScrollPane::setTouch(aTouch);
        startGame();
        layOut(HAND, {RUN});
    }

    // Puts the shared flag back, so that a touch test does not change the mode for the tests that
    // run after it.
    ~DragFixture() { util::zarvogui::ScrollPane::setTouch(previousTouch); }

    bool previousTouch;
    TableView& table() { return scene->table(); }
    // A point on the empty table, in grid cell (column, row).
    Point cell(double aColumn, double aRow) const { return {10 + aColumn * 50 + 25, 134 + aRow * 77 + 35}; }
    // A point inside the opponent's area, used as a place that accepts no drop.
    Point opponentPanel() const
    {
        const util::Rect& area = dynamic_cast<const OpponentStandIn&>(scene->opponent(0)).area();
        return {area.left() + 20, area.top() + 20};
    }
    util::Vec2 cellOf(const CardId* aCard)
    {
        return arranger->getPosition(live.position().tabletop().meldOf(aCard)->id());
    }
    // Press, move past the threshold and on to a point, release there.
    void dragTo(Point aFrom, Point aTo)
    {
        // The first leg is about 28 long, well past the threshold of 8. It rises as much as it
        // goes sideways, so in touch mode a press on the hand becomes a drag and is not given to
        // the scroller.
        press(aFrom);
        moveTo({aFrom.x + 20, aFrom.y - 20}, 2);
        moveTo(aTo);
        release(aTo);
    }
};

// The human's referee, letting hand cards go or not; copies (the controller's trial) take the
// same rule as the referee had when they were made.
class HandReferee final : public context::TurnControl
{
  public:
    HandReferee(context::Context& aContext, bool aTakes) : TurnControl(aContext), takes(aTakes) {}
    std::unique_ptr<TurnControl> copyFor(context::Context& aContext) const override
    {
        // The copy gets the value of takes at this moment. Changing the original later does not
        // reach copies that already exist, but copies made after the change follow it.
        return std::make_unique<HandReferee>(aContext, takes);
    }
    int seat() const override { return 0; }
    bool acceptsInput() override { return true; }
    bool mayAct() override { return true; }
    bool mayPickFromHand(const cards::CardId*) override { return takes; }
    bool mayDropOnHand(int, cards::CardSpan) override { return true; }
    // Public and not const, so that a test can withdraw permission in the middle of a gesture.
    bool takes;
};

// A selection made while the cards could be taken, dragged when the live game no longer lets one
// go: that card stays in the hand, shown there, and nothing else changes.
TEST(DragControllerTest, ACardTheLiveGameNoLongerGivesUpStaysShownWhereItLies)
{
    DragFixture fixture(true);
    auto owned = std::make_unique<HandReferee>(fixture.live, true);
    // The reference is taken before ownership moves to the live game. It stays usable because the
    // referee object itself does not move, and it is the only way left to change takes.
    HandReferee& referee = *owned;
    fixture.live.setTurnControl(std::move(owned));
    fixture.scene->updateMayAct();
    fixture.tap(fixture.centreOf(card(1, 8)));
    ASSERT_EQ(fixture.drag.selection().size(), 1U);
    // From here the selection is out of date: it was made while the card could be taken, and the
    // drag below has to ask again.
    referee.takes = false;

    const Point from = fixture.centreOf(card(1, 8));
    fixture.press(from);
    fixture.moveTo({from.x + 20, from.y - 60});
    fixture.release({from.x + 20, from.y - 60});
    EXPECT_TRUE(fixture.scene->dragView().meld().isEmpty());
    EXPECT_EQ(fixture.drag.state(), DragController::IDLE);
    EXPECT_EQ(fixture.handCards().size(), HAND.size());
    // The number of hand cards alone would not show a view lost on the way, so the view is looked
    // up too and must still be on the stage.
    const CardView* view = fixture.scene->hand().findCardView(card(1, 8));
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->stage(), nullptr) << "the card's view is still in the hand";
}

// While the scene refuses input (input blocked, another seat's turn, the scene's queue playing)
// a drag from the hand takes nothing and lays nothing.
TEST(DragControllerTest, ADragFromTheHandChangesNothingWhileTheSceneRefusesInput)
{
    // Three independent ways to make mayAct false. Each gets its own fixture below, so that no
    // refusal hides the effect of another.
    const std::vector<std::pair<const char*, std::function<void(DragFixture&)>>> refusals{
        {"blocked", [](DragFixture& aFixture) { aFixture.live.setBlocked(true); }},
        {"another seat's turn", [](DragFixture& aFixture) { aFixture.scene->setPlayersTurn(false); }},
        {"the queue playing",
         [](DragFixture& aFixture)
         { aFixture.scene->queueAction(std::make_shared<util::action::DelayAction>(60.0)); }},
    };
    for (const auto& [name, refuse] : refusals)
    {
        DragFixture fixture;
        refuse(fixture);
        ASSERT_FALSE(fixture.scene->mayAct()) << name;
        fixture.dragTo(fixture.centreOf(card(1, 7)), fixture.cell(8, 2));
        EXPECT_EQ(fixture.handCards(), HAND) << name;
        EXPECT_EQ(fixture.tableMelds(), (std::vector<Cards>{RUN})) << name;
        EXPECT_TRUE(fixture.scene->dragView().meld().isEmpty()) << name;
        EXPECT_EQ(fixture.drag.state(), DragController::IDLE) << name;
    }
}

TEST(DragControllerTest, AMoveOfExactlyTheThresholdStartsNoDrag)
{
    DragFixture fixture;
    EXPECT_EQ(DragController::dragThreshold(), 8);
    const Point from = fixture.centreOf(card(1, 7));
    fixture.press(from);
    // The threshold itself does not count as past it. Adding half a unit down gives a distance of
    // about 8.02, which starts the drag although neither axis alone exceeds 8. So the
    // straight-line distance decides, not the larger axis.
    fixture.moveTo({from.x + 8, from.y}, 1);
    EXPECT_EQ(fixture.drag.state(), DragController::PRESSED);
    fixture.moveTo({from.x + 8, from.y + 0.5}, 1);
    EXPECT_EQ(fixture.drag.state(), DragController::DRAGGING);
}

TEST(DragControllerTest, OverTheHandAMostlySidewaysSwipeIsTheScrollersInTouchMode)
{
    // With 30 to the right, 10 down is sideways enough for the scroller, while 20 down is steep
    // enough to drag.
    for (const auto& [down, drags] : {std::pair{10.0, false}, std::pair{20.0, true}})
    {
        DragFixture fixture(true);
        const Point from = fixture.centreOf(card(1, 8));
        fixture.press(from);
        fixture.headless.stage().injectPointerMove({from.x + 30, from.y + down});
        EXPECT_EQ(fixture.drag.isDragging(), drags) << "30 right and " << down << " down";
        if (!drags)
        {
            // Once the scroller has the gesture, the controller is idle before the finger is
            // lifted, and the later release must neither select nor drop the card.
            EXPECT_TRUE(fixture.scene->hand().scrollPane().mayScroll()) << "the guard gives the gesture away";
            EXPECT_EQ(fixture.drag.state(), DragController::IDLE);
            EXPECT_FALSE(fixture.scene->hand().findCardView(card(1, 8))->selected());
        }
        fixture.release({from.x + 30, from.y + down});
    }
}

TEST(DragControllerTest, TheTableNeverScrollsUnderAPress)
{
    DragFixture fixture(true);
    const Point from = fixture.centreOf(card(0, 5));
    fixture.press(from);
    // A move of 6 is below the threshold, so no drag has started yet. The pane must be held still
    // from the press on, or the table would slide away under the finger before the drag begins.
    fixture.headless.stage().injectPointerMove({from.x + 6, from.y});
    EXPECT_FALSE(fixture.table().scrollPane().mayScroll());
    // The same flat move over the hand would go to the scroller. The table has no such rule, so
    // any direction drags.
    fixture.headless.stage().injectPointerMove({from.x + 30, from.y});
    EXPECT_TRUE(fixture.drag.isDragging()) << "a sideways move over the table drags";
    EXPECT_FALSE(fixture.table().scrollPane().mayScroll());
    fixture.release({from.x + 30, from.y});
}

TEST(DragControllerTest, ADoubleTapIsTwoPressesOfOneCardWithinHalfASecond)
{
    DragFixture fixture(true);
    const Point at = fixture.centreOf(card(0, 5));
    fixture.tap(at);
    const CardView& pressed = *fixture.scene->findCardView(card(0, 5));
    const CardView& other = *fixture.scene->findCardView(card(0, 6));
    EXPECT_TRUE(fixture.drag.isDoubleTap(pressed));
    EXPECT_FALSE(fixture.drag.isDoubleTap(other));
    // The clock stands at 400 ms and then, with the next frame, at 500 ms. The first still counts
    // as a double tap and the second no longer does.
    fixture.frame(400);
    EXPECT_TRUE(fixture.drag.isDoubleTap(pressed));
    fixture.frame(100);
    EXPECT_FALSE(fixture.drag.isDoubleTap(pressed)) << "0.5 s after the press";
}

// The parameter is the length of a frame in milliseconds. The scroll speed has to come from
// elapsed time, not from the number of frames.
class EdgeScrollRates : public ::testing::TestWithParam<std::int64_t>
{
};

TEST_P(EdgeScrollRates, ARowRestingOnAnEdgeScrollsSixtyUnitsASecondUntilItMoves)
{
    const std::int64_t frameMillis = GetParam();
    DragFixture fixture;
    TableMeldView& far =
        *fixture.table().meldView(fixture.live.position().tabletop().meldOf(card(0, 4))->id());
    // Column 120 at 50 units a column puts the meld 6000 units to the right. That leaves ample
    // room for the roughly 2440 units scrolled below, so the end of the content cannot cut the
    // measurement short.
    fixture.arranger->placeAt(*far.meld(), {120, 0});
    fixture.table().sync();
    fixture.frames(2);
    ASSERT_GT(fixture.table().scrollPane().contentWidth(), 6000);
    // Carry a hand card onto the table's right edge (the zone just right of the pane).
    const Point edge{795, 134 + 100};
    fixture.press(fixture.centreOf(card(1, 7)));
    // The drag is started 20 units short of the edge. The single move after it brings the row onto
    // the edge, and the resting time counts from there.
    fixture.moveTo({edge.x - 20, edge.y});
    fixture.headless.stage().injectPointerMove(edge);
    ASSERT_TRUE(fixture.drag.isDragging());
    const double start = fixture.table().scrollPane().scrollX();
    // Runs the whole frames that fit into 400 ms, and the frame after the loop brings the total to
    // 401 ms at every rate. With 7 ms frames that is 57 frames, or 399 ms, and then one of 2 ms.
    for (std::int64_t rest = 0; rest + frameMillis <= 400; rest += frameMillis)
    {
        fixture.frame(frameMillis);
    }
    fixture.frame(400 - (400 / frameMillis) * frameMillis + 1);
    // Rested just past 0.4 s: the first step.
    EXPECT_EQ(fixture.table().scrollPane().scrollX() - start, 40);
    // The division cuts off, so the expected distance uses the time really played. With 7 ms
    // frames that is 142 frames, or 994 ms, giving 40 + 60 * 0.994 * 40, about 2426. With 20 ms
    // frames only 50 frames pass, so some of them must scroll more than one step.
    const std::int64_t steps = 1000 / frameMillis;
    fixture.frames(static_cast<int>(steps), frameMillis);
    // 60 more steps a second whatever the frame rate (within one step of frame rounding).
    EXPECT_NEAR(fixture.table().scrollPane().scrollX() - start,
                40 + 60.0 * static_cast<double>(steps * frameMillis) / 1000 * 40, 40);
    // A move restarts the wait.
    const double moved = fixture.table().scrollPane().scrollX();
    // One unit is enough to count as a move. The frames after it cover at most 400 ms, and the
    // first step needs more than that, so the pane must stand still.
    fixture.headless.stage().injectPointerMove({edge.x + 1, edge.y});
    fixture.frames(static_cast<int>(400 / frameMillis), frameMillis);
    EXPECT_EQ(fixture.table().scrollPane().scrollX(), moved);
    fixture.release({edge.x + 1, edge.y});
}

// 20 ms frames are longer than the time between two scroll steps and the others are shorter. 7
// does not divide 400, which exercises the shorter last frame.
INSTANTIATE_TEST_SUITE_P(FrameRates, EdgeScrollRates, ::testing::Values(20, 16, 7, 5));

TEST(DragControllerTest, TheReleaseOfAModifierPressDoesNotDrop)
{
    DragFixture fixture;
    fixture.tap(fixture.centreOf(card(1, 7)));
    ASSERT_TRUE(fixture.drag.isDragging()) << "a click picks the card up";
    const Point other = fixture.centreOf(card(1, 8));
    // With a row already carried, a Control press adds the card under the pointer. Its release
    // must not also drop the row, or a second card could never be collected.
    fixture.press(other, PointerButton::PRIMARY, platform::CONTROL);
    EXPECT_EQ(fixture.scene->dragView().meld().cards(), (Cards{card(1, 7), card(1, 8)}));
    fixture.release(other, PointerButton::PRIMARY, platform::CONTROL);
    EXPECT_TRUE(fixture.drag.isDragging()) << "still carried";
    // A right press adds too; moving past the threshold before the release drops.
    const Point third = fixture.centreOf(card(1, 9));
    // The secondary button adds a card in the same way, but here the pointer travels to the table
    // before the button comes up. That makes it a drag, so this release drops all three cards.
    fixture.press(third, PointerButton::SECONDARY);
    fixture.moveTo(fixture.cell(6, 2));
    fixture.release(fixture.cell(6, 2), PointerButton::SECONDARY);
    EXPECT_FALSE(fixture.drag.isDragging());
    EXPECT_EQ(fixture.tableMelds().back(), (Cards{card(1, 7), card(1, 8), card(1, 9)}));
}

TEST(DragControllerTest, TheThirdOfFourCardsGrabbedByEitherHalfGivesGrabIndexTwo)
{
    // 15 to either side of the centre is still inside the card, which is 25 wide on each side. The
    // index must come from the card that was hit and not from rounding the pointer's position.
    for (const double half : {-15.0, 15.0})
    {
        DragFixture fixture;
        fixture.layOut(HAND, {{card(0, 4), card(0, 5), card(0, 6), card(0, 7)}});
        const Point centre = fixture.centreOf(card(0, 6));
        fixture.tap({centre.x + half, centre.y}, PointerButton::PRIMARY, platform::SHIFT);
        ASSERT_TRUE(fixture.drag.isDragging());
        EXPECT_EQ(fixture.scene->dragView().meld().size(), 4);
        EXPECT_EQ(fixture.scene->dragView().grabIndex(), 2) << (half < 0 ? "left half" : "right half");
        // The grabbed card stays under the pointer.
        fixture.moveTo(fixture.cell(5, 2));
        const CardView* grabbed = fixture.scene->dragView().viewOf(card(0, 6));
        ASSERT_NE(grabbed, nullptr);
        // The offset of the grab is kept. At cell (5, 2) the pointer's x is 285, so a card grabbed
        // 15 left of its centre has its centre at 300, and one grabbed 15 right of it at 270.
        EXPECT_NEAR(grabbed->localToGlobal({0, 0}).x, fixture.cell(5, 2).x - half, 0.01);
    }
}

TEST(DragControllerTest, AReleaseWithoutAPressAndAPressDuringADragChangeNothing)
{
    DragFixture fixture(true);
    const std::size_t steps = fixture.live.undoHistory().size();
    // A release with no press before it has nothing to drop. The length of the undo history shows
    // that no step was recorded in the game either.
    fixture.release(fixture.cell(5, 2));
    EXPECT_EQ(fixture.drag.state(), DragController::IDLE);
    EXPECT_EQ(fixture.live.undoHistory().size(), steps);
    const Point from = fixture.centreOf(card(1, 7));
    fixture.press(from);
    fixture.moveTo(fixture.cell(5, 2));
    ASSERT_TRUE(fixture.drag.isDragging());
    // A second touch on another card is ignored.
    fixture.headless.stage().injectPointerDown(fixture.centreOf(card(1, 8)));
    EXPECT_EQ(fixture.scene->dragView().meld().cards(), Cards{card(1, 7)});
    fixture.release(fixture.cell(5, 2));
    EXPECT_EQ(fixture.tableMelds().back(), Cards{card(1, 7)});
}

TEST(DragControllerTest, InputWhilePausedOrInactiveChangesNothing)
{
    for (const bool paused : {true, false})
    {
        DragFixture fixture;
        if (paused)
        {
            fixture.scene->setPaused(true);
        }
        else
        {
            fixture.scene->setInactive(true);
        }
        // Both ways of starting are tried, a held drag and a click, since a click alone would also
        // pick a card up in this mode.
        fixture.dragTo(fixture.centreOf(card(1, 7)), fixture.cell(5, 2));
        fixture.tap(fixture.centreOf(card(1, 8)));
        EXPECT_EQ(fixture.drag.state(), DragController::IDLE);
        EXPECT_EQ(fixture.handCards(), HAND);
        EXPECT_EQ(fixture.tableMelds(), std::vector<Cards>{RUN});
    }
}

// Scripted play in pointer mode.

TEST(DragPlayTest, ClickCarryClickLaysANewMeld)
{
    DragFixture fixture;
    // The first tap picks the card up, the move carries it with no button down, and the second tap
    // lays it in the cell under the pointer.
    fixture.tap(fixture.centreOf(card(1, 7)));
    fixture.moveTo(fixture.cell(6, 2));
    fixture.snapshot("drag-pointer-carry");
    fixture.tap(fixture.cell(6, 2));
    EXPECT_EQ(fixture.tableMelds(), (std::vector<Cards>{RUN, {card(1, 7)}}));
    EXPECT_EQ(fixture.cellOf(card(1, 7)), util::Vec2(6, 2));
    EXPECT_FALSE(fixture.live.position().hand(0).contains(card(1, 7)));
    EXPECT_FALSE(fixture.scene->dragView().visible());
}

TEST(DragPlayTest, PressAndDragIntoAMeldAndBesideOne)
{
    DragFixture fixture;
    fixture.layOut({card(0, 7), card(1, 7)}, {RUN});
    // Just right of the run's last card (column 3): into the run.
    fixture.dragTo(fixture.centreOf(card(0, 7)), fixture.cell(3, 0));
    EXPECT_EQ(fixture.tableMelds(), (std::vector<Cards>{{card(0, 4), card(0, 5), card(0, 6), card(0, 7)}}));
    // A card that the run does not take, dropped beside it: a meld of its own there.
    fixture.dragTo(fixture.centreOf(card(1, 7)), fixture.cell(5, 0));
    EXPECT_EQ(fixture.tableMelds().size(), 2U);
    EXPECT_EQ(fixture.cellOf(card(1, 7)), util::Vec2(5, 0));
    EXPECT_TRUE(fixture.liveHost.toasts.empty());
}

TEST(DragPlayTest, ShiftOrRightPressTakesTheWholeMeld)
{
    for (const bool right : {false, true})
    {
        DragFixture fixture;
        const Point on = fixture.centreOf(card(0, 5));
        if (right)
        {
            fixture.tap(on, PointerButton::SECONDARY);
        }
        else
        {
            fixture.tap(on, PointerButton::PRIMARY, platform::SHIFT);
        }
        ASSERT_TRUE(fixture.drag.isDragging());
        EXPECT_EQ(fixture.scene->dragView().meld().cards(), RUN);
        // The middle card has grab index 1, so a drop at column 4 puts the first card at column 3.
        fixture.moveTo(fixture.cell(4, 3));
        fixture.tap(fixture.cell(4, 3));
        EXPECT_EQ(fixture.tableMelds(), std::vector<Cards>{RUN});
        // Grabbed by its middle card: the run starts one column left of the pointer.
        EXPECT_EQ(fixture.cellOf(card(0, 4)), util::Vec2(3, 3));
    }
}

TEST(DragPlayTest, ALaidCardGoesBackToTheHand)
{
    DragFixture fixture;
    fixture.dragTo(fixture.centreOf(card(2, 1)), fixture.cell(8, 1));
    ASSERT_EQ(fixture.tableMelds().size(), 2U);
    // Measured after the first drag, when the hand has one card fewer and its cards may stand
    // elsewhere.
    const Point hand = fixture.centreOf(card(1, 8));
    fixture.dragTo(fixture.centreOf(card(2, 1)), hand);
    EXPECT_EQ(fixture.tableMelds(), std::vector<Cards>{RUN});
    EXPECT_TRUE(fixture.live.position().hand(0).contains(card(2, 1)));
}

TEST(DragPlayTest, ARefusedDropShowsItsMessageAndReturnsEveryCard)
{
    for (const bool touch : {false, true})
    {
        DragFixture fixture(touch);
        // Remembered so that a refused drop can be shown to leave no undo step behind, not even
        // one that was made and taken back.
        const std::size_t steps = fixture.live.undoHistory().size();
        // The table's own cards may not go into the hand.
        fixture.dragTo(fixture.centreOf(card(0, 6)), fixture.centreOf(card(1, 8)));
        EXPECT_EQ(fixture.tableMelds(), std::vector<Cards>{RUN});
        EXPECT_EQ(fixture.handCards(), HAND);
        EXPECT_EQ(fixture.liveHost.toasts.size(), 1U);
        EXPECT_EQ(fixture.live.undoHistory().size(), steps);
        EXPECT_TRUE(fixture.scene->dragView().isEmpty());
        EXPECT_NE(fixture.scene->findCardView(card(0, 6)), nullptr) << "shown on the table again";
    }
}

TEST(DragPlayTest, ADropOnNothingReturnsTheCardsSilently)
{
    for (const bool touch : {false, true})
    {
        DragFixture fixture(touch);
        // A point that is no drop target is treated as a change of mind: the card returns as after
        // a refusal, but without a message.
        fixture.dragTo(fixture.centreOf(card(1, 7)), fixture.opponentPanel());
        EXPECT_EQ(fixture.handCards(), HAND);
        EXPECT_EQ(fixture.tableMelds(), std::vector<Cards>{RUN});
        EXPECT_TRUE(fixture.liveHost.toasts.empty());
        EXPECT_NE(fixture.scene->hand().findCardView(card(1, 7)), nullptr);
    }
}

// Scripted play in touch mode.

TEST(DragPlayTest, ThreeTapsThenADragCarryThreeInTheirOrder)
{
    DragFixture fixture(true);
    // The taps are deliberately out of rank order, to tell the order of the selection from the
    // order of the carried row.
    const Cards taps{card(1, 8), card(1, 9), card(1, 7)};
    for (const CardId* each : taps)
    {
        fixture.tap(fixture.centreOf(each));
    }
    ASSERT_EQ(fixture.drag.selection().size(), 3U);
    for (std::size_t i = 0; i < taps.size(); ++i)
    {
        EXPECT_EQ(fixture.drag.selection()[i]->card(), taps[i]) << "selected in the order of the taps";
        EXPECT_TRUE(fixture.drag.selection()[i]->selected());
    }
    fixture.snapshot("drag-touch-selection");
    // Picked up in that order, the row takes the run's order; the pressed 9 stays under the finger.
    const Point from = fixture.centreOf(card(1, 9));
    fixture.press(from);
    // Straight up, so that the scroller cannot claim the gesture.
    fixture.moveTo({from.x, from.y - 60}, 2);
    ASSERT_TRUE(fixture.drag.isDragging());
    EXPECT_EQ(fixture.scene->dragView().meld().cards(), (Cards{card(1, 7), card(1, 8), card(1, 9)}));
    // The 9 was tapped second but stands last in the sorted row, so its grab index is 2. Dropped
    // at column 5, the row therefore starts at column 3.
    EXPECT_EQ(fixture.scene->dragView().grabIndex(), 2);
    fixture.moveTo(fixture.cell(5, 2));
    EXPECT_NEAR(fixture.scene->dragView().viewOf(card(1, 9))->localToGlobal({0, 0}).x, fixture.cell(5, 2).x,
                0.01);
    fixture.snapshot("drag-touch-row");
    fixture.release(fixture.cell(5, 2));
    EXPECT_EQ(fixture.tableMelds().back(), (Cards{card(1, 7), card(1, 8), card(1, 9)}));
    EXPECT_EQ(fixture.cellOf(card(1, 7)), util::Vec2(3, 2));
}

TEST(DragPlayTest, ACardThatCannotJoinTheSelectionStartsANewOne)
{
    DragFixture fixture(true);
    fixture.tap(fixture.centreOf(card(1, 7)));
    // card(2, 1) makes no meld with the selected 7. The selection is replaced, not refused, and
    // the 7 must lose its selected mark as well.
    fixture.tap(fixture.centreOf(card(2, 1)));
    ASSERT_EQ(fixture.drag.selection().size(), 1U);
    EXPECT_EQ(fixture.drag.selection().front()->card(), card(2, 1));
    EXPECT_FALSE(fixture.scene->findCardView(card(1, 7))->selected());
}

TEST(DragPlayTest, TappingSelectedCardsNarrowsOrEmptiesTheSelection)
{
    DragFixture fixture(true);
    fixture.tap(fixture.centreOf(card(1, 7)));
    fixture.tap(fixture.centreOf(card(1, 8)));
    ASSERT_EQ(fixture.drag.selection().size(), 2U);
    // Tapping one of several selected cards keeps only that card. Tapping the card that is left
    // clears the selection.
    fixture.tap(fixture.centreOf(card(1, 8)));
    ASSERT_EQ(fixture.drag.selection().size(), 1U);
    EXPECT_EQ(fixture.drag.selection().front()->card(), card(1, 8));
    fixture.tap(fixture.centreOf(card(1, 8)));
    EXPECT_TRUE(fixture.drag.selection().empty());
    EXPECT_FALSE(fixture.scene->findCardView(card(1, 8))->selected());
}

TEST(DragPlayTest, ADoubleTapTakesTheMeld)
{
    DragFixture fixture(true);
    const Point on = fixture.centreOf(card(0, 5));
    fixture.tap(on);
    fixture.tap(on);
    EXPECT_EQ(fixture.drag.groupMode(), DragController::GROUP);
    EXPECT_EQ(fixture.drag.selection().size(), 3U);
    // The third press lands on a card that is already selected, so moving it takes all three. The
    // grab is again on the middle card, which puts the run's start at column 7 for a drop at
    // column 8.
    fixture.press(on);
    fixture.moveTo(fixture.cell(8, 3));
    ASSERT_TRUE(fixture.drag.isDragging());
    EXPECT_EQ(fixture.scene->dragView().meld().cards(), RUN);
    fixture.release(fixture.cell(8, 3));
    EXPECT_EQ(fixture.tableMelds(), std::vector<Cards>{RUN});
    EXPECT_EQ(fixture.cellOf(card(0, 4)), util::Vec2(7, 3));
}

TEST(DragPlayTest, TouchDropsIntoAMeldAndBackToTheHand)
{
    DragFixture fixture(true);
    fixture.layOut({card(0, 7), card(1, 7)}, {RUN});
    fixture.dragTo(fixture.centreOf(card(0, 7)), fixture.cell(3, 0));
    EXPECT_EQ(fixture.tableMelds(), (std::vector<Cards>{{card(0, 4), card(0, 5), card(0, 6), card(0, 7)}}));
    // The 7 came from the hand in this turn, so it may leave the run again. What remains must be
    // the original run.
    fixture.dragTo(fixture.centreOf(card(0, 7)), fixture.centreOf(card(1, 7)));
    EXPECT_EQ(fixture.tableMelds(), std::vector<Cards>{RUN});
    EXPECT_TRUE(fixture.live.position().hand(0).contains(card(0, 7)));
    fixture.dragTo(fixture.centreOf(card(1, 7)), fixture.opponentPanel());
    EXPECT_EQ(fixture.handCards().size(), 2U);
    EXPECT_TRUE(fixture.liveHost.toasts.empty());
}

} // namespace

} // namespace vuzadureza::tavrin::scene::testing
