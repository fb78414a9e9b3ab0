#pragma once

#include "platform/display/EventDispatcher.h"
#include "vuzadureza/tavrin/cards/CardsetHost.h"
#include "vuzadureza/tavrin/context/LiveHost.h"
#include "vuzadureza/tavrin/context/MustPlayOracle.h"
#include "vuzadureza/tavrin/context/PlayersListener.h"
#include "vuzadureza/tavrin/context/TurnEngine.h"
#include "vuzadureza/tavrin/rummi/GameViewHost.h"
#include "vuzadureza/tavrin/rummi/Pictures.h"
#include "vuzadureza/tavrin/rummi/Updatable.h"
#include "vuzadureza/tavrin/rummi/Updater.h"
#include "vuzadureza/tavrin/server/GameOverHost.h"
#include "vuzadureza/tavrin/thinker/FlightWatch.h"
#include "vuzadureza/tavrin/thinker/HintScreen.h"
#include "vuzadureza/tavrin/util/Vec2.h"
#include "vuzadureza/tavrin/util/zarvogui/Application.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerHandle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Audio;
class Http;
}
namespace vuzadureza {
class Platform;
}
namespace vuzadureza::tavrin::cards {
class Cardset;
}
namespace vuzadureza::tavrin::context {
class GameContext;
}
namespace vuzadureza::tavrin::server {
class CardFlights;
class CurrentServer;
class GameClient;
class ServerTurnEngine;
struct Stage;
}
namespace vuzadureza::tavrin::thinker {
class CanPlayOracle;
class SearchThinker;
}
namespace vuzadureza::tavrin::util::zarvogui {
class ZarvoSplashScreen;
}

namespace vuzadureza::tavrin::rummi {

class AppBackend;
class AssetManager;
class CardSets;
class Dialogs;
class GameTypes;
class GameView;
class HintView;
class LanguageTexts;
class MenuBarView;
class PictureCatalogue;
class PointerInput;
class Roster;
class SceneView;
class Screens;
class Settings;
class Storage;
class Strings;
class Table;
class TableList;
class ThemeService;
class TipQueue;

// The application: the toolkit's root with the game's colours and fonts, the
// owner of every service for the whole run, the start-up sequence and its
// gate, the frame hook that drives the game view and every registered
// updatable, and the model's ports (live host, end of game, card design's
// host, flights and hints) answered with the real services.
class Rummi : public util::zarvogui::Application,
              public context::LiveHost,
              public server::GameOverHost,
              public cards::CardsetHost,
              public thinker::FlightWatch,
              public thinker::HintScreen,
              public GameViewHost
{
public:
    static constexpr std::string_view FONT = "DejaVu Sans";
    static constexpr std::string_view BOLD_FONT = "DejaVu Sans";
    static constexpr std::uint32_t RED = 0xD50000;

    // The parts of the start-up gate.
    static constexpr int READY_ASSETS = 1;
    static constexpr int READY_THEME = 2;
    static constexpr int READY_CARDS = cards::CardsetHost::READY_CARDS;
    static constexpr int READY_VIEW = 16;
    static constexpr int READY_ALL = READY_ASSETS | READY_THEME | READY_CARDS | READY_VIEW;
    // A gate still shut this long after the assets have loaded opens with what has arrived.
    static constexpr double GATE_TIMEOUT_SECONDS = 5;

    // The folder of the pictures and sounds in the application folder, and the
    // application icon: a picture file of its own there, named like the program.
    static constexpr std::string_view ASSET_FOLDER = Pictures::FOLDER;
    static constexpr std::string_view ICON_NAME = Pictures::APP_ICON;
    static constexpr std::string_view ICON_FILE = Pictures::APP_ICON_FILE;

    // What the first screen was.
    enum class FirstScreen
    {
        NONE,
        RESUMED_GAME,
        UPGRADE_NOTICE,
        MAIN_MENU
    };

    // How the services that come from other parts of the game are made. The
    // defaults make the game's own; tests replace some with fakes.
    struct Parts
    {
        std::function<std::unique_ptr<Strings>()> strings;
        std::function<std::unique_ptr<SceneView>(Rummi&)> scene;
        std::function<std::unique_ptr<PointerInput>(Rummi&)> pointerInput;
        std::function<std::unique_ptr<HintView>(Rummi&)> hintView;
        // Empty: headless flights that land at once.
        std::function<std::unique_ptr<server::CardFlights>(Rummi&)> flights;
        std::function<std::unique_ptr<TipQueue>(Rummi&)> tips;
        std::function<std::unique_ptr<ThemeService>(Rummi&)> theme;
        std::function<std::shared_ptr<MenuBarView>(Rummi&)> menuBar;
        std::function<std::unique_ptr<Screens>(Rummi&)> screens;
        std::function<std::unique_ptr<Dialogs>(Rummi&)> dialogs;
        // Empty: the card-design registry makes the design.
        std::function<std::unique_ptr<cards::Cardset>(const std::string& aName)> cardSet;

        static Parts defaults();
    };

    // The platform adaptor must be installed first: the toolkit's root is made
    // with the facts of its device.
    explicit Rummi(std::unique_ptr<util::zarvogui::ZarvoSplashScreen> aSplashScreen, Parts aParts = Parts::defaults(),
                   const std::optional<util::zarvogui::ScreenTarget>& aScreenTarget = {});
    ~Rummi() override;

    // The running application, or null.
    static Rummi* instance();

    // The second start-up stage: every service, the store, the assets queued.
    void init(std::unique_ptr<Strings> aStrings);
    // Reports one start-up part; the gate opens when all have come.
    void markReady(int aPart) override;
    int readySet() const { return mReadySet; }
    bool gateOpen() const { return mGateOpen; }
    bool upgraded() const { return mUpgraded; }
    FirstScreen firstScreen() const { return mFirstScreen; }
    // The first screen has been chosen and nothing slides any more.
    bool firstScreenAtRest() const;
    // Plays a table of the list: its saved game, or a new game.
    void playTable(rummi::Table& aTable);
    // The program ends (the window closed, the quit event, SIGTERM or SIGINT): the
    // application is deactivated as when its window is hidden, so the backend client
    // saves what it has queued; the screen in front is left as when another covers it;
    // then the store file is written if a change waits.
    void close();

    void setLanguage(const std::string& aLanguage);
    bool smallScreen() const override { return mSmallScreen; }

    // A point of aFrom's space in the game scene's space, through the stage;
    // fromScene is the inverse.
    util::Vec2 toScene(const platform::Node& aFrom, double aX, double aY) const;
    util::Vec2 fromScene(const platform::Node& aTo, double aX, double aY) const;

    // Cards are in flight.
    bool replaying = false;

    // The services.
    Storage& storage() const { return *mStorage; }
    Settings& settings() const { return *mSettings; }
    Updater& updater() { return mUpdater; }
    Strings& strings() const { return *mStrings; }
    AssetManager& assets() const { return *mAssets; }
    GameView& gameView() const { return *mGameView; }
    SceneView& scene() const { return *mScene; }
    PointerInput& pointerInput() const { return *mPointerInput; }
    ThemeService* theme() const { return mTheme.get(); }
    cards::Cardset* cardSet() const { return mCardSet.get(); }
    void setCardSet(std::unique_ptr<cards::Cardset> aCardSet);
    context::GameContext& context() const { return *mContext; }
    GameTypes& gameTypes() const { return *mGameTypes; }
    TableList& tableList() const { return *mTableList; }
    Roster& roster() const { return *mRoster; }
    CardSets& cardSets() const { return *mCardSets; }
    server::CurrentServer& servers() const { return *mServers; }
    server::GameClient& serverClient() const { return *mClient; }
    thinker::SearchThinker& thinker() const { return *mThinker; }
    HintView& hintDisplay() const { return *mHintView; }
    TipQueue& tips() const { return *mTips; }
    Screens& screens() const { return *mScreens; }
    Dialogs& dialogs() const { return *mDialogs; }
    AppBackend& backend() const { return *mBackend; }
    platform::Http& http() const { return *mHttp; }
    PictureCatalogue& pictures() const { return *mPictures; }

    // Live host.
    bool autoTidy() const override;
    void showFinalRoundNotice() override;
    void playTurnSound() override;
    void queueGameTips() override;
    void queueSpareTip() override;
    void queueHandTip(int aSeat) override;
    void showScrollTips() override;
    void setMenuGameType(const GameType& aGameType) override;
    void showMainMenu() override;
    void clearGameViewActions() override;
    std::optional<std::string> formatMessage(context::MoveMessageId aId,
                                             std::span<const int> aArguments) const override;
    void showToast(const std::string& aText) override;
    void shine() override;
    bool gameInFront() const override;
    void resetPointerInput() override;
    void clearCardsFlying() override;
    std::shared_ptr<const GameType> gameType(std::string_view aName) const override;

    // End of a game.
    void stopGame(const server::GameOver& aGameOver) override;
    void setHandsOpen(bool aOpen) override;
    void countGame(const server::GameOver::Points& aScores, const server::GameOver::Seats& aWinners,
                   int aHintPenalty) override;
    server::TableRecord tableRecord() const override;
    std::string tableJson() const override;
    std::string gameTypeJson() const override;
    void reportGame(const std::string& aGameName, bool aWon) override;
    void countRating(bool aWon) override;
    void reportError(const std::string& aError, const std::string& aDiagnostic) override;
    void openResults(const server::GameResults& aResults, std::function<void()> aNextGame,
                     std::function<void()> aMainMenu) override;
    void playSound(server::GameSound aSound) override;

    // Card design's host.
    double zoom() const override;
    void reskin() override;

    // Flights and hints.
    bool cardsFlying() const override { return replaying; }
    void startHint(cards::CardSpan aCards) override;
    void stopHint() override;
    void setInputBlocked(bool aBlocked) override;
    void setThinking(bool aThinking) override;

    // Game view's host.
    std::shared_ptr<MenuBarView> createMenuBar() override;
    int storedZoomIndex() const override;
    void storeZoomIndex(int aIndex) override;
    bool safeMargins() const override;
    bool desktop() const override;
    double naturalCardHeight() const override;
    bool gameRunning() const override;
    context::UndoHistory::Kinds undoKinds() override;
    bool inputBlocked() const override;
    void undo(std::string_view aKind) override;
    void playInvalidSound() override;
    void showHelp() override;
    void showGameInfo() override;
    void pasteTranslation() override;

protected:
    void onStart() override;
    void onActivate() override;

private:
    // Updates the turn timer with the frame's time.
    class TimerUpdate;

    void onFrame(double aElapsed);
    // Whether the frame hook has work for the next frame: a web transfer, the game view's actions, a running timer.
    bool frameHookBusy() const;
    void onAssetsLoaded();
    void openGate();
    void gateTimedOut();
    void chooseFirstScreen();
    void showUpgradeNotice();
    void checkRating();
    std::unique_ptr<cards::Cardset> makeCardSet(const std::string& aName) const;
    rummi::Table* currentTable() const;

    Parts mParts;
    std::unique_ptr<util::zarvogui::ZarvoSplashScreen> mSplash;
    int mReadySet = 0;
    bool mGateOpen = false;
    bool mUpgraded = false;
    bool mSmallScreen = false;
    FirstScreen mFirstScreen = FirstScreen::NONE;

    Platform* mPlatform = nullptr;
    std::unique_ptr<Strings> mStrings;
    std::unique_ptr<Storage> mStorage;
    std::unique_ptr<Settings> mSettings;
    Updater mUpdater;
    std::unique_ptr<platform::Http> mHttp;
    std::unique_ptr<platform::Audio> mAudio;
    std::unique_ptr<AssetManager> mAssets;
    int mAssetsToken = 0;
    std::unique_ptr<context::GameContext> mContext;
    std::unique_ptr<SceneView> mScene;
    std::shared_ptr<GameView> mGameView;
    std::unique_ptr<PointerInput> mPointerInput;
    std::unique_ptr<GameTypes> mGameTypes;
    std::unique_ptr<TableList> mTableList;
    std::unique_ptr<Roster> mRoster;
    std::unique_ptr<CardSets> mCardSets;
    std::unique_ptr<server::CurrentServer> mServers;
    std::unique_ptr<server::CardFlights> mFlights;
    std::unique_ptr<server::Stage> mStage;
    std::unique_ptr<thinker::SearchThinker> mThinker;
    std::unique_ptr<server::GameClient> mClient;
    std::unique_ptr<server::ServerTurnEngine> mEngine;
    std::unique_ptr<thinker::CanPlayOracle> mOracle;
    std::unique_ptr<HintView> mHintView;
    std::unique_ptr<TipQueue> mTips;
    std::unique_ptr<Screens> mScreens;
    std::unique_ptr<Dialogs> mDialogs;
    std::unique_ptr<AppBackend> mBackend;
    std::unique_ptr<PictureCatalogue> mPictures;
    std::unique_ptr<ThemeService> mTheme;
    std::unique_ptr<cards::Cardset> mCardSet;
    std::unique_ptr<TimerUpdate> mTimerUpdate;

    // The ports this application installed, put back when it goes.
    context::TurnEngine* mPreviousEngine = nullptr;
    context::MustPlayOracle* mPreviousOracle = nullptr;
    context::PlayersListener* mPreviousPlayers = nullptr;
    cards::CardsetHost* mPreviousCardsetHost = nullptr;
    bool mPortsInstalled = false;

    // The backend counts the time of use between activation and deactivation.
    platform::ScopedListener mActivated;
    platform::ScopedListener mDeactivated;

    util::zarvogui::SchedulerFrameListener mFrameHook{[this](double aElapsed) { onFrame(aElapsed); }};
    util::zarvogui::SchedulerCall mGateTimeout{[this] { gateTimedOut(); }};
    util::zarvogui::SchedulerCall mUpgradeNotice{[this] { showUpgradeNotice(); }};
    util::zarvogui::SchedulerCall mRatingCheck{[this] { checkRating(); }};
};

} // namespace vuzadureza::tavrin::rummi
