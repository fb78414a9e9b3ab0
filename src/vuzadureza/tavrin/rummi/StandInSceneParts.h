#pragma once

#include "vuzadureza/tavrin/rummi/HintView.h"
#include "vuzadureza/tavrin/rummi/PointerInput.h"

namespace vuzadureza::tavrin::rummi {

// Until the drag controller exists: nothing is ever pressed or dragged.
class StandInPointerInput final : public PointerInput
{
public:
    void reset() override {}
};

// Until the hint display exists: a hint shows nothing.
class StandInHintView final : public HintView
{
public:
    void start(cards::CardSpan /*aCards*/) override {}
    void stop() override {}
};

} // namespace vuzadureza::tavrin::rummi
