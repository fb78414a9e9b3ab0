#pragma once

#include "vuzadureza/tavrin/util/InstalledPort.h"

namespace vuzadureza::tavrin::context {

// Where a session announces that the occupants of its seats changed: the live
// game context, which fires its PLAYERS event for the scene. Whichever context
// holds a session, the announcement goes to the live one. The application
// installs its live context at start-up; tests install a fake.
class PlayersListener : public util::InstalledPort<PlayersListener>
{
public:
    virtual ~PlayersListener() = default;

    virtual void playersChanged() = 0;
};

} // namespace vuzadureza::tavrin::context
