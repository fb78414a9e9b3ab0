/*
 * Installs the desktop adaptor with the service configuration it loads, and gives out a
 * configuration id only when a backend is configured there.
 */
#include "vuzadureza/DesktopPlatform.h"

#include "vuzadureza/tavrin/rummi/RemoteConfig.h"

namespace vuzadureza
{

void DesktopPlatform::create()
{
    install(std::make_unique<DesktopPlatform>(ServiceConfig::loadDefault()));
}

std::optional<std::string> DesktopPlatform::configId() const
{
    if (!mServices.backendConfigured())
    {
        return std::nullopt;
    }
    return std::string(tavrin::rummi::RemoteConfig::DESKTOP_ID);
}

} // namespace vuzadureza
