#include "LiveFixture.h"

#include "vuzadureza/tavrin/context/HumanMoves.h"
#include "vuzadureza/tavrin/context/SavedGame.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/context/TurnTimer.h"
#include "vuzadureza/tavrin/position/Tabletop.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::context::testing {
namespace {

class RecordingListener final : public GameContext::Listener
{
public:
    std::vector<int> heard;
    std::function<void(int)> onEvent;
    void contextEvent(int aEvent) override
    {
        heard.push_back(aEvent);
        if (onEvent)
        {
            onEvent(aEvent);
        }
    }
};

TEST(GameContextTest, ListenerHearsTheEventsOfItsMaskAndARegistrationAgainReplacesTheMask)
{
    LiveFixture fixture;
    RecordingListener listener;
    fixture.live.addListener(GameContext::TURN | GameContext::PLAYERS, listener);
    for (const int event : {GameContext::SESSION, GameContext::PLAYERS, GameContext::PLAYING, GameContext::TURN,
                            GameContext::CHANGED})
    {
        fixture.live.notify(event);
    }
    EXPECT_EQ(listener.heard, (std::vector<int>{GameContext::PLAYERS, GameContext::TURN}));

    listener.heard.clear();
    fixture.live.addListener(GameContext::CHANGED, listener);
    fixture.live.notify(GameContext::TURN);
    fixture.live.notify(GameContext::CHANGED);
    EXPECT_EQ(listener.heard, (std::vector<int>{GameContext::CHANGED}));
}

TEST(GameContextTest, HumansTurnStartsWithOneUndoStepAndNoKindOffered)
{
    LiveFixture fixture;
    fixture.startGame();
    ASSERT_TRUE(fixture.live.isHumansTurn());
    EXPECT_EQ(fixture.live.undoHistory().size(), 1U);
    EXPECT_TRUE(fixture.live.undoKinds().empty());
    EXPECT_EQ(fixture.host.turnSounds, 1);
}

TEST(GameContextTest, ListenersChecksDuringTheRollBackKeepTheRefusalThatHappened)
{
    LiveFixture fixture;
    fixture.startGame();
    // After the last draw every hint or undo question would refuse with a message of its own.
    ASSERT_TRUE(fixture.live.moves().fromStock(fixture.live.position().stock().top(), fixture.scene.drag,
                                               HumanMoves::Animation::NONE));
    RecordingListener menuBar;
    bool hintable = true;
    menuBar.onEvent = [&](int)
    {
        hintable = fixture.live.canHint();
        (void)fixture.live.undoKinds();
        (void)fixture.live.turnControl().endState();
    };
    fixture.live.addListener(GameContext::CHANGED, menuBar);

    const bool wasExplaining = fixture.live.setExplaining(true);
    fixture.live.explain(MoveMessageId::OPEN_FIRST);
    fixture.live.setExplaining(wasExplaining);
    fixture.live.revertToCurrentStep();

    EXPECT_FALSE(menuBar.heard.empty());
    EXPECT_FALSE(hintable);
    ASSERT_TRUE(fixture.live.showMessage());
    EXPECT_EQ(fixture.host.toasts, (std::vector<std::string>{"OPEN_FIRST"}));
    EXPECT_FALSE(fixture.live.pendingMessage().has_value());
}

TEST(GameContextTest, ARefusalOutsideListenersReplacesThePendingOne)
{
    LiveFixture fixture;
    fixture.live.explain(MoveMessageId::OPEN_FIRST);
    fixture.live.explain(MoveMessageId::NO_FIT);
    fixture.live.setExplaining(true);
    fixture.live.explainIfNone(MoveMessageId::STOCK_EMPTY);
    ASSERT_TRUE(fixture.live.pendingMessage().has_value());
    EXPECT_EQ(fixture.live.pendingMessage()->id, MoveMessageId::NO_FIT);
}

TEST(GameContextTest, CanHintIsFalseWhileCardsAreDragged)
{
    LiveFixture fixture;
    fixture.startGame();
    EXPECT_TRUE(fixture.live.canHint());
    ASSERT_TRUE(fixture.live.position().hand(0).takeInto(fixture.live.position().hand(0).cards()[0],
                                                         fixture.scene.drag));
    EXPECT_FALSE(fixture.live.canHint());
}

TEST(GameContextTest, ANewGameResetsTheHintPenalty)
{
    LiveFixture fixture;
    fixture.startGame();
    fixture.live.session().setHintPenalty(6);
    fixture.live.setRunning(false);
    fixture.live.setRunning(true);
    EXPECT_EQ(fixture.live.session().hintPenalty(), 0);
}

TEST(GameContextTest, TheEndOfAGameSavesOnlyTheNextStartSeat)
{
    LiveFixture fixture;
    fixture.startGame();
    server::GameOver over;
    over.setHandPoints(0, 12);
    over.setHandPoints(1, 0);
    over.computeScores();
    fixture.live.gameOver(over);
    ASSERT_TRUE(fixture.table.current().has_value());
    const util::Entity& saved = *fixture.table.current();
    EXPECT_FALSE(saved.getBoolean(SavedGame::RUNNING_KEY));
    EXPECT_EQ(saved.getInt(SavedGame::NEXT_KEY, -1), 1);
    EXPECT_EQ(saved.attribute(SavedGame::POSITION_KEY), nullptr);
    EXPECT_FALSE(GameContext::hasSavedGame(&fixture.table));
}

} // namespace
} // namespace vuzadureza::tavrin::context::testing
