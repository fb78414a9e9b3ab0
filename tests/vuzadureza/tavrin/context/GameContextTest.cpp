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

} // namespace
} // namespace vuzadureza::tavrin::context::testing
