// The referee on the computer opponent's copies: every trial copies the context
// (position and the referee's account) and asks the referee how the turn may end.
// Both should take a few microseconds at most.

#include "../tests/vuzadureza/tavrin/position/RandomPosition.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/ServerPlayer.h"
#include "vuzadureza/tavrin/context/Session.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/util/Random.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace vuzadureza::tavrin;

// A running four-seat game in mid play, seat 1 in turn under a game type with
// bound jokers and an opening minimum.
std::unique_ptr<context::Context> midTurn()
{
    auto type = std::make_shared<rummi::GameType>();
    type->setJokers({std::string(rummi::GameType::JOKER_YES), std::string(rummi::GameType::REPLACE),
                     std::string(rummi::GameType::JOKER_FIX)});
    auto session = std::make_shared<context::Session>(1, 0);
    context::Session::SeatMap players;
    for (int seat = 0; seat < context::Session::SEATS; ++seat)
    {
        auto player = std::make_shared<context::ServerPlayer>("seat " + std::to_string(seat), seat + 1, seat);
        player->setBotId(seat == 0 ? context::ServerPlayer::NO_BOT : seat);
        players.put(seat, player);
    }
    session->setPlayers(players);

    auto context = std::make_unique<context::Context>();
    context->setSession(session);
    context->setGameType(type);
    context->setRunning(true);
    context->setPosition(std::make_unique<position::Position>(*context));
    util::Random random(2024);
    position::testing::RandomPosition::deal(*context, random, {.melds = 12, .minHand = 8, .maxHand = 14});
    // The turn must start: no skip pending, no final round ending here.
    while (context->position().hand(1).consumeSkip())
    {
    }
    context->position().setFinalRoundSeat(position::Position::NO_SEAT);
    context->setTurn(1);
    return context;
}

void BM_ContextCopyInTurn(benchmark::State& aState)
{
    const auto original = midTurn();
    for (auto _ : aState)
    {
        context::Context copy(*original);
        benchmark::DoNotOptimize(&copy);
    }
}
BENCHMARK(BM_ContextCopyInTurn);

void BM_EndStateInTurn(benchmark::State& aState)
{
    const auto original = midTurn();
    context::TurnControl& control = original->turnControl();
    if (control.seat() != 1)
    {
        aState.SkipWithError("seat 1 has no turn");
        return;
    }
    for (auto _ : aState)
    {
        benchmark::DoNotOptimize(control.endState());
        benchmark::DoNotOptimize(control.mayDraw());
    }
}
BENCHMARK(BM_EndStateInTurn);

} // namespace
