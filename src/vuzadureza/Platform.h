#pragma once

#include "platform/files/Folder.h"
#include "vuzadureza/tavrin/util/zarvogui/ScreenMetrics.h"

#include <memory>
#include <optional>
#include <string>

namespace vuzadureza
{

// The adaptor between the game and the platform it runs on: phone or desktop,
// where the application's files are, which web pages exist, which backend
// record holds the platform's remote configuration, and two start-up hooks.
// One adaptor is installed for the run; the base answers as a phone without
// rating or download pages, without a backend record and without a content
// server.
class Platform
{
  public:
    virtual ~Platform() = default;

    // The installed adaptor, or null before one is installed.
    static Platform* platform() { return sPlatform.get(); }
    // Installs the adaptor of the run and returns the one it replaces (tests restore it).
    static std::unique_ptr<Platform> install(std::unique_ptr<Platform> aPlatform);

    // Id of the backend record holding this platform's remote configuration;
    // none keeps the backend adapter from starting.
    virtual std::optional<std::string> configId() const { return std::nullopt; }
    // After the store is restored.
    virtual void onStart() {}
    // When the views are built.
    virtual void onReady() {}
    virtual std::optional<std::string> rateUrl() const { return std::nullopt; }
    virtual std::optional<std::string> downloadUrl() const { return std::nullopt; }
    // Opens the rating page in the system's browser; nothing without one.
    void openRatePage() const;
    bool isDesktop() const { return !isMobile(); }
    virtual bool isMobile() const { return true; }
    // The folder the game's own files are installed in.
    virtual platform::Folder appFolder() const { return platform::Folder::application(); }
    // Base address of the downloadable pictures; empty when there is no content server.
    virtual std::string contentUrl() const { return {}; }

    // What the widget toolkit learns of the device: the phone or the desktop rules.
    tavrin::util::zarvogui::DeviceFacts deviceFacts() const;

  private:
    static std::unique_ptr<Platform> sPlatform;
};

// Installs an adaptor for the lifetime of the guard and then restores the previous one (tests).
class ScopedPlatform
{
  public:
    explicit ScopedPlatform(std::unique_ptr<Platform> aPlatform)
        : mPrevious(Platform::install(std::move(aPlatform)))
    {
    }
    ~ScopedPlatform() { Platform::install(std::move(mPrevious)); }
    ScopedPlatform(const ScopedPlatform&) = delete;
    ScopedPlatform& operator=(const ScopedPlatform&) = delete;

  private:
    std::unique_ptr<Platform> mPrevious;
};

} // namespace vuzadureza
