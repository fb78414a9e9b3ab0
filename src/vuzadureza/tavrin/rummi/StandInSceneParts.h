#pragma once

#include "vuzadureza/tavrin/rummi/HintView.h"
#include "vuzadureza/tavrin/rummi/PointerInput.h"
#include "vuzadureza/tavrin/rummi/TipQueue.h"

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

// Until the first-run tips exist: no tip is queued.
class StandInTips final : public TipQueue
{
public:
    void queueGameTips() override {}
    void queueSpareTip() override {}
    void queueHandTip(int /*aSeat*/) override {}
    void showScrollTips() override {}
};

} // namespace vuzadureza::tavrin::rummi
