#pragma once

#include "platform/display/EventDispatcher.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerHandle.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <cstdint>

namespace vuzadureza::tavrin::util::zarvogui
{

// A spinner of twelve spokes, shown by the game view while a computer opponent thinks. The bright spoke
// moves one place per twelfth of a second, clockwise, with the two behind it fading (opacities 1, 0.75,
// 0.5, the rest 0.33). It animates only while it is on the display and visible, on the scheduler that its
// lookup gives when the animation starts, and it stops the animation on that same scheduler.
class BusyIndicator : public Widget
{
  public:
    // The default spoke colour.
    static std::uint32_t sColor;

    BusyIndicator();
    ~BusyIndicator() override;

    std::uint32_t color() const { return mColor; }
    // Takes effect at the next redraw.
    void setColor(std::uint32_t aColor) { mColor = aColor; }
    // The preferred size (two units square by default); invalidates.
    void setSize(double aWidth, double aHeight);
    // Showing and hiding start and stop the animation. Call it on the indicator itself, not through a
    // pointer to a display node: the display tree tells no one of visibility changes.
    void setVisible(bool aVisible);
    // The animation's frame listener is registered.
    bool animating() const { return mStep.isQueued(SchedulerQueue::FRAME_LISTENERS); }

    void measure() override;
    void layout(double aWidth, double aHeight) override;

  private:
    void start();
    void stop();
    void step(double aElapsed);

    std::uint32_t mColor;
    double mWidth;
    double mHeight;
    double mPhase = 0;
    SchedulerFrameListener mStep;
    platform::ScopedListener mAddedListener;
    platform::ScopedListener mRemovedListener;
};

} // namespace vuzadureza::tavrin::util::zarvogui
