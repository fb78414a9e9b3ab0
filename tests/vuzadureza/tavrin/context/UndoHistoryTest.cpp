#include "LiveFixture.h"

#include "vuzadureza/tavrin/context/HumanMoves.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/context/UndoHistory.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::context::testing {
namespace {

using cards::CardId;
using cards::FaceId;
using Kinds = std::vector<std::string_view>;

const CardId* card(int aSuit, int aValue)
{
    return CardId::of(FaceId::of(aSuit, aValue), 0);
}

Kinds kinds(LiveFixture& aFixture)
{
    return aFixture.live.undoKinds().items();
}

// A move the history sees: the hand's order changed, then a step is recorded.
void rearrange(LiveFixture& aFixture, const std::string& aOrder)
{
    aFixture.scene.order = aOrder;
    aFixture.live.recordUndoStep();
}

TEST(UndoHistoryTest, TwoMovesGiveThreeStepsAndANewMoveAfterUndoDropsTheRedoStep)
{
    LiveFixture fixture;
    fixture.startGame();
    rearrange(fixture, "----");
    rearrange(fixture, "------");
    EXPECT_EQ(fixture.live.undoHistory().size(), 3U);
    EXPECT_EQ(kinds(fixture), (Kinds{UndoHistory::UNDO}));

    ASSERT_TRUE(fixture.live.undo(UndoHistory::UNDO));
    EXPECT_EQ(fixture.scene.order, "----");
    EXPECT_EQ(kinds(fixture), (Kinds{UndoHistory::UNDO, UndoHistory::REDO}));

    rearrange(fixture, "--------");
    EXPECT_EQ(fixture.live.undoHistory().size(), 3U);
    EXPECT_EQ(kinds(fixture), (Kinds{UndoHistory::UNDO}));
}

TEST(UndoHistoryTest, RecordingTheSameStateTwiceAddsOneStep)
{
    LiveFixture fixture;
    fixture.startGame();
    rearrange(fixture, "----");
    fixture.live.recordUndoStep();
    EXPECT_EQ(fixture.live.undoHistory().size(), 2U);
}

TEST(UndoHistoryTest, TheTableArrangementIsComparedByValueWithItsPinnedRow)
{
    LiveFixture fixture;
    fixture.startGame();
    const cards::CardId* card = fixture.live.position().hand(0).cards()[0];
    LiveScene::TableArrangement& arrangement = fixture.scene.arrangement;
    arrangement.cells.put(card, {3, 1});
    fixture.live.recordUndoStep();
    ASSERT_EQ(fixture.live.undoHistory().size(), 2U);

    // The card leaves its cell and comes back to it: nothing changed, no step.
    arrangement.cells.remove(card);
    arrangement.cells.put(card, {3, 1});
    fixture.live.recordUndoStep();
    EXPECT_EQ(fixture.live.undoHistory().size(), 2U);

    // Showing the pinned row and hiding it again are two steps.
    arrangement.reservedRows = 1;
    fixture.live.recordUndoStep();
    arrangement.reservedRows = 0;
    fixture.live.recordUndoStep();
    EXPECT_EQ(fixture.live.undoHistory().size(), 4U);

    // An undo gives the pinned row back.
    ASSERT_TRUE(fixture.live.undo(UndoHistory::UNDO));
    EXPECT_EQ(fixture.scene.arrangement.reservedRows, 1);
    EXPECT_EQ(*fixture.scene.arrangement.cells.get(card), (LiveScene::GridCell{3, 1}));
}

TEST(UndoHistoryTest, UndoAtTheFirstStepAndRedoAtTheLastChangeNothing)
{
    LiveFixture fixture;
    fixture.startGame();
    rearrange(fixture, "----");
    EXPECT_TRUE(fixture.live.undo(UndoHistory::REDO));
    EXPECT_EQ(fixture.live.undoHistory().cursor(), 1);
    fixture.live.undo(UndoHistory::UNDO);
    EXPECT_TRUE(fixture.live.undo(UndoHistory::UNDO));
    EXPECT_EQ(fixture.live.undoHistory().cursor(), 0);
    EXPECT_EQ(fixture.scene.order, "");
}

TEST(UndoHistoryTest, UndoIsNoLongerOfferedOnceTheDrawsAreUsedUp)
{
    LiveFixture fixture;
    fixture.host.type->setPafd(false);
    fixture.startGame();
    rearrange(fixture, "----");
    ASSERT_FALSE(fixture.live.undoKinds().empty());

    // The card dragged out of the stock is the last draw: the history restarts
    // there, and a move after it is no step that can be undone.
    ASSERT_TRUE(fixture.live.moves().fromStock(fixture.live.position().stock().top(), fixture.scene.drag,
                                               HumanMoves::Animation::NONE));
    rearrange(fixture, "------");
    EXPECT_TRUE(fixture.live.turnControl().drawsExhausted());
    EXPECT_TRUE(fixture.live.undoKinds().empty());
}

TEST(UndoHistoryTest, ARestartWhileCardsAreDraggedCountsThemBackInTheHand)
{
    LiveFixture fixture;
    fixture.startGame();
    position::Hand& hand = fixture.live.position().hand(0);
    const std::size_t held = hand.size();
    const cards::CardId* dragged = hand.cards()[0];
    ASSERT_TRUE(hand.takeInto(dragged, fixture.scene.drag));
    fixture.live.refreshUndo();

    ASSERT_EQ(fixture.live.undoHistory().size(), 1U);
    const position::Hand& first = fixture.live.undoHistory().current()->position().hand(0);
    EXPECT_EQ(first.size(), held);
    EXPECT_TRUE(first.contains(dragged));
    // The live game still has the card in the air.
    EXPECT_FALSE(fixture.live.position().hand(0).contains(dragged));
    EXPECT_EQ(fixture.scene.drag.size(), 1U);
}

// A refused drop rolls the live game back to the history's step, which a dragged
// draw restarted with the card back in the hand and nothing held: the next draw
// is allowed.
TEST(UndoHistoryTest, AfterARefusedDropOfADraggedDrawTheNextDrawIsAllowed)
{
    LiveFixture fixture;
    fixture.host.type->setMore(3);
    fixture.startGame();
    const CardId* drawn = fixture.live.position().stock().top();
    ASSERT_TRUE(fixture.live.moves().fromStock(drawn, fixture.scene.drag, HumanMoves::Animation::NONE));
    fixture.live.revertToCurrentStep();
    EXPECT_TRUE(fixture.live.position().hand(0).contains(drawn));
    EXPECT_TRUE(fixture.scene.drag.isEmpty());

    EXPECT_TRUE(fixture.live.turnControl().mayDraw());
    EXPECT_TRUE(fixture.live.moves().fromStock(fixture.live.position().stock().top(), fixture.scene.drag,
                                               HumanMoves::Animation::NONE));
}

// What an undo step holds beyond the hand's order: the hand's cards and opened
// mark, the table, and whether the turn has laid cards of the hand.
std::string played(LiveFixture& aFixture)
{
    const position::Position& position = aFixture.live.position();
    std::string text = "hand";
    for (const CardId* each : position.hand(0).cards())
    {
        text += " " + each->toString();
    }
    text += " | table";
    for (const CardId* each : position.tabletop().allCards())
    {
        text += " " + each->toString();
    }
    text += position.hand(0).isOpened() ? " | opened" : " | not opened";
    text += aFixture.live.turnControl().hasLaid() ? " | laid" : " | not laid";
    return text;
}

TEST(UndoHistoryTest, UndoAndRedoOfAnOpeningLayMoveTheCardsAndTheMarks)
{
    LiveFixture fixture;
    fixture.host.type->setFmin(30);
    const std::vector<const CardId*> run{card(0, 10), card(0, 11), card(0, 12)};
    fixture.startOn(fixture.smallPosition({card(0, 10), card(0, 11), card(0, 12), card(1, 3)}, {card(2, 9)},
                                          {card(3, 1), card(3, 2), card(3, 3)}, false));
    ASSERT_TRUE(fixture.live.isHumansTurn());
    const std::string before = played(fixture);
    EXPECT_EQ(before, "hand A10' A11' A12' B3' | table | not opened | not laid");

    ASSERT_TRUE(fixture.layFromHand(run));
    const std::string laid = played(fixture);
    EXPECT_EQ(laid, "hand B3' | table A10' A11' A12' | opened | laid");

    ASSERT_EQ(kinds(fixture), (Kinds{UndoHistory::UNDO}));
    ASSERT_TRUE(fixture.live.undo(UndoHistory::UNDO));
    EXPECT_EQ(played(fixture), before);
    ASSERT_EQ(kinds(fixture), (Kinds{UndoHistory::REDO}));
    ASSERT_TRUE(fixture.live.undo(UndoHistory::REDO));
    EXPECT_EQ(played(fixture), laid);
}

TEST(UndoHistoryTest, NoKindIsOfferedWhileAComputerHasTheTurn)
{
    LiveFixture fixture;
    fixture.startGame(1);
    ASSERT_EQ(fixture.live.turnSeat(), 1);
    fixture.scene.order = "----";
    fixture.live.recordUndoStep();
    EXPECT_EQ(fixture.live.undoHistory().size(), 0U);
    EXPECT_TRUE(fixture.live.undoKinds().empty());
}

} // namespace
} // namespace vuzadureza::tavrin::context::testing
