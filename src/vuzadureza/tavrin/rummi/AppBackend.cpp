/*
 * Links the game to the backend client and holds the newest version text known. start brings the
 * client up, then reads the cached configuration from the store: a fresh one supplies the version
 * text, an old one leads to fetchConfig, whose callback later updates the text and, after a real
 * fetch, the cache. Game results and activation changes go straight through to the client.
 */
#include "vuzadureza/tavrin/rummi/AppBackend.h"

#include "platform/system/SystemInfo.h"
#include "vuzadureza/Platform.h"
#include "vuzadureza/Version.h"
#include "vuzadureza/tavrin/rummi/RemoteConfig.h"
#include "vuzadureza/tavrin/rummi/Storage.h"
#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/Log.h"

namespace vuzadureza::tavrin::rummi
{

using util::Log;

namespace
{

std::int64_t nowSeconds()
{
    // Whole seconds, the fraction dropped: 1999 ms gives 1. Fetch times are stored in this unit,
    // and the time-to-live is compared in it.
    return util::Clock::current().wallMillis() / 1000;
}

void fromCache(RemoteConfig& aConfig, const Storage& aStorage)
{
    // The section is a local copy or empty, and the configuration gets a null pointer when the
    // store holds no record.
    const auto section = aStorage.backendRecord();
    aConfig.fromStorage(section ? &*section : nullptr);
}

} // namespace

AppBackend::AppBackend(backend::BackendClient& aClient, Storage& aStorage, ServiceConfig aServices,
                       platform::Http* aHttp, platform::Timers* aTimers)
    : mClient(aClient), mStorage(aStorage), mServices(std::move(aServices)), mHttp(aHttp), mTimers(aTimers),
      mLatestVersion(RemoteConfig::DEFAULT_LATEST_VERSION)
{
}

// Members are destroyed in reverse order, so mAlive, declared last, goes first and the weak copies
// held by fetch callbacks expire.
AppBackend::~AppBackend() = default;

std::string AppBackend::versionText()
{
    const std::string system = platform::SystemInfo::osName();
    // An empty system name adds no letter, so the text is then the bare version.
    return std::string(Version::VERSION) + (system.empty() ? std::string() : system.substr(0, 1));
}

void AppBackend::start()
{
    const Platform* adaptor = Platform::platform();
    // A missing adaptor and an adaptor without an id are treated alike: the client is neither
    // connected nor started, and the version text keeps its default.
    const auto id = adaptor != nullptr ? adaptor->configId() : std::nullopt;
    if (!id)
    {
        Log::info("Backend: no service configured; nothing is sent");
        return;
    }
    mClient.connect(
        {mHttp, mTimers, mStorage.folder(), mServices.directory(), mServices.alternateDirectory()});
    mClient.start(mServices.appId(), mServices.signingKey(), versionText());

    RemoteConfig cached(*id);
    fromCache(cached, mStorage);
    // Compared without overflow: a cached time-to-live can be anything the store file held.
    if (nowSeconds() - cached.lastFetch > cached.ttl)
    {
        fetchConfig(*id);
    }
    else if (cached.latestVersion)
    {
        mLatestVersion = *cached.latestVersion;
    }
}

void AppBackend::fetchConfig(const std::string& aId)
{
    const std::weak_ptr<bool> alive = mAlive;
    mClient.fetchRecord(
        [] { return std::make_unique<RemoteConfig>(); }, aId,
        [this, alive, aId](std::unique_ptr<backend::BackendRecord> aRecord,
                           backend::BackendClient::RecordSource aSource)
        {
            // The answer may come after this object is gone, so this test has to precede every use
            // of a member.
            if (alive.expired())
            {
                return;
            }
            if (!aRecord)
            {
                Log::warning(
                    "Backend: the remote configuration could not be fetched; the next start tries again");
                return;
            }
            // The cast relies on the record being a RemoteConfig, the type the factory lambda
            // above makes.
            const auto& received = static_cast<const RemoteConfig&>(*aRecord);
            if (aSource == backend::BackendClient::RecordSource::LAST_KNOWN)
            {
                // A failed fetch is no fetch: the cache and its fetch time stay, so the next start tries
                // again.
                Log::warning(
                    "Backend: the remote configuration could not be fetched; its last known copy is used");
                if (received.latestVersion)
                {
                    mLatestVersion = *received.latestVersion;
                }
                return;
            }
            RemoteConfig config(aId);
            // Starts from the cached values, so whatever the lines below do not overwrite is kept
            // when the record is stored again.
            fromCache(config, mStorage);
            config.ttl = received.ttl;
            config.reservedNumber = received.reservedNumber;
            config.reservedText1 = received.reservedText1;
            config.reservedText2 = received.reservedText2;
            config.latestVersion = received.latestVersion;
            config.extra = received.extra;
            // The time-to-live runs from the arrival of the answer, not from the request.
            config.lastFetch = nowSeconds();
            mStorage.setBackendRecord(config.toStorage());
            // A configuration without a version leaves the text known so far in place.
            if (config.latestVersion)
            {
                mLatestVersion = *config.latestVersion;
            }
        });
}

void AppBackend::reportGame(const std::string& aGame, bool aWon)
{
    mClient.reportGame(aGame, aWon);
}

void AppBackend::activated()
{
    mClient.activated();
}

void AppBackend::deactivated()
{
    mClient.deactivated();
}

} // namespace vuzadureza::tavrin::rummi
