#pragma once

#include "vuzadureza/tavrin/position/Hand.h"
#include "vuzadureza/tavrin/position/SpareSlot.h"
#include "vuzadureza/tavrin/position/Stock.h"
#include "vuzadureza/tavrin/position/Tabletop.h"
#include "vuzadureza/tavrin/util/Entity.h"

#include <array>
#include <memory>

namespace vuzadureza::tavrin::context {
class Context;
}

namespace vuzadureza::tavrin::position {

// The whole state of one game: the stock, the two spare slots, the four hands, the
// melds on the table and the final-round seat. Every context owns one; undo
// steps, moves applied on the mover's side and every trial of the computer
// opponent work on their own copy, so a copy is made of values: the stock and the
// hands keep their cards inside the object, the table melds are copied with their
// kinds, and the pooled cards are shared.
class Position
{
public:
    static constexpr int SEATS = 4;
    static constexpr int SPARES = 2;
    // No final-round seat.
    static constexpr int NO_SEAT = -1;

    // The keys of the saved form.
    static constexpr std::string_view STOCK_KEY = "stock";
    static constexpr std::string_view SPARES_KEY = "spares";
    static constexpr std::string_view HANDS_KEY = "hands";
    static constexpr std::string_view MELDS_KEY = "melds";
    static constexpr std::string_view FINAL_ROUND_KEY = "final";

    // An empty position bound to the context: empty stock, spare slots and table,
    // four empty hands, no final-round seat.
    explicit Position(context::Context& aContext);
    // A complete copy of the other position bound to the context.
    Position(context::Context& aContext, const Position& aOther);

    Position(const Position&) = delete;
    Position& operator=(const Position&) = delete;

    // A new game: every card of two decks (with a joker per deck when the game type
    // has jokers) shuffled into the stock, the last card of the shuffle on top.
    static std::unique_ptr<Position> initial(context::Context& aContext);

    context::Context& context() const { return mContext; }

    Hand& hand(int aSeat) { return mHands[static_cast<std::size_t>(aSeat)]; }
    const Hand& hand(int aSeat) const { return mHands[static_cast<std::size_t>(aSeat)]; }
    SpareSlot& spare(int aIndex) { return mSpares[static_cast<std::size_t>(aIndex)]; }
    const SpareSlot& spare(int aIndex) const { return mSpares[static_cast<std::size_t>(aIndex)]; }
    Stock& stock() { return mStock; }
    const Stock& stock() const { return mStock; }
    Tabletop& tabletop() { return mTabletop; }
    const Tabletop& tabletop() const { return mTabletop; }

    // The seat at whose next turn the game ends, or NO_SEAT.
    int finalRoundSeat() const { return mFinalRoundSeat; }
    // Takes a negative value (a reset) always, a seat only while none is set.
    void setFinalRoundSeat(int aSeat);

    // Adds the cards to the seat's hand without a test.
    void addCards(int aSeat, cards::CardSpan aCards);

    // The same table (see Tabletop::sameAs), the same stock in the same order, the
    // same hand cards in the same insertion order and the same spare cards. The
    // final-round seat, the opened flags and the skips take no part.
    bool sameAs(const Position& aOther) const;

    // The saved form.
    util::Entity serialize() const;
    // A new position bound to the context, read from the saved form. A missing
    // final-round seat reads as none. Throws ReadError for fewer than four hands, a
    // hand that is not text, a code that names no card, a card that lies in two
    // places, a table row that no meld kind accepts and a final-round seat outside
    // -1 to 3.
    static std::unique_ptr<Position> deserialize(context::Context& aContext, const util::Entity& aEntity);
    // The penalty points of seat 0's hand in a saved form, read without a context.
    // Throws ReadError when the hand cannot be read.
    static int savedPoints(const util::Entity& aEntity);

private:
    context::Context& mContext;
    Stock mStock;
    std::array<SpareSlot, SPARES> mSpares;
    std::array<Hand, SEATS> mHands;
    Tabletop mTabletop;
    int mFinalRoundSeat = NO_SEAT;
};

} // namespace vuzadureza::tavrin::position
