#pragma once

#include "vuzadureza/tavrin/rummi/HintView.h"
#include "vuzadureza/tavrin/rummi/PointerInput.h"

namespace vuzadureza::tavrin::rummi {

// The pointer input of a run without the game scene (tests): nothing is ever pressed or dragged.
class StandInPointerInput final : public PointerInput
{
public:
    void reset() override {}
};

// The hint view of a run without the game scene (tests): a hint shows nothing.
class StandInHintView final : public HintView
{
public:
    void start(cards::CardSpan /*aCards*/) override {}
    void stop() override {}
};

} // namespace vuzadureza::tavrin::rummi
