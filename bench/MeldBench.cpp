// Costs of the meld operations that the computer opponent's search repeats for
// every node: copying a table of melds into a new context, probing every card
// against a meld, and adding and taking back a card. Heap allocations per
// iteration are reported as a counter.

#include "vuzadureza/tavrin/cards/CardId.h"
#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/meld/Meld.h"
#include "vuzadureza/tavrin/rummi/GameType.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {
// Times four meld operations with Google Benchmark and counts the heap allocations each one makes.
// The replaced global operator new raises this counter on its way to malloc. Every benchmark
// builds its own Table as a fixture, notes the counter, runs the timed loop and hands the noted
// value to reportAllocations, which turns the difference into a per-iteration figure. Anything
// allocated before the counter is noted, such as the fixture, therefore stays out of the result.
std::atomic<long> sAllocations{0};
} // namespace

// Counting replacements of the global allocation functions: the matching delete
// frees what malloc gave, which the compiler cannot see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t aSize)
{
    // Relaxed order is enough, since only the total matters and no other data is published through
    // the counter.
    sAllocations.fetch_add(1, std::memory_order_relaxed);
    // A request for zero bytes asks for one, because malloc(0) may return null, while operator new
    // must return a non-null pointer or throw.
    if (void* memory = std::malloc(aSize == 0 ? 1 : aSize))
    {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* aMemory) noexcept
{
    std::free(aMemory);
}

void operator delete(void* aMemory, std::size_t) noexcept
{
    std::free(aMemory);
}
#pragma GCC diagnostic pop

namespace vuzadureza::tavrin::meld {
namespace {

using cards::CardId;
using cards::FaceId;

// A referee that lets everything happen, so that every question reaches the kinds.
class OpenReferee : public context::TurnControl
{
public:
    using TurnControl::TurnControl;
    // The referee keeps no state of its own, so a copy is simply a new one bound to the given
    // context.
    std::unique_ptr<TurnControl> copyFor(context::Context& aContext) const override
    {
        return std::make_unique<OpenReferee>(aContext);
    }
    bool mayCombine(cards::CardSpan, cards::CardSpan, context::CombineCheck) override { return true; }
    bool mayMoveJokers(cards::CardSpan) override { return true; }
    bool mayPickFromTable(cards::CardSpan) override { return true; }
    bool maySwapJoker(const CardId*, const CardId*) override { return true; }
};

const CardId* card(int aSuit, int aValue, int aDeck = 0)
{
    return CardId::of(FaceId::of(aSuit, aValue), aDeck);
}

// Covers the values aFirst to aFirst + aLength - 1 in ascending order: run(1, 3, 7) gives 3 to 9
// of suit 1. The range is not checked here.
CardRow run(int aSuit, int aFirst, int aLength, int aDeck = 0)
{
    CardRow row;
    for (int v = aFirst; v < aFirst + aLength; ++v)
    {
        row.push_back(card(aSuit, v, aDeck));
    }
    return row;
}

// Takes the suits from 0 upwards, so set(9, 3) holds the nines of suits 0, 1 and 2.
CardRow set(int aValue, int aSuits, int aDeck = 0)
{
    CardRow row;
    for (int s = 0; s < aSuits; ++s)
    {
        row.push_back(card(s, aValue, aDeck));
    }
    return row;
}

// A context with an open referee and a table of a dozen typical melds.
struct Table
{
    Table()
    {
        // The referee goes in before the first meld is built on this context.
        context.setTurnControl(std::make_unique<OpenReferee>(context));
        std::vector<CardRow> rows = {run(0, 1, 5), run(1, 3, 7), run(2, 8, 4), run(3, 2, 3), run(0, 6, 8, 1),
                                     set(5, 4),    set(9, 3),    set(12, 3),   set(7, 4, 1),  set(11, 3, 1)};
        CardRow withJoker = run(1, 10, 3, 1);
        // The run holds 10, 11 and 12, so the joker stands in for the 11.
        withJoker[1] = CardId::joker(0);
        rows.push_back(withJoker);
        CardRow setWithJoker = set(3, 3, 1);
        setWithJoker.push_back(CardId::joker(1));
        rows.push_back(setWithJoker);
        for (CardRow& row : rows)
        {
            melds.push_back(std::make_unique<Meld>(context, Splitting::SPLITS, std::move(row)));
        }
    }

    // Declared before the melds, so it is destroyed after them; they were built on a reference to
    // it.
    context::Context context;
    std::vector<std::unique_ptr<Meld>> melds;
};

// Call it after the timed loop, when iterations() is the number really run: 2400 allocations over
// 100 iterations report 24.
void reportAllocations(benchmark::State& aState, long aBefore)
{
    aState.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(sAllocations.load() - aBefore) /
                                                        static_cast<double>(aState.iterations()));
}

void BM_CopyTableOfTwelveMelds(benchmark::State& aState)
{
    Table table;
    context::Context copy(table.context);
    std::vector<std::unique_ptr<Meld>> copies;
    // Reserved ahead of the count, so that growth of the vector is not charged to copying the
    // melds.
    copies.reserve(table.melds.size());
    const long before = sAllocations.load();
    for (auto _ : aState)
    {
        // Destroys the copies of the previous iteration but keeps the capacity. That destruction
        // is part of the measured time.
        copies.clear();
        for (const auto& meld : table.melds)
        {
            copies.push_back(std::make_unique<Meld>(copy, Splitting::SPLITS, *meld));
        }
        benchmark::DoNotOptimize(copies.data());
    }
    reportAllocations(aState, before);
}
BENCHMARK(BM_CopyTableOfTwelveMelds);

void BM_ProbeEveryCardAgainstEveryMeld(benchmark::State& aState)
{
    Table table;
    const std::vector<const CardId*> deck = CardId::makeDeck(2, 1);
    const long before = sAllocations.load();
    for (auto _ : aState)
    {
        int offered = 0;
        for (const auto& meld : table.melds)
        {
            for (const CardId* each : deck)
            {
                // Summing the sizes gives every probe's result a use, so the compiler cannot drop
                // the calls.
                offered += static_cast<int>(meld->positionsFor(each).size());
            }
        }
        benchmark::DoNotOptimize(offered);
    }
    aState.counters["probes/iter"] = static_cast<double>(table.melds.size() * deck.size());
    reportAllocations(aState, before);
}
BENCHMARK(BM_ProbeEveryCardAgainstEveryMeld);

void BM_AddAndTakeBackACard(benchmark::State& aState)
{
    Table table;
    Meld& target = *table.melds[1]; // B3..B9
    const CardId* ten = card(1, 10);
    const long before = sAllocations.load();
    for (auto _ : aState)
    {
        target.addCard(ten);
        // Relies on the ten having landed at the end: seven cards become eight and index 7 is
        // removed, which leaves 3 to 9 for the next iteration.
        target.removeAt(target.size() - 1);
    }
    reportAllocations(aState, before);
}
BENCHMARK(BM_AddAndTakeBackACard);

void BM_BuildARunInAHeldMeld(benchmark::State& aState)
{
    Table table;
    const CardRow cards = run(2, 2, 5, 1);
    const long before = sAllocations.load();
    for (auto _ : aState)
    {
        // A fresh meld per iteration, so its construction and destruction are measured along with
        // adding the 2 to 6 of suit 2 and counting the points.
        HeldMeld held(table.context);
        for (const CardId* each : cards)
        {
            held.addCard(each);
        }
        benchmark::DoNotOptimize(held.points());
    }
    reportAllocations(aState, before);
}
BENCHMARK(BM_BuildARunInAHeldMeld);

} // namespace
} // namespace vuzadureza::tavrin::meld
