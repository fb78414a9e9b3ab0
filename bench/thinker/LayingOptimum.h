#pragma once

#include <array>
#include <vector>

namespace tools {

// The most hand cards a seat can lay in one turn while every table card ends in a
// valid meld, found exactly as an integer program over every meld that the cards
// at hand can form (GLPK's branch and cut).
//
// Cards are counted by face: a face index is suit × 13 + value − 1 for the 52
// naturals, JOKER_FACE for the free jokers. A bound table joker never leaves the
// meld it lies in, which must end as a meld of its kind: in a run it stands for
// one face f and counts as a card of its own kind (RUN_JOKER + f) that only runs
// take in f's place; in a set of value v as one (SET_JOKER + v − 1) that only sets
// of that value take. It is freed, and then counts as a free joker, when a natural
// card of a face it may stand for is laid (from the hand only, under that rule).
// Where the program allows more than the rules (a freed joker combined with table
// cards, two bound jokers of one meld freed apart), the answer only grows.
class LayingOptimum
{
public:
    static constexpr int JOKER_FACE = 52;
    static constexpr int SET_JOKER = 53;
    static constexpr int RUN_JOKER = SET_JOKER + 13;
    static constexpr int FACES = RUN_JOKER + 52;
    using Counts = std::array<int, FACES>;

    struct Rules
    {
        // Runs wrap from king to ace and have no length limit; else ace to king.
        bool acesBoth = false;
        // Points the seat's own first melds must reach; 0 when the seat has opened.
        int openingPoints = 0;
        // A bound joker is freed only by a natural card from the hand.
        bool handCardFrees = false;
        // A meld holding a bound joker is never broken up: it only grows, until its
        // jokers are freed.
        bool fixed = false;
    };

    // A table meld holding bound jokers.
    struct BoundMeld
    {
        bool isSet = false;
        // A run: its suit and the value at its first place; a set: its value.
        int suit = 0;
        int start = 1;
        int value = 0;
        // The face of each place: a natural card's own face, or its bound joker's kind
        // (RUN_JOKER + the face it stands for, or SET_JOKER + value − 1).
        std::vector<int> row;
        // The places of the bound jokers, and for each the natural faces that free it.
        std::vector<int> jokers;
        std::vector<std::vector<int>> freeing;
        // Other readings of the same cards (a meld of one natural card and jokers may
        // be a run or a set): kept whole, the meld may grow as any of them.
        std::vector<BoundMeld> readings;
    };

    struct Cards
    {
        // The table cards other than the bound jokers, also those of bound melds.
        Counts table{};
        std::vector<BoundMeld> bound;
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
