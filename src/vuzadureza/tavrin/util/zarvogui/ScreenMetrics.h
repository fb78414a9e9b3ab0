#pragma once

#include <optional>
#include <string>

namespace vuzadureza::tavrin::util::zarvogui
{

// Whether the toolkit follows the rules of a phone or tablet (touch, back key, notch) or of a desktop
// (Escape key, pointer). The game runs on the desktop; the phone rules stay for tests and other ports.
enum class FormFactor
{
    DESKTOP,
    MOBILE
};

// An emulated screen for a desktop window: the root is laid out at the target's size and scaled onto the
// display, and the unit follows the target's density.
struct ScreenTarget
{
    enum class Fit
    {
        // Both axes scaled by the smaller ratio.
        KEEP_ASPECT,
        // Each axis scaled on its own to fill the display.
        STRETCH
    };

    double width = 0;
    double height = 0;
    double dpi = 0;
    Fit fit = Fit::KEEP_ASPECT;
};

// What the root learns of the device at construction.
struct DeviceFacts
{
    FormFactor formFactor = FormFactor::DESKTOP;
    std::string osName;
    // The display's full-screen size in pixels, and its density.
    double screenWidth = 0;
    double screenHeight = 0;
    double dpi = 96;

    // The facts of the running system's first screen (a full-HD screen while no display is open).
    static DeviceFacts current(FormFactor aFormFactor = FormFactor::DESKTOP);
};

// The unit size and the screen facts the application root works out from the device: every size of the
// toolkit is a multiple of the unit.
//   phone:   unit = floor(min(short side / 28, long side / 50)); the notch margin is 4 % of the display's
//            long side; a notch screen is an "i..." system with a long side of 1792 or above 2400;
//   desktop: unit = floor(short side / 67), or floor(5.5 × target dpi / 67) with a screen target.
struct ScreenMetrics
{
    double unit = 0;
    double shortSide = 0;
    double screenDPI = 0;
    bool notchScreen = false;
    double notchMargin = 0;
    // The size the root measures itself at, and its scale onto the display (1 without a target).
    double width = 0;
    double height = 0;
    double scaleX = 1;
    double scaleY = 1;

    static ScreenMetrics compute(const DeviceFacts& aDevice, const std::optional<ScreenTarget>& aTarget = {});
};

} // namespace vuzadureza::tavrin::util::zarvogui
