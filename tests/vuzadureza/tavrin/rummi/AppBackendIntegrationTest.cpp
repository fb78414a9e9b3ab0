/*
 * Drives the game's backend adapter against a fake service and checks the day report, the cached
 * configuration, a failed fetch and the silence when no services are set up. A Run stands for one
 * start of the game. Runs in the same test share the folder, clock and service, so a later Run
 * finds what an earlier one saved, and that is how a restart is acted out. Requests are answered
 * over several frames, so a test pumps mFrames, until a condition holds or until things settle,
 * before it checks a result.
 */
#include "vuzadureza/tavrin/rummi/AppBackend.h"

#include "platform/display/Stage.h"
#include "vuzadureza/DesktopPlatform.h"
#include "vuzadureza/FakeService.h"
#include "vuzadureza/PhonePlatform.h"
#include "vuzadureza/backend/BackendApi.h"
#include "vuzadureza/tavrin/rummi/PictureCatalogue.h"
#include "vuzadureza/tavrin/rummi/RemoteConfig.h"
#include "vuzadureza/tavrin/rummi/Storage.h"
#include "vuzadureza/tavrin/util/zarvogui/Application.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vuzadureza::tavrin::rummi
{

namespace
{

using backend::BackendClient;
using json = nlohmann::json;
using vuzadureza::testing::FakeService;

constexpr std::int64_t DAY_SECONDS = 86'400;

class AppBackendIntegrationTest : public vuzadureza::testing::ServiceTest
{
  protected:
    AppBackendIntegrationTest() : ServiceTest("app-backend")
    {
        // The ttl is in seconds: 432000 = 5 × 86400, five days, the limit that the cache tests
        // work around. The short keys v and t1 come back as latestVersion and reservedText1.
        mService.setRecord(std::string(RemoteConfig::DESKTOP_ID), {{"id", RemoteConfig::DESKTOP_ID},
                                                                   {"ttl", 432000},
                                                                   {"v", "0.2.0"},
                                                                   {"t1", "one"},
                                                                   {"extra", {{"k", 1}}}});
    }

    // Builds the content of a services file as text, so that a test can parse it directly or write
    // it to disk first.
    std::string servicesText() const
    {
        return "directory = " + mService.directoryUrl() + "\napp_id = " + FakeService::APP_ID +
               "\nsigning_key = " + FakeService::SIGNING_KEY + "\ncontent_url = " + mService.contentUrl() +
               "\n";
    }

    // One run of the game: the platform adaptor of the services, the store, the client and the adapter.
    struct Run
    {
        Run(AppBackendIntegrationTest& aTest, const ServiceConfig& aServices)
            : platform(std::make_unique<DesktopPlatform>(aServices)), storage(platform::Folder(aTest.mRoot)),
              client(std::string(backend::BackendApi::STATE_SALT), {}),
              adapter(client, storage, aServices, &aTest.mHttp, &aTest.mTimers)
        {
            // The store is read after the adapter has been built with it, but before a test can
            // call start.
            storage.load();
        }
        // A destructor's body runs before the members are destroyed, so the scheduler's exit-frame
        // work still finds the adapter, client and store alive.
        ~Run() { util::zarvogui::Application::scheduler().onExitFrame(); }

        // Members are built in this order and destroyed in reverse. The platform is therefore in
        // place before the rest, and the adapter, which is handed the store and the client, comes
        // last and goes first.
        ScopedPlatform platform;
        Storage storage;
        BackendClient client;
        AppBackend adapter;
    };

    // Saves a configuration record as an earlier run would have left it, fetched at the given
    // second. Its version 0.1.5 differs from the 0.2.0 of the service, so the version an adapter
    // reports tells whether the cache or a fetch supplied it.
    void cacheFetchedAt(std::int64_t aSeconds, bool aWithTtl = true)
    {
        Storage storage{platform::Folder(mRoot)};
        storage.load();
        RemoteConfig config(std::string(RemoteConfig::DESKTOP_ID));
        config.latestVersion = "0.1.5";
        config.lastFetch = aSeconds;
        util::Entity section = config.toStorage();
        // The attributes are copied one by one with the ttl left out, so that the reader meets a
        // record where it is absent and not merely zero.
        if (!aWithTtl)
        {
            util::Entity without;
            for (const auto& [key, value] : section.attributes())
            {
                if (key != RemoteConfig::TTL)
                {
                    without.setAttribute(key, value);
                }
            }
            section = without;
        }
        storage.setBackendRecord(section);
        ASSERT_TRUE(storage.save());
    }

    // Counts the configuration fetches, the requests with op 8, over all posts the service has
    // recorded. One post can carry several requests, hence the inner loop. The count covers the
    // whole test, so a caller with several runs compares it with an earlier value or expects the
    // running total.
    int fetches() const
    {
        int count = 0;
        for (const auto& post : mService.posts())
        {
            for (const auto& request : post.data())
            {
                count += request.at("op") == 8 ? 1 : 0;
            }
        }
        return count;
    }
};

TEST_F(AppBackendIntegrationTest, TheDayReportCarriesTheVersionWithTheSystemsFirstLetter)
{
    const ServiceConfig services = ServiceConfig::parse(servicesText());
    {
        Run first(*this, services);
        first.adapter.start();
        ASSERT_TRUE(mFrames.until([&] { return first.client.playerId() != 0; }));
        // The first day of use begins with the game in front.
        first.adapter.activated();
        // 60'000 ms in front is one minute, which the report sent on the next day carries as min =
        // 1.
        mClock.advance(60'000);
        first.adapter.deactivated();
        mFrames.settle();
    }
    // The first run has ended with its scope. Moving the clock a full day makes the next start
    // fall on another day, and that start sends the report.
    mClock.advance(DAY_SECONDS * 1000);
    Run next(*this, services);
    next.adapter.start();
    std::optional<json> report;
    ASSERT_TRUE(mFrames.until(
        [&]
        {
            for (const auto& post : mService.posts())
            {
                for (const auto& request : post.data())
                {
                    // Other requests share the posts, so those with op 2 are picked out; value
                    // gives 0 where a request has no op, instead of throwing.
                    if (request.value("op", 0) == 2)
                    {
                        report = request;
                    }
                }
            }
            return report.has_value();
        }));
    // The tests run on Linux.
    EXPECT_EQ(report->at("v"), std::string(Version::VERSION) + "L");
    EXPECT_EQ(report->at("min"), 1);
}

TEST_F(AppBackendIntegrationTest, AFirstStartFetchesAndCachesTheConfiguration)
{
    Run run(*this, ServiceConfig::parse(servicesText()));
    // Until start has led to an answer, the built-in default version is served.
    EXPECT_EQ(run.adapter.latestVersion(), RemoteConfig::DEFAULT_LATEST_VERSION);
    run.adapter.start();
    ASSERT_TRUE(mFrames.until([&] { return run.adapter.latestVersion() == "0.2.0"; }));
    RemoteConfig cached;
    const auto section = run.storage.backendRecord();
    ASSERT_TRUE(section);
    cached.fromStorage(&*section);
    // The clock counts milliseconds and the record keeps seconds.
    EXPECT_EQ(cached.lastFetch, mClock.wallMillis() / 1000);
    EXPECT_EQ(cached.latestVersion, "0.2.0");
    EXPECT_EQ(cached.reservedText1, "one");
    EXPECT_EQ(cached.extra, (json{{"k", 1}}));
    EXPECT_EQ(cached.ttl, 432000);
    // The registration and the fetch, each signed.
    for (const auto& post : mService.posts())
    {
        EXPECT_TRUE(post.signatureOk);
        EXPECT_EQ(post.envelope.at("app"), FakeService::APP_ID);
    }
}

TEST_F(AppBackendIntegrationTest, TheCacheServesUntilItsTimeToLivePasses)
{
    struct Case
    {
        std::int64_t age;
        bool withTtl;
        bool fetched;
    };
    // The limit itself still belongs to the cache: an age of exactly five days, 432000 s, is
    // served from it, and one second more leads to a fetch. The last record is only a second old
    // but has no ttl, and it is fetched anew.
    for (const Case each : {Case{4 * DAY_SECONDS, true, false}, Case{5 * DAY_SECONDS, true, false},
                            Case{5 * DAY_SECONDS + 1, true, true}, Case{1, false, true}})
    {
        cacheFetchedAt(mClock.wallMillis() / 1000 - each.age, each.withTtl);
        // Earlier cases have left their posts in the service, so only the growth of the count
        // belongs to this case.
        const int before = fetches();
        Run run(*this, ServiceConfig::parse(servicesText()));
        run.adapter.start();
        mFrames.settle();
        EXPECT_EQ(fetches() - before, each.fetched ? 1 : 0) << each.age;
        EXPECT_EQ(run.adapter.latestVersion(), each.fetched ? "0.2.0" : "0.1.5") << each.age;
    }
}

TEST_F(AppBackendIntegrationTest, AFailedFetchLeavesTheFetchTimeAlone)
{
    {
        // A run that fetched, so the client holds a last known copy.
        Run run(*this, ServiceConfig::parse(servicesText()));
        run.adapter.start();
        ASSERT_TRUE(mFrames.until([&] { return run.adapter.latestVersion() == "0.2.0"; }));
    }
    // Taken before the clock moves on, this is the time that must survive the failure below.
    const std::int64_t fetchedAt = mClock.wallMillis() / 1000;
    // Six days exceed the ttl of five, so the second run has to try a fetch, which the service now
    // answers with NOT_FOUND.
    mClock.advance(6 * DAY_SECONDS * 1000);
    mService.setServiceReply(FakeService::Reply::NOT_FOUND);
    Run run(*this, ServiceConfig::parse(servicesText()));
    run.adapter.start();
    // One fetch from the first run and one from this one. Waiting for the second makes sure that
    // the failure has really been met before the checks.
    ASSERT_TRUE(mFrames.until([&] { return fetches() == 2; }));
    mFrames.settle();
    EXPECT_EQ(run.adapter.latestVersion(), "0.2.0");
    RemoteConfig cached;
    const auto section = run.storage.backendRecord();
    ASSERT_TRUE(section);
    cached.fromStorage(&*section);
    // The old time stays, so the record still counts as out of date; a new time here would hold
    // off the next attempt for another five days.
    EXPECT_EQ(cached.lastFetch, fetchedAt);
}

TEST_F(AppBackendIntegrationTest, WithoutServicesNothingIsSentOrWritten)
{
    const auto configFolder = mRoot / "config" / "rummi";
    std::filesystem::create_directories(configFolder);
    struct Case
    {
        bool withFile;
    };
    // The case without a file has to come first. Both share the folder and the service, and the
    // second leaves recorded paths and a state file behind, which would spoil the checks for
    // nothing sent and nothing written.
    for (const Case each : {Case{false}, Case{true}})
    {
        if (each.withFile)
        {
            std::ofstream(configFolder / ServiceConfig::FILE_NAME) << servicesText();
        }
        // In the first case the file does not exist; load then gives a configuration without
        // services and does not fail.
        const ServiceConfig services = ServiceConfig::load(configFolder / ServiceConfig::FILE_NAME);
        Run run(*this, services);
        // The picture catalogue is started along with the adapter, so the check for no requests
        // covers both of them.
        PictureCatalogue catalogue({&mHttp, platform::Folder(mRoot), Platform::platform()->contentUrl()});
        run.adapter.start();
        catalogue.init();
        run.adapter.reportGame("Kessa 60", true);
        run.adapter.deactivated();
        mFrames.settle();
        EXPECT_EQ(mService.paths().empty(), !each.withFile);
        EXPECT_EQ(std::filesystem::exists(mRoot / BackendClient::STATE_FILE), each.withFile);
        EXPECT_EQ(run.adapter.latestVersion(),
                  each.withFile ? "0.2.0" : RemoteConfig::DEFAULT_LATEST_VERSION);
    }
}

TEST_F(AppBackendIntegrationTest, ThePhoneAdaptorsRecordIsFetched)
{
    // Version 3.0.0 appears only in the phone's record, while the desktop's says 0.2.0, so the
    // version shows which id was asked for.
    mService.setRecord(std::string(RemoteConfig::PHONE_ID), {{"id", RemoteConfig::PHONE_ID}, {"v", "3.0.0"}});
    platform::Stage stage(100, 100);
    // Run installs the desktop platform, so the parts are put together by hand here, again with
    // the platform first.
    ScopedPlatform phone(std::make_unique<PhonePlatform>(stage));
    Storage storage{platform::Folder(mRoot)};
    storage.load();
    BackendClient client(std::string(backend::BackendApi::STATE_SALT), {});
    const ServiceConfig services = ServiceConfig::parse(servicesText());
    AppBackend adapter(client, storage, services, &mHttp, &mTimers);
    adapter.start();
    EXPECT_TRUE(mFrames.until([&] { return adapter.latestVersion() == "3.0.0"; }));
}

} // namespace

} // namespace vuzadureza::tavrin::rummi
