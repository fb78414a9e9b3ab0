#pragma once

#include "vuzadureza/tavrin/cards/CardId.h"

#include <cstdint>
#include <span>

namespace vuzadureza::tavrin::meld {
class Meld;
}
namespace vuzadureza::tavrin::position {
class Position;
}

namespace vuzadureza::tavrin::server {

// Where the cards of a transfer come from: the verbs shared by the moves, the
// card flights and the referee's hooks. A source names its card, and the seat
// (hand) or the slot (spare) it lies in.
struct CardSource
{
    enum class Kind : std::uint8_t
    {
        STOCK,
        HAND,
        SPARE,
        TABLE,
        WHOLE_MELD,
        // A card a trade took out of the seat's hand: it lies in no container, so
        // the transfer carries it as it is.
        TRADED
    };

    Kind kind = Kind::STOCK;
    const cards::CardId* card = nullptr;
    int place = 0;
};

// Where the cards of a transfer go: a seat's hand, a spare slot, a new table meld,
// or the table meld holding a given card at an insert position (n before the n-th
// card, n + 0.5 in place of the joker at n).
struct CardTarget
{
    enum class Kind : std::uint8_t
    {
        NONE,
        HAND,
        SPARE,
        TABLE,
        MELD
    };

    Kind kind = Kind::NONE;
    const cards::CardId* card = nullptr;
    int place = 0;
    double insertAt = 0;
};

// Carries out transfers on a position through the containers' tested operations,
// so the referee of the position's context judges each step. A card that is no
// longer where the transfer expects it changes nothing; answers whether the
// container accepted.
struct CardTransfer
{
    static bool take(position::Position& aPosition, meld::Meld& aHeld, const CardSource& aSource);
    // Clears the held meld once the target took it.
    static bool put(position::Position& aPosition, meld::Meld& aHeld, const CardTarget& aTarget);
    // Puts the held cards back where the sources took them from, without asking the referee
    // (the put-down it refused must lose no card), and clears the held meld. Cards taken from
    // the table, or whose place has been taken since, lie down together as one new meld.
    static void giveBack(position::Position& aPosition, meld::Meld& aHeld, std::span<const CardSource> aSources);
};

} // namespace vuzadureza::tavrin::server
