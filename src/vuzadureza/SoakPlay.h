#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vuzadureza::tavrin::rummi {
class Rummi;
class Table;
}

namespace vuzadureza {

// The long run of the program that shows whether it grows: the computer plays the player's seat
// through the real scene, every move a card flight at the top animation speed, and when a game
// ends its results dialog is closed, which starts the next game. A panel that waits for the
// player (results, notices, tips) is closed with Escape, and if it stays, with a press in the
// stage's corner. One log line per finished game counts the games. A table that gives no game
// (its saved game does not resume) starts afresh, and failing that the soak plays a table of its own.
class SoakPlay
{
public:
    // The opponents of the soak's table (roster ids); it plays the default game type.
    static inline const std::vector<int> OPPONENTS{2, 7, 12};
    // A panel that waits this long for the player is closed.
    static constexpr std::int64_t PANEL_WAIT_MILLIS = 800;

    explicit SoakPlay(tavrin::rummi::Rummi& aRummi);

    // One step after each frame.
    void step();
    int games() const { return mGames; }

private:
    void startTable();
    void playHumanTurn();
    void closePanel();

    tavrin::rummi::Rummi& mRummi;
    bool mSetUp = false;
    bool mAsked = false;
    bool mWasRunning = false;
    int mGames = 0;
    std::int64_t mPanelSince = -1;
    int mPanelTries = 0;
    // The table last asked to play while no game ran, and how many tries were made in a row.
    std::shared_ptr<tavrin::rummi::Table> mTried;
    int mTries = 0;
};

} // namespace vuzadureza
