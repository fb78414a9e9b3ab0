#pragma once

#include "vuzadureza/tavrin/server/GameServer.h"
#include "vuzadureza/tavrin/server/NullGameServer.h"

#include <memory>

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
    GameServer* operator->() const { return mServer.get(); }

    // Installs a server and answers it; clear() puts a NullGameServer back.
    template <typename Server> Server& setServer(std::unique_ptr<Server> aServer)
    {
        Server& installed = *aServer;
        mServer = std::move(aServer);
        return installed;
    }
    void clear() { mServer = std::make_unique<NullGameServer>(); }

private:
    std::unique_ptr<GameServer> mServer;
};

} // namespace vuzadureza::tavrin::server
