#pragma once

#include "vuzadureza/tavrin/cards/CardId.h"

namespace vuzadureza::tavrin::thinker {

// What a hint needs of the screen: the hint display (the cards of the best plan
// glow, or the stock when the advice is to draw), the live game's input, blocked
// while the hint is worked out, and the game view's busy indicator.
class HintScreen
{
public:
    virtual ~HintScreen() = default;

    // Lights up the cards; an empty list lights up the stock.
    virtual void startHint(cards::CardSpan aCards) = 0;
    virtual void stopHint() = 0;
    virtual void setInputBlocked(bool aBlocked) = 0;
    // Shows or hides the busy indicator.
    virtual void setThinking(bool aThinking) = 0;

    // A screen that shows nothing (headless runs).
    static HintScreen& none();
};

} // namespace vuzadureza::tavrin::thinker
