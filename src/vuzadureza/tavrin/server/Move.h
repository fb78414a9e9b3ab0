#pragma once

#include "vuzadureza/tavrin/util/action/Action.h"

#include <memory>

namespace vuzadureza::tavrin::context {
class Context;
}

namespace vuzadureza::tavrin::server {

struct Stage;

// A step of the game that one party makes and every party must see. Its two
// sides stay apart: apply changes the mover's own context at once; perform, run
// when the server relays the move to the client, queues an animation on the live
// scene whose card flights change the live position card by card. At the end of
// the turn the live context takes the mover's position, so both agree.
//
// The mover builds a move, applies it on its own context and sends it to the
// current server with the echo flag; the server passes it on to the client,
// which performs it. A move holds no reference to the context it was applied to
// and is never stored. Moves live in shared pointers, so that an animation can
// keep its move alive while it runs.
class Move : public std::enable_shared_from_this<Move>
{
public:
    Move() = default;
    Move(const Move&) = delete;
    Move& operator=(const Move&) = delete;
    virtual ~Move() = default;

    virtual void perform(Stage& /*aStage*/) {}
    virtual void apply(context::Context& /*aContext*/) {}

protected:
    // Appends to the live scene's action queue.
    static void queue(Stage& aStage, std::shared_ptr<util::action::Action> aAction);
};

} // namespace vuzadureza::tavrin::server
