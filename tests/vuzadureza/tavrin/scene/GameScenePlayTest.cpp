// The guard of play through the real scene: seeded random input on every part of a running game,
// in pointer and touch mode, over game types with and without spare slots, trading and a turn
// timer. No card may be lost or doubled, every card must be shown where it lies, and the game,
// left alone, must go on.

#include "sceneplay/ScenePlay.h"

#include "../util/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vuzadureza::tavrin::scene::testing
{
namespace
{

struct PlayCase
{
    const char* name;
    play::PlayOptions options;
};

void PrintTo(const PlayCase& aCase, std::ostream* aOut)
{
    *aOut << aCase.name << " seed " << aCase.options.seed;
}

class GameScenePlay : public ::testing::TestWithParam<PlayCase>
{
  protected:
    util::ScratchFolder scratch;
};

TEST_P(GameScenePlay, LosesNoCardAndNeverFreezes)
{
    const PlayCase& played = GetParam();
    play::PlayOptions options = played.options;
    options.trace = std::getenv("RUMMI_PLAY_TRACE") != nullptr;
    play::ScenePlay game(scratch.root() / "play", options);
    EXPECT_EQ(game.run(), "");
    EXPECT_GE(game.gamesStarted(), 1) << "seed " << played.options.seed;
    EXPECT_GE(game.humanTurns(), 1) << "seed " << played.options.seed;
}

play::PlayOptions options(std::uint64_t aSeed, int aEvents, bool aTouch, const char* aType, int aOpponents,
                          int aTimeLimit = 0)
{
    play::PlayOptions made;
    made.seed = aSeed;
    made.events = aEvents;
    made.touch = aTouch;
    made.gameType = aType;
    made.opponents = aOpponents;
    made.timeLimit = aTimeLimit;
    return made;
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, GameScenePlay,
    ::testing::Values(PlayCase{"pointer", options(1, 600, false, "Quon Rummy", 1)},
                      PlayCase{"pointer_spares_trade", options(2, 600, false, "Fast Kessa", 2)},
                      PlayCase{"pointer_timed", options(3, 600, false, "Easy Rummy", 3, 30)},
                      PlayCase{"touch", options(4, 600, true, "Kessa", 1)},
                      PlayCase{"touch_timed_spares", options(5, 600, true, "Speedy", 2, 30)},
                      PlayCase{"pointer_long", options(11, 1500, false, "Quon Rummy", 1)},
                      PlayCase{"pointer_spares_trade_long", options(35, 1500, false, "Fast Kessa", 2)}),
    [](const ::testing::TestParamInfo<PlayCase>& aInfo) { return std::string(aInfo.param.name); });

} // namespace
} // namespace vuzadureza::tavrin::scene::testing
