/*
 * Builds one strategy and one opponent for each bot profile, then finds opponents by id, by
 * address or by name. Nothing is added or moved after construction, so ids and entry addresses
 * stay valid as long as the roster does.
 */
#include "vuzadureza/tavrin/rummi/Roster.h"

#include "vuzadureza/tavrin/thinker/Strategy.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace vuzadureza::tavrin::rummi {

namespace {

using Strategies = std::array<std::unique_ptr<thinker::Strategy>, Roster::SIZE>;

Strategies makeStrategies()
{
    Strategies strategies;
    for (int id = 0; id < Roster::SIZE; ++id)
    {
        strategies[static_cast<std::size_t>(id)] = thinker::Strategy::create(thinker::BotProfile::find(id)->strategy());
    }
    return strategies;
}

// The index pack 0 to SIZE - 1 expands to one constructor call for each slot, so the array is
// filled without a default-made Opponent; entry 3 joins profile 3 to strategy 3.
template <std::size_t... I>
std::array<Opponent, sizeof...(I)> makeOpponents(const Strategies& aStrategies, std::index_sequence<I...>)
{
    return {Opponent(*thinker::BotProfile::find(static_cast<int>(I)), *aStrategies[I])...};
}

} // namespace

Roster::Roster() : mStrategies(makeStrategies()), mOpponents(makeOpponents(mStrategies, std::make_index_sequence<SIZE>()))
{
}

Roster::~Roster() = default;

const Opponent& Roster::opponent(int aId) const
{
    // Checked before the cast, since -1 as a std::size_t would be a huge index.
    if (!isRosterId(aId))
    {
        throw std::out_of_range("roster id " + std::to_string(aId) + " names no opponent");
    }
    return mOpponents[static_cast<std::size_t>(aId)];
}

// Compares addresses, so a copy of an entry, or null, gives -1.
int Roster::idOf(const Opponent* aOpponent) const
{
    for (int id = 0; id < SIZE; ++id)
    {
        if (&mOpponents[static_cast<std::size_t>(id)] == aOpponent)
        {
            return id;
        }
    }
    return -1;
}

int Roster::idByName(std::string_view aName) const
{
    for (int id = 0; id < SIZE; ++id)
    {
        if (mOpponents[static_cast<std::size_t>(id)].name() == aName)
        {
            return id;
        }
    }
    return -1;
}

std::vector<const Opponent*> Roster::available() const
{
    std::vector<const Opponent*> entries;
    entries.reserve(mOpponents.size());
    for (const Opponent& entry : mOpponents)
    {
        entries.push_back(&entry);
    }
    return entries;
}

} // namespace vuzadureza::tavrin::rummi
