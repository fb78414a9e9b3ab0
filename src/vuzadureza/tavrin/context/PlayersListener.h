#pragma once

namespace vuzadureza::tavrin::context {

// Where a session announces that the occupants of its seats changed: the live
// game context, which fires its PLAYERS event for the scene. Whichever context
// holds a session, the announcement goes to the live one. The application
// installs its live context at start-up; tests install a fake.
class PlayersListener
{
public:
    virtual ~PlayersListener() = default;

    virtual void playersChanged() = 0;

    // The installed listener, or nullptr while none is installed.
    static PlayersListener* current();
    // Installs a listener (nullptr removes it) and answers the previous one. The caller keeps ownership.
    static PlayersListener* setCurrent(PlayersListener* aListener);
};

} // namespace vuzadureza::tavrin::context
