// Copying a mid-game position: four hands, a dozen table melds and a stock. The
// computer opponent copies positions hundreds of times per turn, so a copy should
// take a few microseconds at most.

#include "../tests/vuzadureza/tavrin/position/RandomPosition.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/util/Random.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace vuzadureza::tavrin;

// A context holding a seeded mid-game position of the game type.
std::unique_ptr<context::Context> midGame(std::shared_ptr<const rummi::GameType> aType)
{
    auto context = std::make_unique<context::Context>();
    context->setGameType(std::move(aType));
    util::Random random(2024);
    position::testing::RandomPosition::deal(*context, random, {.melds = 12, .minHand = 8, .maxHand = 14});
    return context;
}

std::shared_ptr<const rummi::GameType> boundJokers()
{
    auto type = std::make_shared<rummi::GameType>();
    type->setJokers({std::string(rummi::GameType::JOKER_YES), std::string(rummi::GameType::REPLACE)});
    return type;
}

void copyPosition(benchmark::State& aState, std::shared_ptr<const rummi::GameType> aType)
{
    const auto original = midGame(std::move(aType));
    context::Context target;
    for (auto _ : aState)
    {
        position::Position copy(target, original->position());
        benchmark::DoNotOptimize(&copy);
    }
    aState.counters["melds"] = static_cast<double>(original->position().tabletop().size());
    aState.counters["stock"] = static_cast<double>(original->position().stock().size());
}

void BM_PositionCopy(benchmark::State& aState)
{
    copyPosition(aState, std::make_shared<rummi::GameType>());
}
BENCHMARK(BM_PositionCopy);

// Under repl every table joker is bound, which the copied meld kinds must respect.
void BM_PositionCopyBoundJokers(benchmark::State& aState)
{
    copyPosition(aState, boundJokers());
}
BENCHMARK(BM_PositionCopyBoundJokers);

// What a trial of the computer opponent makes: a whole context copy (position and
// referee).
void BM_ContextCopy(benchmark::State& aState)
{
    const auto original = midGame(std::make_shared<rummi::GameType>());
    for (auto _ : aState)
    {
        context::Context copy(*original);
        benchmark::DoNotOptimize(&copy);
    }
}
BENCHMARK(BM_ContextCopy);

} // namespace
