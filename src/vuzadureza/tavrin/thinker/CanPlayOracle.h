#pragma once

#include "vuzadureza/tavrin/context/MustPlayOracle.h"

namespace vuzadureza::tavrin::thinker {

// The referee's must-play question answered by the computer opponent's one-step
// search. The application installs one at start-up (MustPlayOracle::setCurrent).
class CanPlayOracle final : public context::MustPlayOracle
{
public:
    bool canPlay(context::Context& aContext, const cards::CardId* aExtraCard) override;
};

} // namespace vuzadureza::tavrin::thinker
