#pragma once

#include "vuzadureza/Platform.h"

namespace platform
{
class Stage;
}

namespace vuzadureza
{

// The phone adaptor, kept for tests and other ports: mobile, no rating or
// download page, and the stage switched to full screen 500 ms after start.
class PhonePlatform : public Platform
{
  public:
    static constexpr std::int64_t FULL_SCREEN_DELAY_MILLIS = 500;

    explicit PhonePlatform(platform::Stage& aStage) : mStage(aStage) {}

    // Makes a phone adaptor for the stage and installs it.
    static void create(platform::Stage& aStage);

    void onStart() override;
    std::optional<std::string> configId() const override;

  private:
    platform::Stage& mStage;
};

} // namespace vuzadureza
