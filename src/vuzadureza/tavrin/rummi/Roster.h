#pragma once

#include "vuzadureza/tavrin/rummi/Opponent.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace vuzadureza::tavrin::rummi {

// The sixteen computer opponents, weakest first. Everything else names an
// opponent by its roster id, its index 0 to 15: a table stores the ids of its
// opponents, a game seats them from there and a computer seat's bot carries one.
// Made once at start-up; never changes.
class Roster
{
public:
    static constexpr int SIZE = thinker::BotProfile::COUNT;
    // The opponent the quick-start table seats and the players page selects first.
    static constexpr std::string_view DEFAULT_NAME = "Edda";

    Roster();
    ~Roster();
    Roster(const Roster&) = delete;
    Roster& operator=(const Roster&) = delete;

    // Whether an id (for instance one read from a saved table) names an entry.
    static constexpr bool isRosterId(int aId) { return thinker::BotProfile::isRosterId(aId); }

    // The entry with that id; throws std::out_of_range for an id outside 0..15.
    const Opponent& opponent(int aId) const;
    // The id of an entry; -1 for anything that is not one of this roster's entries.
    int idOf(const Opponent* aOpponent) const;
    // The id of the first entry with exactly that name; -1 when none has it.
    int idByName(std::string_view aName) const;
    // A new list of the entries offered for seating: all sixteen, in id order.
    std::vector<const Opponent*> available() const;

private:
    // Made before the entries, which refer to them.
    std::array<std::unique_ptr<thinker::Strategy>, SIZE> mStrategies;
    std::array<Opponent, SIZE> mOpponents;
};

} // namespace vuzadureza::tavrin::rummi
