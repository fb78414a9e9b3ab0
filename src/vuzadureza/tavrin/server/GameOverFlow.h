#pragma once

#include "vuzadureza/tavrin/server/GameOverHost.h"

#include <memory>
#include <string>

namespace vuzadureza::tavrin::context {
class Session;
}
namespace vuzadureza::tavrin::rummi {
class GameType;
}

namespace vuzadureza::tavrin::server {

struct Stage;

// The end of a game on the client, run from the scene's queue once the last
// turn's animations have played: the live context stops the game, the hands are
// shown, the game is counted into the table, reported and told to the rating
// prompt (failures go to the error report and the flow goes on), the results
// dialog opens and the won or lost sound plays.
struct GameOverFlow
{
    // Queues the flow on the live scene, behind the last turn's animations.
    static void perform(Stage& aStage, std::shared_ptr<GameOver> aGameOver);
    static void run(Stage& aStage, const std::shared_ptr<GameOver>& aGameOver);

    // The dialog's values, from the result, the session and the counted table.
    static GameResults results(const GameOver& aGameOver, const context::Session& aSession,
                               const TableRecord& aTable);
    // The name under which a game is reported: a built-in type's name and its
    // time limit; a user-made type's fixed word and its time limit.
    static std::string gameName(const rummi::GameType& aGameType);
    // The percentage of wins, rounded half up; 0 with no game played.
    static int share(int aWins, int aPlayed);

    static constexpr const char* USER_GAME_WORD = "custom";
};

} // namespace vuzadureza::tavrin::server
