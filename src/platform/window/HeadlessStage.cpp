/*
 * Drives a stage by hand: frames run only when asked for, each at a computed time on a manual
 * clock, and pointer calls go straight into the stage. Pixels and PNG files are read from the
 * stage's current frame.
 */
#include "platform/window/HeadlessStage.h"

#include "platform/picture/PictureCodec.h"

#include <cmath>

namespace platform
{

// The manual clock is installed before the stage is created, so the stage never starts on another
// clock.
HeadlessStage::HeadlessStage(int aWidth, int aHeight, double aFrameRate)
    : mClock(1000), mScopedClock(mClock), mStage(Stage::create(aWidth, aHeight)),
      mStartMillis(mClock.millis())
{
    mStage->setFrameRate(aFrameRate);
}

HeadlessStage::~HeadlessStage() = default;

void HeadlessStage::runFrames(int aCount)
{
    for (int i = 0; i < aCount; ++i)
    {
        ++mFrames;
        // Computed from the total count so that rounding does not add up: at 60 frames a second,
        // frames 1, 2 and 3 fall at 17, 33 and 50 ms.
        mClock.setMillis(mStartMillis +
                         std::llround(static_cast<double>(mFrames) * 1000.0 / mStage->frameRate()));
        mStage->runFrame();
    }
}

void HeadlessStage::moveTo(Point aPoint, unsigned aModifiers)
{
    mStage->injectPointerMove(aPoint, aModifiers);
}

void HeadlessStage::press(Point aPoint, PointerButton aButton, unsigned aModifiers)
{
    mStage->injectPointerDown(aPoint, aButton, aModifiers);
}

void HeadlessStage::release(Point aPoint, PointerButton aButton, unsigned aModifiers)
{
    mStage->injectPointerUp(aPoint, aButton, aModifiers);
}

void HeadlessStage::click(Point aPoint, unsigned aModifiers)
{
    moveTo(aPoint, aModifiers);
    press(aPoint, PointerButton::PRIMARY, aModifiers);
    release(aPoint, PointerButton::PRIMARY, aModifiers);
}

std::uint32_t HeadlessStage::pixel(int aX, int aY) const
{
    return mStage->frame().pixel(aX, aY);
}

bool HeadlessStage::writePng(const std::filesystem::path& aPath) const
{
    return PictureCodec::writePng(mStage->frame(), aPath);
}

} // namespace platform
