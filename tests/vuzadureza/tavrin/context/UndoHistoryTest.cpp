#include "LiveFixture.h"

#include "vuzadureza/tavrin/context/HumanMoves.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/context/UndoHistory.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::context::testing {
namespace {

using Kinds = std::vector<std::string_view>;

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
