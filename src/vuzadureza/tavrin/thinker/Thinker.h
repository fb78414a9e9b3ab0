#pragma once

#include <memory>

namespace vuzadureza::tavrin::position {
class Position;
}

namespace vuzadureza::tavrin::thinker {

class Bot;

// The one entry point of the computer opponent. The game client asks it to play
// a computer seat's turn; the work runs later, in frame-sized slices, on a copy
// of the live context, and reaches the game only through the game server.
class Thinker
{
public:
    virtual ~Thinker() = default;

    // Starts the turn of aSeat on a copy of aPosition, with the seat's bot (used
    // only during the call). Nothing happens when the copy has no running game.
    virtual void think(int aSeat, const position::Position& aPosition, Bot& aBot) = 0;
    // Stops every running job (the player left the table).
    virtual void cancelAll() = 0;
};

} // namespace vuzadureza::tavrin::thinker
