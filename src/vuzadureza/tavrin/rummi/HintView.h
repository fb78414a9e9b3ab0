#pragma once

#include "vuzadureza/tavrin/cards/CardId.h"

namespace vuzadureza::tavrin::rummi {

// Where a hint is shown: the cards of the best plan glow, or the stock when
// the advice is to draw. The hint display implements it.
class HintView
{
public:
    virtual ~HintView() = default;

    // An empty list lights up the stock.
    virtual void start(cards::CardSpan aCards) = 0;
    virtual void stop() = 0;
};

} // namespace vuzadureza::tavrin::rummi
