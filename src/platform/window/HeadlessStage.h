#pragma once

#include "platform/display/Stage.h"
#include "vuzadureza/tavrin/util/Clock.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace platform
{

// A stage without a window, for tests and benchmarks: the same tree, events and renderer, on a
// manual clock that is installed as the current clock while the headless stage lives. Each
// frame moves the clock on by one frame of the stage's frame rate.
class HeadlessStage
{
  public:
    explicit HeadlessStage(int aWidth = 800, int aHeight = 600, double aFrameRate = 60);
    ~HeadlessStage();
    HeadlessStage(const HeadlessStage&) = delete;
    HeadlessStage& operator=(const HeadlessStage&) = delete;

    Stage& stage() { return *mStage; }
    const std::shared_ptr<Stage>& sharedStage() const { return mStage; }
    vuzadureza::tavrin::util::ManualClock& clock() { return mClock; }

    // Runs frames, moving the clock on before each.
    void runFrames(int aCount = 1);

    // Pointer input at a stage point.
    void moveTo(Point aPoint, unsigned aModifiers = NO_MODIFIER);
    void press(Point aPoint, PointerButton aButton = PointerButton::PRIMARY,
               unsigned aModifiers = NO_MODIFIER);
    void release(Point aPoint, PointerButton aButton = PointerButton::PRIMARY,
                 unsigned aModifiers = NO_MODIFIER);
    void click(Point aPoint, unsigned aModifiers = NO_MODIFIER);

    // The last rendered frame: one pixel (0xAARRGGBB) and a PNG file of it.
    std::uint32_t pixel(int aX, int aY) const;
    bool writePng(const std::filesystem::path& aPath) const;

  private:
    vuzadureza::tavrin::util::ManualClock mClock;
    vuzadureza::tavrin::util::ScopedClock mScopedClock;
    std::shared_ptr<Stage> mStage;
    std::int64_t mStartMillis;
    std::int64_t mFrames = 0;
};

} // namespace platform
