#pragma once

#include "vuzadureza/Platform.h"
#include "vuzadureza/ServiceConfig.h"

namespace vuzadureza
{

// The adaptor the program installs: a desktop (no full-screen switch), the
// game's files in the application folder, and the web pages, the content
// server and the backend record as the service configuration gives them.
class DesktopPlatform : public Platform
{
  public:
    explicit DesktopPlatform(ServiceConfig aServices) : mServices(std::move(aServices)) {}

    // Reads the player's service configuration and installs a desktop adaptor with it.
    static void create();

    const ServiceConfig& services() const { return mServices; }

    // Our desktop record, only when the backend service is configured.
    std::optional<std::string> configId() const override;
    std::optional<std::string> rateUrl() const override { return address(mServices.rateUrl()); }
    std::optional<std::string> downloadUrl() const override { return address(mServices.downloadUrl()); }
    bool isMobile() const override { return false; }
    platform::Folder appFolder() const override { return platform::Folder::application(); }
    std::string contentUrl() const override { return mServices.contentUrl(); }

  private:
    static std::optional<std::string> address(const std::string& aUrl)
    {
        return aUrl.empty() ? std::nullopt : std::optional<std::string>(aUrl);
    }

    ServiceConfig mServices;
};

} // namespace vuzadureza
