#pragma once

#include "platform/display/Shape.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerHandle.h"

#include <cstdint>
#include <functional>

namespace vuzadureza::tavrin::util::zarvogui {
class Scheduler;
}

namespace vuzadureza::tavrin::theme {

// The glow over the panel of the seat in turn: a 10 × 10 square of one colour that
// its user stretches over the panel. While shown it pulses on the game view's
// frames, its alpha running from 0 up to 0.5 and back every 2 seconds, starting
// from 0 each time it is shown. It has a frame listener only while shown, and
// keeps its alpha while it is not on the stage.
class TurnHighlight : public platform::Shape
{
public:
    static constexpr double SIDE = 10;

    // aScheduler gives the scheduler to pulse on when it is shown.
    TurnHighlight(std::uint32_t aColour, std::function<util::zarvogui::Scheduler&()> aScheduler);

    std::uint32_t colour() const { return mColour; }
    double phase() const { return mPhase; }
    bool pulsing() const { return mPulse.isQueued(util::zarvogui::SchedulerQueue::FRAME_LISTENERS); }

    // Visible, alpha 0 and phase 0, pulsing from the next frame.
    void show();
    // Hidden and no longer pulsing.
    void hide();
    void setShown(bool aShown) { aShown ? show() : hide(); }

private:
    void pulse(double aElapsed);

    std::uint32_t mColour;
    std::function<util::zarvogui::Scheduler&()> mScheduler;
    double mPhase = 0;
    util::zarvogui::SchedulerFrameListener mPulse;
};

} // namespace vuzadureza::tavrin::theme
