#pragma once

namespace vuzadureza::tavrin::context {
class Context;
}
namespace vuzadureza::tavrin::util::action {
class ActionExecutor;
}

namespace vuzadureza::tavrin::server {

class CardFlights;
class CurrentServer;
class GameClient;
class GameOverHost;
class GameScenePort;

// Where the client side of the game happens: the live context, the scene's
// action queue, the game view's side-by-side actions, the card flights, the
// current server and what the end of a game needs of the application. The
// application builds one for the whole run; tests and tools build a headless one.
struct Stage
{
    context::Context& live;
    GameScenePort& scene;
    util::action::ActionExecutor& executor;
    CardFlights& flights;
    CurrentServer& servers;
    GameOverHost& host;
};

} // namespace vuzadureza::tavrin::server
