#pragma once

namespace vuzadureza::tavrin::thinker {

// What a strategy reads of a plan: hand sizes before and after, the cards moved,
// the free jokers on the table before and after, the other non-empty hands, and
// whether the seat has laid own cards, moved a joker or kept a face it moved.
struct PlanValues
{
    // With no other non-empty hand.
    static constexpr int NO_OPPONENT = 106;

    int handBefore = 0;
    int handAfter = 0;
    int moved = 0;
    int naturals = 0;
    int freeJokersBefore = 0;
    int freeJokersAfter = 0;
    int minOpponent = NO_OPPONENT;
    double avgOpponent = 0;
    int maxOpponent = 0;
    bool notLaid = false;
    bool jokerMoved = false;
    bool faceKept = false;
};

} // namespace vuzadureza::tavrin::thinker
