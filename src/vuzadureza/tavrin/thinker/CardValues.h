#pragma once

namespace vuzadureza::tavrin::thinker {

// What a strategy reads of one face in the hand when it picks a card to park.
struct CardValues
{
    bool duplicate = false;
    bool availableElsewhere = false;
    bool joker = false;
    bool replacesJoker = false;
    bool fits = false;
    bool nearlyFits = false;
    bool hasPartner = false;

    void clear() { *this = CardValues{}; }
};

} // namespace vuzadureza::tavrin::thinker
