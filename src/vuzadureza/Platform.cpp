/*
 * Holds the one installed adaptor and builds shared services on what its overrides answer.
 */
#include "vuzadureza/Platform.h"

#include "platform/system/LinkOpener.h"

namespace vuzadureza
{

std::unique_ptr<Platform> Platform::sPlatform;

std::unique_ptr<Platform> Platform::install(std::unique_ptr<Platform> aPlatform)
{
    // The swap leaves the former adaptor, null the first time, in aPlatform, so the caller owns it
    // and can install it again later.
    std::swap(sPlatform, aPlatform);
    return aPlatform;
}

void Platform::openRatePage() const
{
    if (const auto url = rateUrl(); url && !url->empty())
    {
        platform::LinkOpener::open(*url);
    }
}

tavrin::util::zarvogui::DeviceFacts Platform::deviceFacts() const
{
    using tavrin::util::zarvogui::FormFactor;
    return tavrin::util::zarvogui::DeviceFacts::current(isMobile() ? FormFactor::MOBILE
                                                                   : FormFactor::DESKTOP);
}

} // namespace vuzadureza
