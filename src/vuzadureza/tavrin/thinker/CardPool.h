#pragma once

#include "vuzadureza/tavrin/thinker/CardSource.h"
#include "vuzadureza/tavrin/util/SmallVector.h"

#include <array>

namespace vuzadureza::tavrin::thinker {

// What a path's position offers for building steps: the best source of every
// face (a lower priority number wins; meld-breaking sources keep a second one of
// the same face as alternate), the free jokers, sorted so that the one least
// worth keeping (taken from a table meld) is handed out first, and the focus: the
// sources of the best priority among the loose and hand cards, around which new
// melds and extensions are built.
//
// A lookup of a face without a source hands out the next joker instead, each
// joker at most once between two resets.
class CardPool
{
public:
    static constexpr int VALUES = 14;
    using Focus = util::SmallVector<CardSource, 32>;
    using Jokers = util::SmallVector<CardSource, 4>;

    CardPool() = default;
    // The cells point at their alternates, so a pool stays where it was made.
    CardPool(const CardPool&) = delete;
    CardPool& operator=(const CardPool&) = delete;

    void addLoose(const cards::CardId* aCard, int aDepth) { add(CardSource::loose(aCard, aDepth)); }
    void addHand(const cards::CardId* aCard, int aSeat) { add(CardSource::hand(aCard, aSeat)); }
    // Nothing for an empty slot.
    void addSpare(const cards::CardId* aCard, int aSlot);
    void addTableSpare(const cards::CardId* aCard, const cards::CardId* aMeldId)
    {
        add(CardSource::tableSpare(aCard, aMeldId));
    }
    void addBreaking(const cards::CardId* aCard, const cards::CardId* aMeldId)
    {
        add(CardSource::tableBreak(aCard, aMeldId));
    }
    // Keeps only the loose jokers.
    void dropHandJokers();

    // The joker cursor back to the first joker.
    void reset() { mCursor = 0; }
    // The face's source; else the next joker not yet handed out since the last reset;
    // else nullptr. Value 0 of a suit has no cell, so only a joker can fill it.
    const CardSource* get(int aSuit, int aValue);

    const Focus& focus() const { return mFocus; }
    int focusPriority() const { return mFocusPriority; }
    const Jokers& jokers() const { return mJokers; }
    // The first joker when the focus is empty and that joker is loose or from the hand.
    const CardSource* loneJoker() const;
    bool hasLooseOrHandJoker() const;

private:
    void add(const CardSource& aSource);
    void noteFocus(const CardSource& aSource);
    static std::size_t cell(int aSuit, int aValue)
    {
        return static_cast<std::size_t>(aSuit * VALUES + aValue);
    }

    std::array<CardSource, 4 * VALUES> mCells{};
    std::array<CardSource, 4 * VALUES> mAlternates{};
    Jokers mJokers;
    Focus mFocus;
    int mFocusPriority = 0;
    std::size_t mCursor = 0;
};

} // namespace vuzadureza::tavrin::thinker
