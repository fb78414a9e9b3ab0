#pragma once

#include <array>
#include <vector>

namespace tools {

// The most hand cards a seat can lay in one turn while every table card ends in a
// valid meld, found exactly as an integer program over every meld that the cards
// at hand can form (GLPK's branch and cut).
//
// Cards are counted by face: a face index is suit × 13 + value − 1 for the 52
// naturals, JOKER_FACE for the jokers. A bound table joker stands for one of the
// faces it may stand for until a natural card of such a face is laid in its place;
// what the program allows beyond the rules (a joker rule that forbids breaking a
// meld with a bound joker, or combining a freed joker with table cards) only makes
// the answer larger, never smaller than what the rules let a seat lay.
class LayingOptimum
{
public:
    static constexpr int FACES = 53;
    static constexpr int JOKER_FACE = 52;
    using Counts = std::array<int, FACES>;

    struct Rules
    {
        // Runs wrap from king to ace and have no length limit; else ace to king.
        bool acesBoth = false;
        // Points the seat's own first melds must reach; 0 when the seat has opened.
        int openingPoints = 0;
        // A bound joker is freed only by a natural card from the hand.
        bool handCardFrees = false;
    };

    // A table joker that is bound: the faces it may stand for.
    using BoundJoker = std::vector<int>;

    struct Cards
    {
        // The free table cards; bound jokers are listed apart.
        Counts table{};
        std::vector<BoundJoker> bound;
        // The hand the count is taken over.
        Counts hand{};
        // Other cards the seat held during the turn (drawn, traded in): they may be
        // laid, but are not counted.
        Counts extra{};
    };

    static int faceIndex(int aSuit, int aValue) { return aSuit * 13 + aValue - 1; }

    // The optimum; -1 when the solver fails.
    static int solve(const Rules& aRules, const Cards& aCards);
};

} // namespace tools
