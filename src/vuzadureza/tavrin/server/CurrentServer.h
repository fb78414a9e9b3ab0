#pragma once

#include "vuzadureza/tavrin/server/GameServer.h"
#include "vuzadureza/tavrin/server/NullGameServer.h"

#include <memory>
#include <utility>

namespace vuzadureza::tavrin::server {

// The application's one current game server: a NullGameServer until a table is
// opened or resumed, which puts a new LocalGameServer in its place. Everyone
// reaches the server through this slot, never by keeping the server itself, so a
// replaced server receives no more calls.
class CurrentServer
{
public:
    CurrentServer() : mServer(std::make_unique<NullGameServer>()) {}

    GameServer& server() const { return *mServer; }

    // Installs a server and answers it; clear() puts a NullGameServer back. The
    // server replaced lives on until the next replacement, since it may be the
    // one whose call led here.
    template <typename Server> Server& setServer(std::unique_ptr<Server> aServer)
    {
        Server& installed = *aServer;
        mRetired = std::exchange(mServer, std::move(aServer));
        return installed;
    }
    void clear() { setServer(std::make_unique<NullGameServer>()); }

private:
    std::unique_ptr<GameServer> mServer;
    std::unique_ptr<GameServer> mRetired;
};

} // namespace vuzadureza::tavrin::server
