#pragma once

#include "vuzadureza/tavrin/cards/CardId.h"

namespace vuzadureza::tavrin::thinker {

// A place on a table meld where cards may be added: the meld's first card, the
// insert index (n puts cards before the card at n, n + 0.5 replaces the joker at
// n) and how many cards may follow one another from there (1 for an insert or a
// joker swap).
struct Anchor
{
    const cards::CardId* meldId = nullptr;
    double index = 0;
    int number = 1;

    friend bool operator==(const Anchor&, const Anchor&) = default;
};

} // namespace vuzadureza::tavrin::thinker
