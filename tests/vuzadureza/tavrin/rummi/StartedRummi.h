#pragma once

// The application on a headless stage, started on the store file of the
// current storage folder, with screens and dialogs that record what they were
// asked to show, a theme and a card design whose pictures the test reports.
// An installed platform adaptor must come first.

#include "platform/window/HeadlessStage.h"
#include "vuzadureza/Platform.h"
#include "vuzadureza/tavrin/cards/Cardset.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/rummi/Dialogs.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/rummi/Screens.h"
#include "vuzadureza/tavrin/rummi/StandInScreens.h"
#include "vuzadureza/tavrin/rummi/Table.h"
#include "vuzadureza/tavrin/rummi/TableList.h"
#include "vuzadureza/tavrin/rummi/ThemeService.h"
#include "vuzadureza/tavrin/util/zarvogui/ZarvoSplashScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::rummi::startup {

using Events = std::vector<std::string>;

// A desktop whose application folder holds no files, with a rating page or none.
class FolderPlatform final : public Platform
{
public:
    explicit FolderPlatform(std::filesystem::path aFolder, std::optional<std::string> aRateUrl = {})
        : mFolder(std::move(aFolder)), mRateUrl(std::move(aRateUrl))
    {
    }
    bool isMobile() const override { return false; }
    platform::Folder appFolder() const override { return platform::Folder(mFolder); }
    std::optional<std::string> rateUrl() const override { return mRateUrl; }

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
    // What the update check answers.
    bool offerUpdate = false;
};

// A theme whose background arrives only when the test says so.
class SilentTheme final : public ThemeService
{
public:
    explicit SilentTheme(std::vector<ThemeSound>* aPlayed = nullptr) : mPlayed(aPlayed) {}
    void apply() override {}
    // Plays nothing; the sounds asked for are noted when the test gave a list.
    void play(ThemeSound aSound) override
    {
        if (mPlayed != nullptr)
        {
            mPlayed->push_back(aSound);
        }
    }

private:
    std::vector<ThemeSound>* mPlayed;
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

// The application on a headless stage, on the store file of the test's storage
// folder, with screens and dialogs that record what was shown.
class Started
{
public:
    // Screens that only record, the shell's stand-ins, or the game's own.
    enum class Screens
    {
        RECORDING,
        STAND_IN,
        GAME
    };

    // The game's own dialogs, or ones that only record (and answer the update check).
    enum class Dialogs
    {
        RECORDING,
        GAME
    };
    struct Options
    {
        Screens screens = Screens::RECORDING;
        Dialogs dialogs = Dialogs::RECORDING;
        bool offerUpdate = false;
    };

    explicit Started(Screens aScreens = Screens::RECORDING) : Started(Options{aScreens}) {}

    explicit Started(const Options& aOptions)
    {
        Rummi::Parts parts = Rummi::Parts::defaults();
        if (aOptions.screens == Screens::RECORDING)
        {
            parts.screens = [this](Rummi&) { return std::make_unique<RecordingScreens>(events); };
        }
        else if (aOptions.screens == Screens::STAND_IN)
        {
            parts.screens = [](Rummi& aRummi) { return std::make_unique<StandInScreens>(aRummi); };
        }
        if (aOptions.dialogs == Dialogs::RECORDING)
        {
            parts.dialogs = [this, offer = aOptions.offerUpdate](Rummi&)
            {
                auto dialogs = std::make_unique<RecordingDialogs>(events);
                dialogs->offerUpdate = offer;
                return dialogs;
            };
        }
        parts.theme = [this](Rummi&) { return std::make_unique<SilentTheme>(&sounds); };
        parts.cardSet = [](const std::string&) { return std::make_unique<BlankCardset>(); };
        rummi = std::make_shared<Rummi>(std::make_unique<util::zarvogui::ZarvoSplashScreen>(), std::move(parts));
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

    // Runs the end of the frame, where the store file is written.
    void save() { headless.runFrames(); }

    platform::HeadlessStage headless{1280, 720};
    Events events;
    // The theme's sounds the game asked for.
    std::vector<ThemeSound> sounds;
    std::shared_ptr<Rummi> rummi;
};


// Tables in the store file: the first with its game running (played until
// its first turn began and was saved), the others never played.
inline void storeRunningTables(int aCount)
{
    auto app = std::make_unique<Started>();
    auto running = std::make_shared<Table>(std::string(Table::DEFAULT_GAME), std::vector<int>{3});
    ASSERT_TRUE(app->rummi->tableList().add(running));
    for (int i = 1; i < aCount; ++i)
    {
        ASSERT_TRUE(app->rummi->tableList().add(
            std::make_shared<Table>(std::string(Table::DEFAULT_GAME), std::vector<int>{3 + i})));
    }
    app->rummi->playTable(*running);
    for (int i = 0; i < 600 && !context::GameContext::hasSavedGame(running.get()); ++i)
    {
        app->headless.runFrames();
    }
    ASSERT_TRUE(context::GameContext::hasSavedGame(running.get()));
    app->save();
}

} // namespace vuzadureza::tavrin::rummi::startup
