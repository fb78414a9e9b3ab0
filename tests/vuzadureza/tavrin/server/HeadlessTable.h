#pragma once

#include "FakeThinker.h"

#include "vuzadureza/tavrin/context/ServerPlayer.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/server/HeadlessGame.h"
#include "vuzadureza/tavrin/server/LocalGameServer.h"
#include "vuzadureza/tavrin/util/Random.h"

#include <memory>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::server {

// A headless game whose computer seats are played by hand: the fake thinker only
// notes their turns. The human sits at seat 0, computers on the seats asked for.
struct HeadlessTable
{
    explicit HeadlessTable(std::uint64_t aSeed = 11) : random(aSeed) {}

    std::shared_ptr<rummi::GameType> type = std::make_shared<rummi::GameType>();
    util::Random random;
    util::ScopedRandom scopedRandom{random};
    FakeThinker* thinker = nullptr;
    HeadlessGame game{[this](context::Context&, CurrentServer&)
                      {
                          auto made = std::make_unique<FakeThinker>();
                          thinker = made.get();
                          return made;
                      }};

    LocalGameServer& open(int aComputers)
    {
        std::vector<std::shared_ptr<context::ServerPlayer>> players{
            std::make_shared<context::ServerPlayer>("Me")};
        for (int i = 1; i <= aComputers; ++i)
        {
            auto player = std::make_shared<context::ServerPlayer>("Bot " + std::to_string(i));
            player->setBotId(i);
            players.push_back(std::move(player));
        }
        return game.openTable(type, players);
    }

    LocalGameServer& server() { return dynamic_cast<LocalGameServer&>(game.servers().server()); }
    context::Context& live() { return game.live(); }
    position::Position& position() { return game.live().position(); }

    // The computer in turn hands in the live position, as its turn would.
    void endComputerTurn()
    {
        game.servers().server().endTurn(std::make_shared<position::Position>(live(), position()));
    }
};

} // namespace vuzadureza::tavrin::server
