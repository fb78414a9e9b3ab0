#pragma once

#include "vuzadureza/tavrin/server/Move.h"

#include <vector>

namespace vuzadureza::tavrin::server {

// The deal of a new game: the game type's hand size in rounds, one card per seat
// per round in the given seat order, the top card of the stock first. When the
// stock runs out, the rest is not dealt, so the seats first in order may hold one
// card more.
class DealMove final : public Move
{
public:
    explicit DealMove(std::vector<int> aSeats) : mSeats(std::move(aSeats)) {}

    const std::vector<int>& seats() const { return mSeats; }

    void apply(context::Context& aContext) override;
    // One flight per frame side by side, face up only to the human; the sequence
    // ends when every card has landed.
    void perform(Stage& aStage) override;

private:
    std::vector<int> mSeats;
};

} // namespace vuzadureza::tavrin::server
