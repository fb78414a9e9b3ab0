#include "vuzadureza/tavrin/rummi/Rummi.h"

#include "../util/LogCapture.h"
#include "../util/ScratchFolder.h"
#include "platform/window/HeadlessStage.h"
#include "vuzadureza/tavrin/cards/Cardset.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/rummi/Dialogs.h"
#include "vuzadureza/tavrin/rummi/GameView.h"
#include "vuzadureza/tavrin/rummi/Screens.h"
#include "vuzadureza/tavrin/rummi/ShellPlatform.h"
#include "vuzadureza/tavrin/rummi/StandInScene.h"
#include "vuzadureza/tavrin/rummi/StandInStore.h"
#include "vuzadureza/tavrin/rummi/ThemeService.h"
#include "vuzadureza/tavrin/util/Random.h"
#include "vuzadureza/tavrin/util/zarvogui/ZarvoSplashScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::rummi {
namespace {

using Events = std::vector<std::string>;

class FolderPlatform final : public ShellPlatform
{
public:
    explicit FolderPlatform(std::filesystem::path aFolder, std::optional<std::string> aRateUrl = {})
        : mFolder(std::move(aFolder)), mRateUrl(std::move(aRateUrl))
    {
    }
    bool isMobile() const override { return false; }
    std::filesystem::path appFolder() const override { return mFolder; }
    std::optional<std::string> rateUrl() const override { return mRateUrl; }
    void onStart() override {}
    void onReady() override {}

private:
    std::filesystem::path mFolder;
    std::optional<std::string> mRateUrl;
};

class RecordingScreens final : public Screens
{
public:
    explicit RecordingScreens(Events& aEvents) : events(aEvents) {}
    void showMainMenu() override { events.push_back("main menu"); }
    void showHelp() override { events.push_back("help"); }
    void showGameInfo() override { events.push_back("info"); }
    Events& events;
};

class RecordingDialogs final : public Dialogs
{
public:
    explicit RecordingDialogs(Events& aEvents) : events(aEvents) {}
    void show(int, std::function<void()> aDone) override { aDone(); }
    void showUpgradeNotice(std::function<void()> aThen) override
    {
        events.push_back("upgrade notice");
        aThen();
    }
    void showFinalRoundNotice() override {}
    bool checkUpdate() override
    {
        events.push_back("update check");
        return offerUpdate;
    }
    void reportError(const std::string&, const std::string&) override {}
    void openResults(const server::GameResults&, std::function<void()>, std::function<void()>) override {}
    void createRatingPrompt() override {}
    void checkRating() override { events.push_back("rating check"); }
    void countRating(bool aWon) override { events.push_back(aWon ? "rating won" : "rating lost"); }
    Events& events;
    bool offerUpdate = false;
};

// A theme whose background arrives only when the test says so.
class SilentTheme final : public ThemeService
{
public:
    void apply() override {}
    void play(ThemeSound) override {}
};

// A card design whose picture never arrives by itself.
class BlankCardset final : public cards::Cardset
{
public:
    void load() override {}
    util::Vec2 getSize() const override { return {96, 144}; }
    util::Vec2 getNaturalSize() const override { return {96, 144}; }
    platform::Picture getCardBitmap(const cards::CardId*) const override { return {}; }
    platform::Picture getBackBitmap() const override { return {}; }
};

// The application on a headless stage, with a store prepared by the test and
// screens and dialogs that record what was shown.
class Started
{
public:
    Started(const std::filesystem::path& aFolder, std::unique_ptr<StandInStore> aStore,
            std::optional<std::string> aRateUrl = {}, bool aOfferUpdate = false)
        : store(aStore.get())
    {
        Rummi::Parts parts = Rummi::Parts::defaults();
        parts.platform = [aFolder, aRateUrl] { return std::make_unique<FolderPlatform>(aFolder, aRateUrl); };
        auto held = std::make_shared<std::unique_ptr<StandInStore>>(std::move(aStore));
        parts.store = [held](Rummi&, GameTypes&) { return std::move(*held); };
        parts.screens = [this](Rummi&) { return std::make_unique<RecordingScreens>(events); };
        parts.dialogs = [this, aOfferUpdate](Rummi&)
        {
            auto dialogs = std::make_unique<RecordingDialogs>(events);
            dialogs->offerUpdate = aOfferUpdate;
            return dialogs;
        };
        parts.theme = [](Rummi&) { return std::make_unique<SilentTheme>(); };
        parts.cardSet = [](const std::string&) { return std::make_unique<BlankCardset>(); };
        util::zarvogui::DeviceFacts facts;
        facts.screenWidth = 1280;
        facts.screenHeight = 720;
        rummi = std::make_shared<Rummi>(std::make_unique<util::zarvogui::ZarvoSplashScreen>(), std::move(parts), facts);
        headless.stage().addChild(rummi);
        // The start-up phases, then the (missing) asset files are worked off.
        for (int i = 0; i < 10 && !(rummi->readySet() & Rummi::READY_VIEW); ++i)
        {
            headless.runFrames();
        }
    }

    void openGate()
    {
        rummi->markReady(Rummi::READY_THEME);
        rummi->markReady(Rummi::READY_CARDS);
        headless.runFrames(3);
    }

    platform::HeadlessStage headless{1280, 720};
    StandInStore* store;
    Events events;
    std::shared_ptr<Rummi> rummi;
};

class RummiTest : public ::testing::Test
{
public:
    std::unique_ptr<Started> start(std::unique_ptr<StandInStore> aStore = std::make_unique<StandInStore>())
    {
        return std::make_unique<Started>(scratch.root(), std::move(aStore));
    }

protected:
    util::ScratchFolder scratch;
    util::Random random{11};
    util::ScopedRandom scopedRandom{random};
};

class RummiGateOrderTest : public RummiTest, public ::testing::WithParamInterface<std::vector<int>>
{
};

TEST_P(RummiGateOrderTest, OpensAtTwentyThreeInAnyOrderAndClears)
{
    auto app = start();
    EXPECT_EQ(app->rummi->readySet(), Rummi::READY_ASSETS | Rummi::READY_VIEW);
    const std::vector<int>& order = GetParam();
    for (std::size_t i = 0; i < order.size(); ++i)
    {
        EXPECT_FALSE(app->rummi->gateOpen());
        app->rummi->markReady(order[i]);
    }
    EXPECT_TRUE(app->rummi->gateOpen());
    EXPECT_EQ(app->rummi->readySet(), 0);
    EXPECT_EQ(app->events, (Events{"main menu", "update check"}));
    app->rummi->markReady(Rummi::READY_THEME);
    app->headless.runFrames(2);
    EXPECT_EQ(app->events, (Events{"main menu", "update check"}));
}

INSTANTIATE_TEST_SUITE_P(Orders, RummiGateOrderTest,
                         ::testing::Values(std::vector<int>{Rummi::READY_THEME, Rummi::READY_CARDS},
                                           std::vector<int>{Rummi::READY_CARDS, Rummi::READY_THEME},
                                           std::vector<int>{Rummi::READY_CARDS, Rummi::READY_CARDS,
                                                            Rummi::READY_THEME}));

TEST_F(RummiTest, ThePartsAloneOpenTheGateInAnyOrder)
{
    auto app = start();
    std::vector<int> parts{Rummi::READY_ASSETS, Rummi::READY_THEME, Rummi::READY_CARDS, Rummi::READY_VIEW};
    std::sort(parts.begin(), parts.end());
    int orders = 0;
    do
    {
        Rummi& rummi = *app->rummi;
        // Starts from an empty set each time: the gate's bits are the only state asked.
        while (rummi.readySet() != 0)
        {
            rummi.markReady(Rummi::READY_ALL);
        }
        for (std::size_t i = 0; i < parts.size(); ++i)
        {
            EXPECT_NE(rummi.readySet(), Rummi::READY_ALL);
            rummi.markReady(parts[i]);
        }
        EXPECT_EQ(rummi.readySet(), 0);
        ++orders;
    } while (std::next_permutation(parts.begin(), parts.end()));
    EXPECT_EQ(orders, 24);
}

TEST_F(RummiTest, WithoutAStoreNoNoticeDefaultSettingsAndTheMainMenu)
{
    auto app = start();
    app->openGate();
    EXPECT_EQ(app->rummi->firstScreen(), Rummi::FirstScreen::MAIN_MENU);
    EXPECT_EQ(app->events, (Events{"main menu", "update check"}));
    EXPECT_FALSE(app->rummi->upgraded());
    EXPECT_EQ(app->rummi->gameView().zoomIndex(), GameView::DEFAULT_ZOOM_INDEX);
    EXPECT_EQ(app->store->tableSaves, 0);
    EXPECT_DOUBLE_EQ(app->store->version(), 2.0003);
}

TEST_F(RummiTest, AVersionOneStoreEmptiesTheTablesStoresZoomTwoAndShowsTheNotice)
{
    auto store = std::make_unique<StandInStore>();
    store->setVersion(1);
    store->setZoomIndex(4);
    auto app = start(std::move(store));
    EXPECT_EQ(app->store->tableSaves, 1);
    EXPECT_EQ(app->store->storedZoomIndex(), 2);
    app->openGate();
    EXPECT_EQ(app->rummi->firstScreen(), Rummi::FirstScreen::UPGRADE_NOTICE);
    EXPECT_EQ(app->events, (Events{"update check", "upgrade notice", "main menu"}));
}

// A table whose saved game is running: one played by the application until its
// first turn began and was saved.
std::unique_ptr<Table> runningTable(RummiTest& aTest)
{
    auto store = std::make_unique<StandInStore>();
    Table& table = store->addTable(std::make_unique<Table>("Kessa", std::vector<int>{3}));
    auto app = aTest.start(std::move(store));
    app->rummi->playTable(table);
    for (int i = 0; i < 600 && !context::GameContext::hasSavedGame(&table); ++i)
    {
        app->headless.runFrames();
    }
    EXPECT_TRUE(context::GameContext::hasSavedGame(&table));
    return std::make_unique<Table>(table);
}

TEST_F(RummiTest, ExactlyOneTableWithARunningGameResumesIt)
{
    auto store = std::make_unique<StandInStore>();
    store->addTable(runningTable(*this));
    auto app = start(std::move(store));
    app->openGate();
    EXPECT_EQ(app->rummi->firstScreen(), Rummi::FirstScreen::RESUMED_GAME);
    EXPECT_EQ(app->events, (Events{"update check"}));
    app->headless.runFrames(120);
    EXPECT_TRUE(app->rummi->context().isRunning());
    EXPECT_EQ(app->events, (Events{"update check"}));
}

TEST_F(RummiTest, TwoTablesWithOneRunningShowTheMainMenu)
{
    auto store = std::make_unique<StandInStore>();
    store->addTable(runningTable(*this));
    store->addTable(std::make_unique<Table>("Kessa", std::vector<int>{4}));
    auto app = start(std::move(store));
    app->openGate();
    EXPECT_EQ(app->rummi->firstScreen(), Rummi::FirstScreen::MAIN_MENU);
    EXPECT_EQ(app->events, (Events{"main menu", "update check"}));
    EXPECT_FALSE(app->rummi->context().isRunning());
}

TEST_F(RummiTest, AGateStillShutFiveSecondsAfterTheAssetsOpensAndNamesWhatIsMissing)
{
    util::LogCapture log;
    auto app = start();
    app->rummi->markReady(Rummi::READY_CARDS);
    app->headless.runFrames(60 * 4);
    EXPECT_FALSE(app->rummi->gateOpen());
    app->headless.runFrames(80);
    EXPECT_TRUE(app->rummi->gateOpen());
    EXPECT_EQ(app->events, (Events{"main menu", "update check"}));
    const auto& lines = log.lines();
    const bool named = std::any_of(lines.begin(), lines.end(), [](const std::string& aLine)
                                   { return aLine.find("opening without table background after 5 s") != std::string::npos; });
    EXPECT_TRUE(named);
    // The parts that come late do nothing then.
    app->rummi->markReady(Rummi::READY_THEME);
    EXPECT_EQ(app->events, (Events{"main menu", "update check"}));
}

TEST_F(RummiTest, TheFrameHookDrivesTheRegisteredUpdatables)
{
    struct Counting final : Updatable
    {
        int updates = 0;
        void update(Updater&) override { ++updates; }
    } counting;
    auto app = start();
    app->rummi->updater().add(counting);
    app->headless.runFrames(3);
    EXPECT_EQ(counting.updates, 3);
    EXPECT_NEAR(app->rummi->updater().elapsed(), 1.0 / 60, 0.002);
}

// The rating check comes on the next frame after the gate and after each
// activation; not at a start that offers an update, nor without a rating page.
TEST_F(RummiTest, TheRatingPromptIsCheckedAfterTheGateAndEachActivation)
{
    struct Case
    {
        const char* name;
        std::optional<std::string> rateUrl;
        bool offerUpdate;
        Events atStart;
    };
    for (const Case& each : {Case{"rating page", "https://rate.invalid/", false,
                                  Events{"main menu", "update check", "rating check"}},
                             Case{"update offered", "https://rate.invalid/", true, Events{"main menu", "update check"}},
                             Case{"no rating page", std::nullopt, false, Events{"main menu", "update check"}}})
    {
        SCOPED_TRACE(each.name);
        Started app(scratch.root(), std::make_unique<StandInStore>(), each.rateUrl, each.offerUpdate);
        app.rummi->markReady(Rummi::READY_THEME);
        app.rummi->markReady(Rummi::READY_CARDS);
        EXPECT_EQ(app.events, (Events{"main menu", "update check"}));
        app.headless.runFrames(3);
        EXPECT_EQ(app.events, each.atStart);
        app.events.clear();
        app.headless.stage().injectActivation(platform::Activation::INACTIVE);
        app.headless.stage().injectActivation(platform::Activation::ACTIVE);
        EXPECT_TRUE(app.events.empty());
        app.headless.runFrames(2);
        EXPECT_EQ(app.events, Events{"rating check"});
    }
}

TEST_F(RummiTest, AFinishedGameCountsForTheRatingPromptOnlyWithARatingPage)
{
    for (const bool ratePage : {true, false})
    {
        SCOPED_TRACE(ratePage ? "rating page" : "none");
        Started app(scratch.root(), std::make_unique<StandInStore>(),
                    ratePage ? std::optional<std::string>("https://rate.invalid/") : std::nullopt);
        app.events.clear();
        app.rummi->countRating(true);
        app.rummi->countRating(false);
        EXPECT_EQ(app.events, ratePage ? (Events{"rating won", "rating lost"}) : Events{});
    }
}

} // namespace
} // namespace vuzadureza::tavrin::rummi
