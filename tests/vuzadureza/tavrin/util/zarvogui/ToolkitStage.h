#pragma once

#include "platform/window/HeadlessStage.h"
#include "vuzadureza/tavrin/util/zarvogui/Application.h"
#include "vuzadureza/tavrin/util/zarvogui/ScreenMetrics.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace vuzadureza::tavrin::util::zarvogui
{

// A headless stage on a manual clock with an application root of a given type, driven frame by frame.
template <typename Root = Application> class ToolkitStage
{
  public:
    explicit ToolkitStage(int aWidth = 800, int aHeight = 600, FormFactor aFormFactor = FormFactor::DESKTOP,
                          const std::optional<ScreenTarget>& aTarget = {})
        : mHeadless(aWidth, aHeight), mStartMillis(mHeadless.clock().millis())
    {
        DeviceFacts facts;
        facts.formFactor = aFormFactor;
        facts.osName = "Linux";
        facts.screenWidth = aWidth;
        facts.screenHeight = aHeight;
        facts.dpi = 96;
        mRoot = std::make_shared<Root>(facts, aTarget);
    }

    Root& root() { return *mRoot; }
    const std::shared_ptr<Root>& sharedRoot() const { return mRoot; }
    platform::Stage& stage() { return mHeadless.stage(); }
    platform::HeadlessStage& headless() { return mHeadless; }

    void attach() { mHeadless.stage().addChild(mRoot); }
    // Attaches the root and runs the two frames after which it is started and laid out.
    void startUp()
    {
        attach();
        frames(2);
    }
    // Frames at 60 a second on the stage's manual clock.
    void frames(int aCount = 1)
    {
        for (int i = 0; i < aCount; ++i)
        {
            ++mFrames;
            mHeadless.clock().setMillis(mStartMillis + mPausedMillis + std::llround(mFrames * 1000.0 / 60.0));
            mHeadless.stage().runFrame();
        }
    }
    // Frames of a given length (times the tests can add up exactly).
    void framesOf(std::int64_t aMillis, int aCount = 1)
    {
        for (int i = 0; i < aCount; ++i)
        {
            pause(aMillis);
            mHeadless.stage().runFrame();
        }
    }
    // Time that passes between two frames without a frame (the program in the background, a long stall).
    void pause(std::int64_t aMillis)
    {
        mPausedMillis += aMillis;
        mHeadless.clock().advance(aMillis);
    }
    std::int64_t frameCount() const { return mFrames; }

    // Writes the last frame for people to look at.
    bool snapshot(const std::string& aName)
    {
        const std::filesystem::path folder = std::filesystem::path(RUMMI_TEST_OUTPUT_DIR) / "toolkit";
        std::filesystem::create_directories(folder);
        return mHeadless.writePng(folder / (aName + ".png"));
    }

  private:
    platform::HeadlessStage mHeadless;
    std::int64_t mStartMillis;
    std::int64_t mPausedMillis = 0;
    std::int64_t mFrames = 0;
    std::shared_ptr<Root> mRoot;
};

} // namespace vuzadureza::tavrin::util::zarvogui
