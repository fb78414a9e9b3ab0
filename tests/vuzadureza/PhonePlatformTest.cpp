/*
 * Checks the phone adaptor: its delayed switch to full screen, its fixed answers, and its
 * installation as the current Platform. Time comes from a manual clock, and the delay takes effect
 * only when the stage's timers are polled.
 */
#include "vuzadureza/PhonePlatform.h"

#include "platform/display/Stage.h"
#include "vuzadureza/tavrin/rummi/RemoteConfig.h"
#include "vuzadureza/tavrin/util/Clock.h"

#include <gtest/gtest.h>

namespace vuzadureza
{

namespace
{

using platform::DisplayState;

TEST(PhonePlatformTest, GoesFullScreen500MillisecondsAfterStart)
{
    tavrin::util::ManualClock clock(1000);
    tavrin::util::ScopedClock scoped(clock);
    platform::Stage stage(400, 300);
    PhonePlatform phone(stage);
    phone.onStart();
    // Started at 1000, the clock now reads 1499, one millisecond short; the next advance reaches
    // 1500, exactly 500 after the start.
    clock.advance(499);
    stage.timers().poll();
    EXPECT_EQ(stage.displayState(), DisplayState::NORMAL);
    clock.advance(1);
    stage.timers().poll();
    EXPECT_EQ(stage.displayState(), DisplayState::FULL_SCREEN);
}

TEST(PhonePlatformTest, IsAPhoneWithItsRecordAndNoPages)
{
    platform::Stage stage(400, 300);
    const PhonePlatform phone(stage);
    EXPECT_TRUE(phone.isMobile());
    EXPECT_FALSE(phone.isDesktop());
    EXPECT_EQ(phone.configId(), std::string(tavrin::rummi::RemoteConfig::PHONE_ID));
    EXPECT_FALSE(phone.rateUrl());
    EXPECT_FALSE(phone.downloadUrl());
}

TEST(PhonePlatformTest, CreateInstallsIt)
{
    platform::Stage stage(400, 300);
    // Clears the current adaptor, so the one found below can only come from create; the earlier
    // one is put back at the end.
    auto previous = Platform::install(nullptr);
    PhonePlatform::create(stage);
    ASSERT_NE(dynamic_cast<PhonePlatform*>(Platform::platform()), nullptr);
    Platform::install(std::move(previous));
}

} // namespace

} // namespace vuzadureza
