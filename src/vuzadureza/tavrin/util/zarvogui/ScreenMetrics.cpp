/*
 * Works out the unit and screen sizes of the toolkit in two steps. DeviceFacts::current() reads
 * the running system into plain data, and ScreenMetrics::compute() derives its result from that
 * data and an optional target alone, so equal input gives equal metrics and a made-up device can
 * be passed in.
 */
#include "vuzadureza/tavrin/util/zarvogui/ScreenMetrics.h"

#include "platform/system/SystemInfo.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace vuzadureza::tavrin::util::zarvogui
{

DeviceFacts DeviceFacts::current(FormFactor aFormFactor)
{
    DeviceFacts facts;
    facts.formFactor = aFormFactor;
    facts.osName = platform::SystemInfo::osName();
    const std::optional<platform::ScreenInfo> screen = platform::SystemInfo::screen();
    const platform::ScreenInfo info = screen.value_or(platform::ScreenInfo{1920, 1080, 96.0});
    facts.screenWidth = info.width;
    facts.screenHeight = info.height;
    facts.dpi = info.dpi;
    return facts;
}

ScreenMetrics ScreenMetrics::compute(const DeviceFacts& aDevice, const std::optional<ScreenTarget>& aTarget)
{
    ScreenMetrics metrics;
    double width = aDevice.screenWidth;
    double height = aDevice.screenHeight;
    double dpi = aDevice.dpi;
    // A target without an area cannot be scaled onto the display and counts as none.
    const bool target = aTarget && aTarget->width > 0 && aTarget->height > 0;
    if (target)
    {
        const double ratioX = width / aTarget->width;
        const double ratioY = height / aTarget->height;
        if (aTarget->fit == ScreenTarget::Fit::STRETCH)
        {
            metrics.scaleX = ratioX;
            metrics.scaleY = ratioY;
        }
        else
        {
            // A 1920 × 1080 display with a 960 × 640 target gives the ratios 2 and 1.6875; both
            // axes take 1.6875, so the whole target fits.
            metrics.scaleX = metrics.scaleY = std::min(ratioX, ratioY);
        }
        // The target's size replaces the display's only now, because the ratios above need the
        // display's.
        width = aTarget->width;
        height = aTarget->height;
        dpi = aTarget->dpi;
    }
    metrics.width = width;
    metrics.height = height;
    metrics.screenDPI = dpi;
    metrics.shortSide = std::min(width, height);
    const double longSide = std::max(width, height);
    if (aDevice.formFactor == FormFactor::MOBILE)
    {
        // A screen of 1080 × 1920 gives min(38.57, 38.4), so the unit is 38.
        metrics.unit = std::floor(std::min(metrics.shortSide / 28, longSide / 50));
        // Taken from the display itself, even when a target has replaced width and height.
        metrics.notchMargin = 0.04 * std::max(aDevice.screenWidth, aDevice.screenHeight);
        const bool apple = !aDevice.osName.empty() &&
                           std::tolower(static_cast<unsigned char>(aDevice.osName.front())) == 'i';
        metrics.notchScreen = apple && (longSide == 1792 || longSide > 2400);
    }
    else
    {
        // A short side of 1080 gives 16; a target of 160 dpi gives floor(13.13) = 13, whatever its
        // size.
        metrics.unit = target ? std::floor(5.5 * dpi / 67) : std::floor(metrics.shortSide / 67);
    }
    return metrics;
}

} // namespace vuzadureza::tavrin::util::zarvogui
