/*
 * Checks how display facts and an optional target size become a layout unit, a notch margin, scale
 * factors and a notch flag. A small builder fills in the facts, and a table runs them through the
 * computation without a target. The remaining tests pass a target and look at which results then
 * come from it and which still come from the real display. Nothing is shared between tests, so
 * they can run in any order.
 */
#include "vuzadureza/tavrin/util/zarvogui/ScreenMetrics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

struct UnitCase
{
    FormFactor formFactor;
    std::string osName;
    double width;
    double height;
    double unit;
    // In the phone rows this is 4% of the long side, for example 0.04 * 1920 = 76.8; desktop rows
    // expect 0.
    double notchMargin;
    bool notchScreen;
};

DeviceFacts device(FormFactor aFormFactor, std::string aOsName, double aWidth, double aHeight,
                   double aDpi = 160)
{
    DeviceFacts facts;
    facts.formFactor = aFormFactor;
    facts.osName = std::move(aOsName);
    facts.screenWidth = aWidth;
    facts.screenHeight = aHeight;
    facts.dpi = aDpi;
    return facts;
}

} // namespace

TEST(ScreenMetricsTest, UnitAndNotch)
{
    constexpr FormFactor PHONE = FormFactor::MOBILE;
    constexpr FormFactor DESK = FormFactor::DESKTOP;
    // The phone units fit the smaller of short side / 28 and long side / 50, rounded down:
    // 1536x2048 gives min(54.86, 40.96), so 40. The desktop units fit short side / 67: 1440 / 67 =
    // 21.49, so 21.
    const std::vector<UnitCase> cases = {
        {PHONE, "Android", 1080, 1920, 38, 76.8, false}, // min(38.57, 38.4)
        {PHONE, "Android", 720, 1280, 25, 51.2, false},
        {PHONE, "Android", 1536, 2048, 40, 81.92, false},
        {PHONE, "Android", 1920, 1080, 38, 76.8, false}, // turned: the same
        {PHONE, "iOS", 828, 1792, 29, 71.68, true},      // a long side of exactly 1792
        {PHONE, "iOS", 1080, 2400, 38, 96, false},       // 2400 is not above 2400
        {PHONE, "IOS", 1170, 2532, 41, 101.28, true},    // the letter's case does not matter
        {PHONE, "Android", 1170, 2532, 41, 101.28, false},
        {DESK, "Linux", 1920, 1080, 16, 0, false},
        {DESK, "Linux", 2560, 1440, 21, 0, false},
        {DESK, "iOS", 828, 1792, 12, 0, false}, // no notch on a desktop
    };
    for (const UnitCase& c : cases)
    {
        const ScreenMetrics metrics =
            ScreenMetrics::compute(device(c.formFactor, c.osName, c.width, c.height));
        // Units are whole numbers and compare exactly; a margin such as 76.8 has no exact binary
        // form and needs a tolerance.
        EXPECT_EQ(metrics.unit, c.unit) << c.width << "x" << c.height;
        EXPECT_NEAR(metrics.notchMargin, c.notchMargin, 1e-9) << c.width << "x" << c.height;
        EXPECT_EQ(metrics.notchScreen, c.notchScreen) << c.osName << " " << c.height;
        EXPECT_EQ(metrics.shortSide, std::min(c.width, c.height));
    }
}

TEST(ScreenMetricsTest, DesktopTargetSetsSizeScaleAndUnitFromItsDensity)
{
    const DeviceFacts desktop = device(FormFactor::DESKTOP, "Linux", 1920, 1080, 96);
    const ScreenMetrics kept = ScreenMetrics::compute(desktop, ScreenTarget{540, 960, 160});
    EXPECT_EQ(kept.unit, 13); // floor(880 / 67)
    EXPECT_EQ(kept.width, 540);
    EXPECT_EQ(kept.height, 960);
    EXPECT_EQ(kept.shortSide, 540);
    EXPECT_EQ(kept.screenDPI, 160);
    EXPECT_EQ(kept.scaleX, 1.125); // the smaller of 3.56 and 1.125
    EXPECT_EQ(kept.scaleY, 1.125);

    // Stretching scales each axis on its own: 1920 / 960 = 2 across and 1080 / 540 = 2 down, while
    // a target height of 1080 leaves the vertical scale at 1.
    const ScreenMetrics stretched =
        ScreenMetrics::compute(desktop, ScreenTarget{960, 540, 160, ScreenTarget::Fit::STRETCH});
    EXPECT_EQ(stretched.scaleX, 2);
    EXPECT_EQ(stretched.scaleY, 2);
    const ScreenMetrics wide =
        ScreenMetrics::compute(desktop, ScreenTarget{960, 1080, 160, ScreenTarget::Fit::STRETCH});
    EXPECT_EQ(wide.scaleX, 2);
    EXPECT_EQ(wide.scaleY, 1);
}

TEST(ScreenMetricsTest, PhoneTargetKeepsTheRealDisplaysNotchMargin)
{
    const ScreenMetrics metrics = ScreenMetrics::compute(device(FormFactor::MOBILE, "Android", 1080, 1920),
                                                         ScreenTarget{720, 1280, 320});
    EXPECT_EQ(metrics.unit, 25);
    // 4% of the real 1920; the target's own 1280 would give 51.2.
    EXPECT_NEAR(metrics.notchMargin, 76.8, 1e-9);
}

} // namespace vuzadureza::tavrin::util::zarvogui
