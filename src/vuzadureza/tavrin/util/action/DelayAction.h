#pragma once

#include "vuzadureza/tavrin/util/action/Action.h"

namespace vuzadureza::tavrin::util::action {

// Waits the given seconds of frame time. It finishes at the first update after which the remaining time is
// 0 or less, so a delay of 0 lasts one frame: a deal lets one card leave per frame with it.
class DelayAction : public Action
{
public:
    explicit DelayAction(double aTime);

    double remaining() const { return mRemaining; }

    void update(double aElapsed) override;

private:
    double mRemaining;
};

} // namespace vuzadureza::tavrin::util::action
