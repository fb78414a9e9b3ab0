#include "vuzadureza/PhonePlatform.h"

#include "platform/display/Stage.h"
#include "vuzadureza/tavrin/rummi/RemoteConfig.h"

namespace vuzadureza
{

void PhonePlatform::create(platform::Stage& aStage)
{
    install(std::make_unique<PhonePlatform>(aStage));
}

void PhonePlatform::onStart()
{
    // The stage's timers die with the stage, so the reference cannot outlive it.
    platform::Stage& stage = mStage;
    stage.timers().start(FULL_SCREEN_DELAY_MILLIS,
                         [&stage] { stage.setDisplayState(platform::DisplayState::FULL_SCREEN); });
}

std::optional<std::string> PhonePlatform::configId() const
{
    return std::string(tavrin::rummi::RemoteConfig::PHONE_ID);
}

} // namespace vuzadureza
