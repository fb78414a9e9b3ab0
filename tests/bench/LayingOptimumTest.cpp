/*
 * Checks LayingOptimum::solve against small positions, each with the number of hand cards that can
 * be laid. counts() turns card lists into tallies by face, and boundRun() builds a meld whose
 * jokers are tied to places. The test joins them into one Cards value per case and solves it under
 * that case's rules.
 */
#include "thinker/LayingOptimum.h"

#include "vuzadureza/tavrin/context/TurnFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tools {
namespace {

using vuzadureza::tavrin::context::testing::parseCards;

// Cards by face from card lists in the tests' notation, melds separated by |.
LayingOptimum::Counts counts(std::string aCards)
{
    // The tallies keep no grouping, so the bars serve only the reader and become spaces before
    // parsing.
    std::replace(aCards.begin(), aCards.end(), '|', ' ');
    LayingOptimum::Counts result{};
    for (const auto* card : parseCards(aCards))
    {
        // Jokers share one slot whatever their code; equal faces add up in theirs.
        ++result[static_cast<std::size_t>(card->isJoker() ? LayingOptimum::JOKER_FACE
                                                          : LayingOptimum::faceIndex(card->suit(), card->value()))];
    }
    return result;
}

// A run of suit B from B(aStart) whose jokers, at the places given, stand for the
// faces of their places.
LayingOptimum::BoundMeld boundRun(int aStart, int aLength, const std::vector<int>& aJokers)
{
    // For example, boundRun(4, 3, {1}) gives the row B4, joker for B5, B6, with jokers {1} and the
    // face of B5 as the only one that frees it.
    LayingOptimum::BoundMeld meld;
    meld.suit = 1;
    meld.start = aStart;
    for (int i = 0; i < aLength; ++i)
    {
        const int face = LayingOptimum::faceIndex(1, aStart + i);
        const bool joker = std::find(aJokers.begin(), aJokers.end(), i) != aJokers.end();
        meld.row.push_back(joker ? LayingOptimum::RUN_JOKER + face : face);
        if (joker)
        {
            // jokers and freeing grow together, so entries at the same index belong to the same
            // joker.
            meld.jokers.push_back(i);
            meld.freeing.push_back({face});
        }
    }
    return meld;
}

TEST(LayingOptimumTest, TheMostHandCardsThatLeaveEveryTableCardInAValidMeld)
{
    struct Case
    {
        const char* name;
        const char* hand;
        // The table's free cards; the natural cards of a bound run of suit B from B4,
        // of this length with jokers standing for B5 (and B6 with a second), are among them.
        const char* table;
        // Cards that may complete melds without being counted: A1 A2 in hand with A3 here gives 2,
        // not 3.
        const char* extra;
        int boundRun;
        // Read only when boundRun is above 0; 1 ties the joker at place 1, any other value ties
        // those at places 1 and 2.
        int jokers;
        LayingOptimum::Rules rules;
        int optimum;
    };
    LayingOptimum::Rules open;
    LayingOptimum::Rules wrap;
    wrap.acesBoth = true;
    LayingOptimum::Rules opening;
    opening.openingPoints = 30;
    LayingOptimum::Rules handFrees;
    handFrees.handCardFrees = true;
    LayingOptimum::Rules fixed;
    fixed.fixed = true;
    // In "a table run taken apart", C6 leaves its run to join A6 B6, and C3 from the hand
    // completes C3 C4 C5, so all three hand cards go. In "a natural card frees a bound joker", B5
    // takes the joker's place and the joker completes A9 C9, again 3.
    const Case cases[] = {
        {"nothing fits", "A1 C5 D9", "", "", 0, 1, open, 0},
        {"a run and a set", "A1 A2 A3 B7 C7 D7 D9", "", "", 0, 1, open, 6},
        {"a table run taken apart", "A6 B6 C3", "C4 C5 C6 | A3 B3 C3+ D3", "", 0, 1, open, 3},
        {"a free joker stands in", "A1 A3 J0", "", "", 0, 1, open, 3},
        {"no run past the king", "A12 A13 A1", "", "", 0, 1, open, 0},
        {"runs wrap with aces both", "A12 A13 A1", "", "", 0, 1, wrap, 3},
        {"a drawn card helps but does not count", "A1 A2", "", "A3", 0, 1, open, 2},
        {"an opening below the minimum", "A1 A2 A3 B4 C4 D4", "A5 A6 A7", "", 0, 1, opening, 0},
        {"an opening reached, then the table is free", "A11 A12 A13 B4", "B5 B6 B7", "", 0, 1, opening, 4},
        {"a bound joker stays in its run", "D9", "B4 B6", "", 3, 1, open, 0},
        {"a natural card frees a bound joker", "B5 A9 C9", "B4 B6", "", 3, 1, open, 3},
        {"freed only by a hand card", "A9 C9", "B4 B6 | B5+ B6+ B7+ B8+", "", 3, 1, handFrees, 0},
        {"freed by a table card", "A9 C9", "B4 B6 | B5+ B6+ B7+ B8+", "", 3, 1, open, 2},
        {"a meld with a bound joker grows", "B8 B9", "B4 B6 B7", "", 4, 1, fixed, 2},
        {"its end card may go", "A7 C7", "B4 B6 B7", "", 4, 1, open, 2},
        {"unless the meld may not be broken", "A7 C7", "B4 B6 B7", "", 4, 1, fixed, 0},
        {"one of two bound jokers freed, the meld kept", "B5 A9 C9", "B4 B7", "", 4, 2, fixed, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LayingOptimum::Cards cards;
        cards.hand = counts(c.hand);
        cards.table = counts(c.table);
        cards.extra = counts(c.extra);
        if (c.boundRun > 0)
        {
            cards.bound.push_back(boundRun(4, c.boundRun, c.jokers == 1 ? std::vector<int>{1} : std::vector<int>{1, 2}));
        }
        EXPECT_EQ(LayingOptimum::solve(c.rules, cards), c.optimum);
    }
}

} // namespace
} // namespace tools
