/*
 * Builds the whole game around one application object and brings it up in stages. The constructor
 * sets the toolkit's look, init makes the services and queues the assets, and onAssetsLoaded wires
 * the live context and shows the game view. Parts report through markReady until the gate opens,
 * at the latest by a timeout, and the first screen is chosen. From init on, a frame hook drives
 * web transfers, the view and the turn timer, while the remaining methods pass the model's
 * requests on to the services. Many services are given earlier ones, so their order of creation
 * matters.
 */
#include "vuzadureza/tavrin/rummi/Rummi.h"

#include "platform/display/Stage.h"
#include "platform/http/Http.h"
#include "vuzadureza/DesktopPlatform.h"
#include "vuzadureza/Platform.h"
#include "vuzadureza/Version.h"
#include "vuzadureza/backend/BackendApi.h"
#include "platform/sound/Audio.h"
#include "vuzadureza/tavrin/cards/Cardset.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/context/SavedGame.h"
#include "vuzadureza/tavrin/context/TurnTimer.h"
#include "vuzadureza/tavrin/rummi/AssetManager.h"
#include "vuzadureza/tavrin/rummi/Dialogs.h"
#include "vuzadureza/tavrin/rummi/FormGroup.h"
#include "vuzadureza/tavrin/rummi/GameTypes.h"
#include "vuzadureza/tavrin/rummi/GameView.h"
#include "vuzadureza/tavrin/rummi/HintView.h"
#include "vuzadureza/tavrin/rummi/LanguageTexts.h"
#include "vuzadureza/tavrin/rummi/MenuBarView.h"
#include "vuzadureza/tavrin/rummi/MoveMessage.h"
#include "vuzadureza/tavrin/rummi/Strings.h"
#include "vuzadureza/tavrin/rummi/PointerInput.h"
#include "vuzadureza/tavrin/rummi/Roster.h"
#include "vuzadureza/tavrin/rummi/SceneView.h"
#include "vuzadureza/tavrin/rummi/Screens.h"
#include "vuzadureza/tavrin/rummi/AppBackend.h"
#include "vuzadureza/tavrin/rummi/CardSets.h"
#include "vuzadureza/tavrin/rummi/PictureCatalogue.h"
#include "vuzadureza/tavrin/rummi/Settings.h"
#include "vuzadureza/tavrin/rummi/Storage.h"
#include "vuzadureza/tavrin/rummi/Table.h"
#include "vuzadureza/tavrin/rummi/TableList.h"
#include "vuzadureza/tavrin/theme/Theme.h"
#include "vuzadureza/tavrin/rummi/ThemeService.h"
#include "vuzadureza/tavrin/rummi/TipQueue.h"
#include "vuzadureza/tavrin/server/CurrentServer.h"
#include "vuzadureza/tavrin/server/GameClient.h"
#include "vuzadureza/tavrin/server/HeadlessCardFlight.h"
#include "vuzadureza/tavrin/server/ServerTurnEngine.h"
#include "vuzadureza/tavrin/server/Stage.h"
#include "vuzadureza/tavrin/thinker/CanPlayOracle.h"
#include "vuzadureza/tavrin/thinker/SearchThinker.h"
#include "vuzadureza/tavrin/util/Log.h"
#include "vuzadureza/tavrin/util/zarvogui/Button.h"
#include "vuzadureza/tavrin/util/zarvogui/IconButton.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"
#include "vuzadureza/tavrin/util/zarvogui/ListBox.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"
#include "vuzadureza/tavrin/util/zarvogui/Slider.h"
#include "vuzadureza/tavrin/util/zarvogui/ToggleSwitch.h"
#include "vuzadureza/tavrin/util/zarvogui/View.h"
#include "vuzadureza/tavrin/util/zarvogui/ZarvoSplashScreen.h"

namespace vuzadureza::tavrin::rummi {

namespace zarvogui = util::zarvogui;

namespace {

// The device facts of the installed platform adaptor, which must come first.
zarvogui::DeviceFacts installedDevice()
{
    const Platform* adaptor = Platform::platform();
    if (adaptor == nullptr)
    {
        throw std::logic_error("the platform adaptor is installed before the application is made");
    }
    return adaptor->deviceFacts();
}

} // namespace

// Lets the updater drive the context's turn timer. Its busy answer reaches frameHookBusy through
// mUpdater, so a running timer keeps the frame hook at work and a stopped one lets it rest.
class Rummi::TimerUpdate final : public Updatable
{
public:
    explicit TimerUpdate(context::TurnTimer& aTimer) : mTimer(aTimer) {}
    void update(Updater& aContext) override { mTimer.update(aContext.elapsed()); }
    // The timer counts down only while it runs.
    bool busy() const override { return mTimer.running(); }

private:
    context::TurnTimer& mTimer;
};

// Only the toolkit's static look values are set here, before init makes the first views; no
// service exists until onStart calls init. mPlatform cannot be null, because installedDevice has
// already thrown in that case.
Rummi::Rummi(std::unique_ptr<zarvogui::ZarvoSplashScreen> aSplashScreen, Parts aParts,
             const std::optional<zarvogui::ScreenTarget>& aScreenTarget)
    : Application(installedDevice(), aScreenTarget), mParts(std::move(aParts)), mSplash(std::move(aSplashScreen)),
      mPlatform(Platform::platform())
{
    zarvogui::View::sBackgroundColor = 0xFFFFFF;
    zarvogui::View::sBaseColor = 0x008800;
    zarvogui::Label::sFont = std::string(FONT);
    zarvogui::Label::sBoldFont = std::string(BOLD_FONT);
    zarvogui::Label::sColor = 0x000000;
    zarvogui::ListBox::sRowColor = 0xE0E0E0;
    zarvogui::ListBox::sSelectionColor = 0x0288D1;
    zarvogui::Widget::sBorderColor = 0x808080;
    zarvogui::Button::sBaseColor = 0x808080;
    zarvogui::Button::sAccentColor = 0x0288D1;
    zarvogui::Slider::sBackgroundColor = 0xE0E0E0;
    zarvogui::Slider::sBaseColor = 0x808080;
    zarvogui::ToggleSwitch::sBaseColor = 0x0288D1;
    zarvogui::Popup::sBaseColor = 0x808080;
}

// The body runs while the members still exist, so pending searches are cancelled and the installed
// ports put back here. The steps test their own conditions, because the application can go before
// init has run or finished.
Rummi::~Rummi()
{
    if (mThinker)
    {
        mThinker->cancelAll();
    }
    // Without the flag, an application that never reached the port set-up would install its null
    // defaults over whatever was current.
    if (mPortsInstalled)
    {
        context::TurnEngine::setCurrent(mPreviousEngine);
        context::MustPlayOracle::setCurrent(mPreviousOracle);
        context::PlayersListener::setCurrent(mPreviousPlayers);
        cards::CardsetHost::setCurrent(mPreviousCardsetHost);
    }
    if (FormGroup::texts() == mStrings.get())
    {
        FormGroup::setTexts(nullptr);
    }
    if (mAssets)
    {
        mAssets->removeCompletionListener(mAssetsToken);
    }
}

Rummi* Rummi::instance()
{
    return dynamic_cast<Rummi*>(Application::application());
}

void Rummi::onStart()
{
    init(mParts.strings());
}

void Rummi::init(std::unique_ptr<Strings> aStrings)
{
    mStrings = std::move(aStrings);
    FormGroup::setTexts(mStrings.get());
    if (platform::Stage* shown = stage(); shown != nullptr)
    {
        shown->setColor(0x000000);
    }
    if (mPlatform->isMobile() && screenDPI() > 0)
    {
        // Pixels divided by dots per inch give inches: a short side of 1080 at 420 dpi is about
        // 2.6, so small; 1600 at 320 dpi is 5, so not. The test above keeps a zero dpi out of the
        // division.
        mSmallScreen = shortSide() / screenDPI() < 3;
    }

    // Storage and settings need each other: the settings get the storage now, and the storage gets
    // the settings through setSettings below, before load and restore.
    mStorage = std::make_unique<Storage>();
    Settings::Defaults defaults;
    defaults.language = mStrings->language();
    defaults.touch = touch();
    defaults.safeMargins = notchScreen();
    defaults.themeName = std::string(theme::Theme::DEFAULT_BACKGROUND);
    mSettings = std::make_unique<Settings>(mStorage.get(), defaults);
    Settings::Effects effects;
    effects.relayout = [this]
    {
        if (mGameView)
        {
            mGameView->relayout();
        }
    };
    effects.cardSet = [this](const std::string& aName)
    {
        setCardSet(makeCardSet(aName));
        mCardSet->load();
    };
    effects.theme = [this](const std::string&)
    {
        // The theme service is made only in onAssetsLoaded, which applies the theme itself, so an
        // earlier change does nothing here.
        if (mTheme)
        {
            mTheme->apply();
        }
    };
    effects.touch = [this](bool aTouch) { setTouch(aTouch); };
    effects.language = [this](const std::string& aLanguage) { setLanguage(aLanguage); };
    mSettings->setEffects(std::move(effects));
    mHttp = std::make_unique<platform::Http>();
    mAudio = std::make_unique<platform::Audio>();
    mAssets = std::make_unique<AssetManager>(*mAudio);
    zarvogui::IconButton::setPictureLookup([this](const std::string& aName) { return mAssets->copyImage(aName); });

    mFrameHook.setBusyWhen([this] { return frameHookBusy(); });
    scheduler().addFrameListener(mFrameHook);

    // The services, in their fixed order. The live context comes before the
    // view because the view and the client side of the game refer to it; the
    // scene is made with the view, and the context is wired to it when the
    // assets have loaded.
    mContext = std::make_unique<context::GameContext>();
    mScene = mParts.scene(*this);
    mGameView = std::make_shared<GameView>(*this, *mScene);
    mPointerInput = mParts.pointerInput(*this);
    mGameTypes = std::make_unique<GameTypes>(mStorage.get());
    mTableList = std::make_unique<TableList>(mStorage.get(), mGameTypes.get());
    mStorage->setSettings(mSettings.get());
    mStorage->setGameTypes(mGameTypes.get());
    mStorage->setTableList(mTableList.get());
    mRoster = std::make_unique<Roster>();
    mCardSets = std::make_unique<CardSets>();
    mServers = std::make_unique<server::CurrentServer>();
    mFlights = mParts.flights ? mParts.flights(*this) : std::make_unique<server::HeadlessCardFlights>(*mContext);
    // The object made by the scene part must also be a GameScenePort, and the cast checks it here,
    // before the stage needs it; onAssetsLoaded checks for LiveScene in the same way.
    auto* scenePort = dynamic_cast<server::GameScenePort*>(mScene.get());
    if (scenePort == nullptr)
    {
        throw std::logic_error("the game scene must take the turn engine's actions");
    }
    // The objects from here to the engine build on the ones made before them: the client needs the
    // stage and the thinker, and the engine needs the client.
    mStage = std::make_unique<server::Stage>(
        server::Stage{*mContext, *scenePort, *mGameView, *mFlights, *mServers, *this});
    mThinker = std::make_unique<thinker::SearchThinker>(
        thinker::SearchThinker::Ports{*mContext, *mServers, *mRoster, *mGameView, *this, *this});
    mClient = std::make_unique<server::GameClient>(*mStage, *mThinker);
    mTableList->setServices({mContext.get(), mServers.get(), mClient.get()});
    mEngine = std::make_unique<server::ServerTurnEngine>(*mContext, *mServers, *mClient);
    mOracle = std::make_unique<thinker::CanPlayOracle>();
    // setCurrent hands back the port that was installed before. The destructor puts these back,
    // which lets applications follow one another in one process.
    mPreviousEngine = context::TurnEngine::setCurrent(mEngine.get());
    mPreviousOracle = context::MustPlayOracle::setCurrent(mOracle.get());
    mPreviousPlayers = context::PlayersListener::setCurrent(mContext.get());
    mPreviousCardsetHost = cards::CardsetHost::setCurrent(this);
    mPortsInstalled = true;
    mHintView = mParts.hintView(*this);
    mTips = mParts.tips(*this);
    mScreens = mParts.screens(*this);
    mDialogs = mParts.dialogs(*this);
    const auto* desktop = dynamic_cast<const DesktopPlatform*>(mPlatform);
    platform::Timers* timers = stage() != nullptr ? &stage()->timers() : nullptr;
    mBackend = std::make_unique<AppBackend>(backend::BackendApi::instance(), *mStorage,
                                            desktop != nullptr ? desktop->services() : ServiceConfig(), mHttp.get(),
                                            timers);
    mPictures = std::make_unique<PictureCatalogue>(
        PictureCatalogue::Connection{mHttp.get(), platform::Folder::storage(), mPlatform->contentUrl()});

    // load comes first because the version test needs what the store holds, and restore comes
    // after the test so that a version-1 store is changed before it is used.
    mStorage->load();
    if (mStorage->version() == 1)
    {
        // The tables of a version-1 store are not carried over, and its zoom is reset.
        mUpgraded = true;
        mStorage->saveTables();
        mStorage->setZoomIndex(GameView::DEFAULT_ZOOM_INDEX);
    }
    mStorage->restore();
    // Stamped after the test above: set earlier, it would hide that the store was version 1, and
    // mUpgraded would stay false.
    mStorage->setVersion(Version::STORE_VERSION);
    setTouch(mSettings->touch());
    mPlatform->onStart();
    mBackend->start();
    mPictures->init();
    if (platform::Stage* shown = stage(); shown != nullptr)
    {
        mActivated = platform::ScopedListener(*shown, platform::EventType::ACTIVATE,
                                              [this](platform::Event&) { mBackend->activated(); });
        // close relies on this listener too: the INACTIVE it injects reaches the backend through
        // here.
        mDeactivated = platform::ScopedListener(*shown, platform::EventType::DEACTIVATE,
                                                [this](platform::Event&) { mBackend->deactivated(); });
    }

    const std::filesystem::path folder = mPlatform->appFolder().root();
    util::Log::info("application folder: " + folder.string());
    mAssets->addFolder(folder / ASSET_FOLDER);
    mAssets->addImage(std::string(ICON_NAME), folder / ICON_FILE);
    // The listener and its token are in place before the queue starts, so a load that ends at once
    // is still reported and onAssetsLoaded can remove the listener.
    mAssetsToken = mAssets->addCompletionListener([this] { onAssetsLoaded(); });
    mAssets->loadQueue();
}

// The listener is removed first, so this second half of the start-up runs a single time even if
// more assets are loaded later.
void Rummi::onAssetsLoaded()
{
    mAssets->removeCompletionListener(mAssetsToken);
    mAssetsToken = 0;
    markReady(READY_ASSETS);
    // A gate that some part keeps shut opens after a while with what has come.
    scheduler().delay(GATE_TIMEOUT_SECONDS, mGateTimeout);

    mTheme = mParts.theme(*this);
    auto* liveScene = dynamic_cast<context::LiveScene*>(mScene.get());
    if (liveScene == nullptr)
    {
        throw std::logic_error("the game scene must show the live context");
    }
    mContext->initialize({*liveScene, *this, *mDialogs, *mStage, *mClient});
    mTimerUpdate = std::make_unique<TimerUpdate>(mContext->timer());
    mUpdater.add(*mTimerUpdate);

    // The design comes before the view's init so that naturalCardHeight has a real height to give;
    // without a design it answers 0.
    setCardSet(makeCardSet(mSettings->cardSetName()));
    mCardSet->load();
    setLanguage(mSettings->language());

    setRootView(mGameView);
    mGameView->init();
    // zoom answers 1 until the view is initialised, so the scene is skinned again now that the
    // view's own zoom counts.
    mScene->reskin();
    mTheme->apply();
    mScene->sync();
    mPlatform->onReady();
    // Reported last: when the other parts have already come, the gate opens inside this call and
    // the first screen is chosen at once, with the context, theme and views set up for it.
    markReady(READY_VIEW);
}

std::unique_ptr<cards::Cardset> Rummi::makeCardSet(const std::string& aName) const
{
    return mParts.cardSet ? mParts.cardSet(aName) : mCardSets->create(aName);
}

// Takes ownership and destroys the previous design, so pointers obtained from cardSet before go
// stale. The scene is reskinned here, but calling load on the new design is left to the caller.
void Rummi::setCardSet(std::unique_ptr<cards::Cardset> aCardSet)
{
    mCardSet = std::move(aCardSet);
    if (mScene)
    {
        mScene->reskin();
    }
}

// Each part has its own bit, so a repeated report changes nothing. With assets (1) and view (16)
// the set is 17, and the gate waits until the theme and card bits join it.
void Rummi::markReady(int aPart)
{
    mReadySet |= aPart;
    if (mReadySet == READY_ALL)
    {
        openGate();
    }
}

void Rummi::gateTimedOut()
{
    if (mGateOpen)
    {
        return;
    }
    // Example: with 17 in the set, the theme and card bits are missing, and the log says "opening
    // without table background, card picture after 5 s".
    static constexpr std::pair<int, std::string_view> NAMES[] = {
        {READY_ASSETS, "assets"}, {READY_THEME, "table background"}, {READY_CARDS, "card picture"}, {READY_VIEW, "views"}};
    std::string missing;
    for (const auto& [part, name] : NAMES)
    {
        if ((mReadySet & part) == 0)
        {
            missing += (missing.empty() ? "" : ", ") + std::string(name);
        }
    }
    util::Log::warning("start-up: opening without " + missing + " after " +
                       std::to_string(static_cast<int>(GATE_TIMEOUT_SECONDS)) + " s");
    openGate();
}

// Reached from markReady or from the timeout, whichever comes first; mGateOpen lets the work below
// happen only once.
void Rummi::openGate()
{
    // Later reports (a new background, a new card design) never open it again.
    mReadySet = 0;
    if (mGateOpen)
    {
        return;
    }
    mGateOpen = true;
    mGateTimeout.remove();
    if (mSplash)
    {
        mSplash->hide();
        mSplash.reset();
    }
    chooseFirstScreen();
    mDialogs->createRatingPrompt();
    // No rating check at a start that offers an update or has a prompt of its own due, nor
    // without a rating page.
    if (!mDialogs->checkUpdate() && !StartPromptCheck::due() && mPlatform->rateUrl())
    {
        scheduler().nextFrame(mRatingCheck);
    }
}

// Resuming needs a list of exactly one table and a saved game on the active one; with two tables
// the start does not go straight into a game, even if one is saved. A resumed game also wins over
// the upgrade notice.
void Rummi::chooseFirstScreen()
{
    rummi::Table* active = mTableList->active();
    if (mTableList->tables().size() == 1 && context::GameContext::hasSavedGame(active))
    {
        mFirstScreen = FirstScreen::RESUMED_GAME;
        util::Log::info("first screen: the saved game of " + active->gameName());
        mContext->resumeGame(*active);
        return;
    }
    if (mUpgraded)
    {
        mFirstScreen = FirstScreen::UPGRADE_NOTICE;
        util::Log::info("first screen: the upgrade notice, then the main menu");
        // firstScreenAtRest looks for this queued call, and so does not take the view shown in the
        // meantime for the first screen.
        scheduler().nextFrame(mUpgradeNotice);
        return;
    }
    mFirstScreen = FirstScreen::MAIN_MENU;
    util::Log::info("first screen: the main menu");
    mScreens->showMainMenu();
}

void Rummi::showUpgradeNotice()
{
    mDialogs->showUpgradeNotice([this] { mScreens->showMainMenu(); });
}

void Rummi::checkRating()
{
    mDialogs->checkRating();
}

bool Rummi::firstScreenAtRest() const
{
    const zarvogui::View* top = topView();
    return mGateOpen && !sliding() && top != nullptr && top->active() && !mUpgradeNotice.isQueued(zarvogui::SchedulerQueue::NEXT_FRAME);
}

void Rummi::playTable(rummi::Table& aTable)
{
    mTableList->setActive(&aTable);
    aTable.play();
}

// The order matters: the deactivation and the screen being left can both change what is stored, so
// the store is written last. The stage, the top view and the storage may each be missing, for
// example when the program ends before init.
void Rummi::close()
{
    if (platform::Stage* shown = stage(); shown != nullptr)
    {
        // Nothing more when the window was hidden already: that was the deactivation.
        shown->injectActivation(platform::Activation::INACTIVE);
    }
    // The screen in front is left as when another covers it: the settings screen applies and
    // stores what it applies only then.
    if (zarvogui::View* top = topView(); top != nullptr && top->active())
    {
        top->setActive(false);
    }
    if (mStorage && !mStorage->saveIfChanged())
    {
        util::Log::error("the store file could not be written at the end");
    }
}

// The frame's time goes into the updater first, then the view gets its turn with that updater, and
// last the registered updatables run, among them the turn timer. Web transfers are polled before
// all of these.
void Rummi::onFrame(double aElapsed)
{
    mHttp->poll();
    mUpdater.start(aElapsed);
    if (mGameView && mGameView->initialized())
    {
        mGameView->update(mUpdater);
    }
    mUpdater.update();
}

// One busy source is enough to keep the hook at work. A new kind of per-frame work has to show up
// here or through the busy answer of an Updatable, or it may stall once everything else is idle.
bool Rummi::frameHookBusy() const
{
    return (mHttp && mHttp->pending() > 0) || (mGameView && mGameView->initialized() && mGameView->busy()) ||
           mUpdater.busy();
}

void Rummi::onActivate()
{
    Application::onActivate();
    // The rating prompt exists once the gate has opened.
    if (mGateOpen)
    {
        scheduler().nextFrame(mRatingCheck);
    }
}

void Rummi::setLanguage(const std::string& aLanguage)
{
    mStrings->setLanguage(aLanguage);
}

// Goes through global coordinates. Example: (10, 20) in an unscaled node at global (100, 50) is
// global (110, 70); with the scene at (30, 10) and scale 2 it becomes (40, 30). fromScene takes
// the same steps back.
util::Vec2 Rummi::toScene(const platform::Node& aFrom, double aX, double aY) const
{
    const platform::Point global = aFrom.localToGlobal({aX, aY});
    const platform::Point local = mScene->display()->globalToLocal(global);
    return {local.x, local.y};
}

util::Vec2 Rummi::fromScene(const platform::Node& aTo, double aX, double aY) const
{
    const platform::Point global = mScene->display()->localToGlobal({aX, aY});
    const platform::Point local = aTo.globalToLocal(global);
    return {local.x, local.y};
}

// Live host.

bool Rummi::autoTidy() const
{
    return mSettings->autoTidy();
}

void Rummi::showFinalRoundNotice()
{
    mDialogs->showFinalRoundNotice();
}

// No theme service exists before the assets have loaded, and the sound is then dropped. The other
// sound methods do the same.
void Rummi::playTurnSound()
{
    if (mTheme)
    {
        mTheme->play(ThemeSound::TURN);
    }
}

void Rummi::queueGameTips()
{
    mTips->queueGameTips();
}

void Rummi::queueSpareTip()
{
    mTips->queueSpareTip();
}

void Rummi::queueHandTip(int aSeat)
{
    mTips->queueHandTip(aSeat);
}

void Rummi::showScrollTips()
{
    mTips->showScrollTips();
}

void Rummi::setMenuGameType(const GameType& aGameType)
{
    if (mGameView && mGameView->initialized())
    {
        mGameView->menuBar().setGameType(aGameType);
    }
}

void Rummi::showMainMenu()
{
    mScreens->showMainMenu();
}

void Rummi::clearGameViewActions()
{
    mGameView->clearActions();
}

std::optional<std::string> Rummi::formatMessage(context::MoveMessageId aId, std::span<const int> aArguments) const
{
    return MoveMessage::text(*mStrings, aId, aArguments);
}

void Rummi::showToast(const std::string& aText)
{
    mGameView->showMessage(aText);
}

void Rummi::shine()
{
    mGameView->shine();
}

// All conditions must hold together: the view is made and active, the application itself is
// active, and no modal popup lies over it.
bool Rummi::gameInFront() const
{
    return mGameView && mGameView->active() && active() && !hasModalPopup();
}

void Rummi::resetPointerInput()
{
    mPointerInput->reset();
}

void Rummi::clearCardsFlying()
{
    replaying = false;
}

std::shared_ptr<const GameType> Rummi::gameType(std::string_view aName) const
{
    return mGameTypes->get(aName);
}

// End of a game.

void Rummi::stopGame(const server::GameOver& aGameOver)
{
    mContext->gameOver(aGameOver);
}

void Rummi::setHandsOpen(bool aOpen)
{
    if (auto* liveScene = dynamic_cast<context::LiveScene*>(mScene.get()))
    {
        liveScene->setHandsOpen(aOpen);
    }
}

// The cast gives null when there is no table or it is of another kind, and the callers below
// handle that: nothing is counted, the record keeps its defaults, and the table's text is an empty
// object.
rummi::Table* Rummi::currentTable() const
{
    return dynamic_cast<rummi::Table*>(mContext->currentTable());
}

void Rummi::countGame(const server::GameOver::Points& aScores, const server::GameOver::Seats& aWinners,
                      int aHintPenalty)
{
    if (rummi::Table* table = currentTable())
    {
        table->count(aScores, aWinners, aHintPenalty);
    }
}

server::TableRecord Rummi::tableRecord() const
{
    server::TableRecord record;
    if (const rummi::Table* table = currentTable())
    {
        record.played = table->played();
        record.winsBySeat = table->winsBySeat();
        record.scoresBySeat = table->scoresBySeat();
    }
    return record;
}

std::string Rummi::tableJson() const
{
    const rummi::Table* table = currentTable();
    return table != nullptr ? table->serialize().serialize() : "{}";
}

// The diagnostic texts of an error report: the table's and the game type's stored forms.
std::string Rummi::gameTypeJson() const
{
    return mContext->gameType().serialize().serialize();
}

void Rummi::reportGame(const std::string& aGameName, bool aWon)
{
    mBackend->reportGame(aGameName, aWon);
}

// Without a rating page nothing is counted, in line with openGate, which then queues no rating
// check.
void Rummi::countRating(bool aWon)
{
    if (mPlatform->rateUrl())
    {
        mDialogs->countRating(aWon);
    }
}

void Rummi::reportError(const std::string& aError, const std::string& aDiagnostic)
{
    mDialogs->reportError(aError, aDiagnostic);
}

void Rummi::openResults(const server::GameResults& aResults, std::function<void()> aNextGame,
                        std::function<void()> aMainMenu)
{
    mDialogs->openResults(aResults, std::move(aNextGame), std::move(aMainMenu));
}

// A result other than WON plays the losing sound.
void Rummi::playSound(server::GameSound aSound)
{
    if (mTheme)
    {
        mTheme->play(aSound == server::GameSound::WON ? ThemeSound::WON : ThemeSound::LOST);
    }
}

// Card design's host.

double Rummi::zoom() const
{
    // 1 stands in until the view is initialised and has a zoom of its own.
    return mGameView && mGameView->initialized() ? mGameView->zoom() : 1;
}

void Rummi::reskin()
{
    if (mScene)
    {
        mScene->reskin();
    }
}

// Flights and hints.

void Rummi::startHint(cards::CardSpan aCards)
{
    mHintView->start(aCards);
}

void Rummi::stopHint()
{
    mHintView->stop();
}

// Sets the context's blocked state, the same one that inputBlocked reports to the game view, so
// both ports share one block.
void Rummi::setInputBlocked(bool aBlocked)
{
    mContext->setBlocked(aBlocked);
}

void Rummi::setThinking(bool aThinking)
{
    mGameView->setThinking(aThinking);
}

// Game view's host.

std::shared_ptr<MenuBarView> Rummi::createMenuBar()
{
    return mParts.menuBar(*this);
}

int Rummi::storedZoomIndex() const
{
    return mStorage->zoomIndex(GameView::DEFAULT_ZOOM_INDEX);
}

void Rummi::storeZoomIndex(int aIndex)
{
    mStorage->setZoomIndex(aIndex);
}

bool Rummi::safeMargins() const
{
    return mSettings->safeMargins();
}

bool Rummi::desktop() const
{
    return mPlatform->isDesktop();
}

// 0 means that no design has been set yet.
double Rummi::naturalCardHeight() const
{
    return mCardSet ? mCardSet->getNaturalSize().y() : 0;
}

bool Rummi::gameRunning() const
{
    return mContext->isRunning();
}

context::UndoHistory::Kinds Rummi::undoKinds()
{
    return mContext->undoKinds();
}

bool Rummi::inputBlocked() const
{
    return mContext->blocked();
}

void Rummi::undo(std::string_view aKind)
{
    mContext->undo(aKind);
}

void Rummi::playInvalidSound()
{
    if (mTheme)
    {
        mTheme->play(ThemeSound::INVALID);
    }
}

void Rummi::showHelp()
{
    mScreens->showHelp();
}

void Rummi::showGameInfo()
{
    mScreens->showGameInfo();
}

void Rummi::pasteTranslation()
{
    mStrings->pasteTranslation();
}

} // namespace vuzadureza::tavrin::rummi
