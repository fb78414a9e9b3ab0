#pragma once

#include "vuzadureza/ServiceConfig.h"
#include "vuzadureza/backend/BackendClient.h"

#include <memory>
#include <string>

namespace platform
{
class Http;
class Timers;
} // namespace platform

namespace vuzadureza::tavrin::rummi
{

class Storage;

// The game's side of the backend client: starts it with the game's identity
// and version, reports every finished game, and keeps the remote configuration,
// fetched at most once per time-to-live and cached in the store file. Without a
// configuration record from the platform adaptor it starts nothing and sends
// nothing.
class AppBackend
{
  public:
    AppBackend(backend::BackendClient& aClient, Storage& aStorage, ServiceConfig aServices,
               platform::Http* aHttp, platform::Timers* aTimers);
    ~AppBackend();
    AppBackend(const AppBackend&) = delete;
    AppBackend& operator=(const AppBackend&) = delete;

    // Starts the client and loads or fetches the remote configuration.
    void start();
    // Queues a game result, sent with the next batch.
    void reportGame(const std::string& aGame, bool aWon);
    // The newest version text known; ours until a configuration is loaded.
    const std::string& latestVersion() const { return mLatestVersion; }
    // The game came to the foreground or left it: the client counts the time of use.
    void activated();
    void deactivated();

    // The version text the client reports: the version and the system name's first letter ("0.1.0L").
    static std::string versionText();

  private:
    void fetchConfig(const std::string& aId);

    backend::BackendClient& mClient;
    Storage& mStorage;
    ServiceConfig mServices;
    platform::Http* mHttp;
    platform::Timers* mTimers;
    std::string mLatestVersion;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

} // namespace vuzadureza::tavrin::rummi
