/*
 * Fades a coloured square in and out while it is shown: show resets the fade and registers the
 * frame listener, each frame then advances it through pulse, and hide removes the listener.
 */
#include "vuzadureza/tavrin/theme/TurnHighlight.h"

#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"

#include <cmath>
#include <numbers>

namespace vuzadureza::tavrin::theme {

TurnHighlight::TurnHighlight(std::uint32_t aColour, std::function<util::zarvogui::Scheduler&()> aScheduler)
    : mColour(aColour), mScheduler(std::move(aScheduler)), mPulse([this](double aElapsed) { pulse(aElapsed); })
{
    graphics().beginFill(aColour);
    graphics().drawRect(0, 0, SIDE, SIDE);
    graphics().endFill();
    setMouseEnabled(false);
}

void TurnHighlight::show()
{
    setVisible(true);
    setAlpha(0);
    mPhase = 0;
    if (mScheduler)
    {
        mScheduler().addFrameListener(mPulse);
    }
}

void TurnHighlight::hide()
{
    setVisible(false);
    mPulse.remove();
}

void TurnHighlight::pulse(double aElapsed)
{
    if (stage() == nullptr)
    {
        return;
    }
    // Half a turn per second: after 0.5 s alpha is 0.25, after 1 s 0.5, after 2 s 0 again.
    mPhase += std::numbers::pi * aElapsed;
    setAlpha(0.25 - 0.25 * std::cos(mPhase));
}

} // namespace vuzadureza::tavrin::theme
