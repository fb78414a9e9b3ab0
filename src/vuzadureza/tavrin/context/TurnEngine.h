#pragma once

#include "vuzadureza/tavrin/util/InstalledPort.h"
#include "vuzadureza/tavrin/util/OrderedMap.h"

namespace vuzadureza::tavrin::position {
class Position;
}

namespace vuzadureza::tavrin::context {

class Context;

// Where the rules hand over what lies beyond one turn: the game server receives
// every finished turn and every finished game, and the game client refills the
// empty spare slots at the end of a turn. The application installs the turn
// engine at start-up (it reaches the current server); tests install a fake that
// records the calls. While none is installed the calls are dropped, as a server
// that does nothing would.
class TurnEngine : public util::InstalledPort<TurnEngine>
{
public:
    // Each occupied seat's hand total, in the order of Session::seats.
    using HandPoints = util::OrderedMap<int, int>;

    virtual ~TurnEngine() = default;

    // The turn is over and aPosition is what it left. The position is bound to a
    // context that may not outlive the call: keep a copy, never the reference.
    virtual void endTurn(const position::Position& aPosition) = 0;
    // The game is over: aPosition is the final position (again: copy what you keep)
    // and aHandPoints the totals from which the result is scored.
    virtual void endGame(const position::Position& aPosition, const HandPoints& aHandPoints) = 0;
    // Fills the empty spare slots of aContext's position from the top of its stock.
    virtual void refillSpares(Context& aContext) = 0;
};

} // namespace vuzadureza::tavrin::context
