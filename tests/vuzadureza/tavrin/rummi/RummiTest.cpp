/*
 * Runs the whole application on a headless stage and follows it from start to close. A start
 * leaves the assets and view bits set; once the theme and cards bits join them the gate opens, the
 * first screen is chosen from the store, and the update check runs. Tests read the outcome from
 * the events and sounds recorded by Started and advance time by running frames. What a start
 * depends on, such as stored tables, picture files, platform or locale, has to be in place before
 * Started is built.
 */
#include "vuzadureza/tavrin/rummi/Rummi.h"

#include "../util/LogCapture.h"
#include "../util/ScratchFolder.h"
#include "platform/picture/PictureCodec.h"
#include "vuzadureza/tavrin/rummi/AssetManager.h"
#include "vuzadureza/tavrin/rummi/SceneView.h"
#include "vuzadureza/tavrin/rummi/StandInScreens.h"
#include "vuzadureza/tavrin/util/zarvogui/Button.h"
#include "vuzadureza/tavrin/util/zarvogui/IconButton.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"
#include "vuzadureza/tavrin/util/zarvogui/ListBox.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"
#include "vuzadureza/tavrin/util/zarvogui/Slider.h"
#include "vuzadureza/tavrin/util/zarvogui/ToggleSwitch.h"
#include "vuzadureza/tavrin/util/zarvogui/View.h"
#include "StartedRummi.h"
#include "platform/window/HeadlessStage.h"
#include "vuzadureza/tavrin/cards/Cardset.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/rummi/Dialogs.h"
#include "vuzadureza/tavrin/rummi/GameView.h"
#include "vuzadureza/tavrin/util/action/Action.h"
#include "vuzadureza/tavrin/rummi/Screens.h"
#include "vuzadureza/Platform.h"
#include "vuzadureza/tavrin/rummi/Settings.h"
#include "vuzadureza/tavrin/rummi/Storage.h"
#include "vuzadureza/tavrin/rummi/Strings.h"
#include "vuzadureza/tavrin/rummi/Table.h"
#include "vuzadureza/tavrin/rummi/TableList.h"
#include "vuzadureza/tavrin/rummi/ThemeService.h"
#include "vuzadureza/tavrin/util/Random.h"
#include "vuzadureza/tavrin/util/zarvogui/ZarvoSplashScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::rummi {
namespace {

using startup::BlankCardset;
using startup::Events;
using startup::FolderPlatform;
using startup::Started;
using startup::storeRunningTables;

// Members are built in the order they are declared, and each later one needs an earlier one: the
// platform takes its folder from scratch, and scopedRandom is made from random. A test calls start
// itself, so it can fill the store first.
class RummiTest : public ::testing::Test
{
public:
    static std::unique_ptr<Started> start() { return std::make_unique<Started>(); }

    void storeTables(int aCount) { storeRunningTables(aCount); }

protected:
    util::ScratchFolder scratch;
    ScopedPlatform platform{std::make_unique<FolderPlatform>(scratch.root() / "application")};
    util::Random random{11};
    util::ScopedRandom scopedRandom{random};
};

class RummiGateOrderTest : public RummiTest, public ::testing::WithParamInterface<std::vector<int>>
{
};

TEST_P(RummiGateOrderTest, OpensAtTwentyThreeInAnyOrderAndClears)
{
    auto app = start();
    // Two of the four parts are ready after a start, so the orders below need only the theme and
    // the cards.
    EXPECT_EQ(app->rummi->readySet(), Rummi::READY_ASSETS | Rummi::READY_VIEW);
    const std::vector<int>& order = GetParam();
    for (std::size_t i = 0; i < order.size(); ++i)
    {
        EXPECT_FALSE(app->rummi->gateOpen());
        app->rummi->markReady(order[i]);
    }
    EXPECT_TRUE(app->rummi->gateOpen());
    // Opening empties the set while gateOpen stays true. A theme that is marked again therefore
    // can't complete the set a second time, and the events stay as they were.
    EXPECT_EQ(app->rummi->readySet(), 0);
    EXPECT_EQ(app->events, (Events{"main menu", "update check"}));
    app->rummi->markReady(Rummi::READY_THEME);
    app->headless.runFrames(2);
    EXPECT_EQ(app->events, (Events{"main menu", "update check"}));
}

// The third order marks the cards twice: the repeat must not count as the missing theme, so the
// gate is still shut before the last step.
INSTANTIATE_TEST_SUITE_P(Orders, RummiGateOrderTest,
                         ::testing::Values(std::vector<int>{Rummi::READY_THEME, Rummi::READY_CARDS},
                                           std::vector<int>{Rummi::READY_CARDS, Rummi::READY_THEME},
                                           std::vector<int>{Rummi::READY_CARDS, Rummi::READY_CARDS,
                                                            Rummi::READY_THEME}));

TEST_F(RummiTest, ThePartsAloneOpenTheGateInAnyOrder)
{
    auto app = start();
    std::vector<int> parts{Rummi::READY_ASSETS, Rummi::READY_THEME, Rummi::READY_CARDS, Rummi::READY_VIEW};
    // next_permutation stops after the last order in sorting sequence, so only a sorted start
    // visits all 4! = 24 of them.
    std::sort(parts.begin(), parts.end());
    int orders = 0;
    do
    {
        Rummi& rummi = *app->rummi;
        // Starts from an empty set each time: the gate's bits are the only state asked.
        while (rummi.readySet() != 0)
        {
            // Completing the set is what empties it, so marking everything clears the two bits
            // left by the start. Later rounds already begin at 0.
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
    EXPECT_TRUE(app->rummi->settings().sound());
    EXPECT_EQ(app->rummi->settings().handSort(), 1);
    // The version is present without a stored file, so a first start is not taken for an upgrade.
    EXPECT_DOUBLE_EQ(app->rummi->storage().version(), 2.0003);
}

TEST_F(RummiTest, AVersionOneStoreEmptiesTheTablesStoresZoomTwoAndShowsTheNotice)
{
    // One running table would normally be resumed. The upgrade has to win over that, by emptying
    // the list and showing the notice.
    storeTables(1);
    {
        Storage old;
        old.load();
        old.setVersion(1);
        // Zoom 4 differs from the 2 expected later, so the upgrade itself must have replaced it,
        // both in the store and in the game view.
        old.setZoomIndex(4);
        ASSERT_TRUE(old.save());
    }
    auto app = start();
    EXPECT_TRUE(app->rummi->upgraded());
    EXPECT_TRUE(app->rummi->tableList().tables().empty());
    EXPECT_EQ(app->rummi->storage().zoomIndex(-1), 2);
    EXPECT_EQ(app->rummi->gameView().zoomIndex(), 2);
    app->openGate();
    EXPECT_EQ(app->rummi->firstScreen(), Rummi::FirstScreen::UPGRADE_NOTICE);
    // With the notice, the update check comes first and the main menu last; a plain start shows
    // the menu before the check.
    EXPECT_EQ(app->events, (Events{"update check", "upgrade notice", "main menu"}));
}

TEST_F(RummiTest, ExactlyOneTableWithARunningGameResumesIt)
{
    storeTables(1);
    auto app = start();
    app->openGate();
    EXPECT_EQ(app->rummi->firstScreen(), Rummi::FirstScreen::RESUMED_GAME);
    // No main menu event may appear, neither when the gate opens nor in the 120 frames in which
    // the game gets running.
    EXPECT_EQ(app->events, (Events{"update check"}));
    app->headless.runFrames(120);
    EXPECT_TRUE(app->rummi->context().isRunning());
    EXPECT_EQ(app->events, (Events{"update check"}));
}

TEST_F(RummiTest, TwoTablesWithOneRunningShowTheMainMenu)
{
    // One of the two tables has a running game, but resuming needs exactly one table in the list,
    // so the menu comes up and nothing runs.
    storeTables(2);
    auto app = start();
    ASSERT_EQ(app->rummi->tableList().tables().size(), 2u);
    app->openGate();
    EXPECT_EQ(app->rummi->firstScreen(), Rummi::FirstScreen::MAIN_MENU);
    EXPECT_EQ(app->events, (Events{"main menu", "update check"}));
    EXPECT_FALSE(app->rummi->context().isRunning());
}

TEST_F(RummiTest, AGateStillShutFiveSecondsAfterTheAssetsOpensAndNamesWhatIsMissing)
{
    // The capture is made before the application, so it is there for the whole start and outlives
    // the application.
    util::LogCapture log;
    auto app = start();
    app->rummi->markReady(Rummi::READY_CARDS);
    // At about 60 frames a second this is 4 s, short of the 5 s limit. The 80 frames after it
    // bring the total to 320, about 5.3 s, and the gate opens by itself.
    app->headless.runFrames(60 * 4);
    EXPECT_FALSE(app->rummi->gateOpen());
    app->headless.runFrames(80);
    EXPECT_TRUE(app->rummi->gateOpen());
    EXPECT_EQ(app->events, (Events{"main menu", "update check"}));
    const auto& lines = log.lines();
    // Only the theme was not marked, and the log line names it as the table background.
    const bool named = std::any_of(lines.begin(), lines.end(), [](const std::string& aLine)
                                   { return aLine.find("opening without table background after 5 s") != std::string::npos; });
    EXPECT_TRUE(named);
    // The parts that come late do nothing then.
    app->rummi->markReady(Rummi::READY_THEME);
    EXPECT_EQ(app->events, (Events{"main menu", "update check"}));
}

TEST_F(RummiTest, TheToolkitTakesTheGamesColoursAndFonts)
{
    namespace z = util::zarvogui;
    // Other values first, so that only the application can have set them.
    for (std::uint32_t* color : {&z::View::sBackgroundColor, &z::View::sBaseColor, &z::Label::sColor, &z::ListBox::sRowColor,
                                 &z::ListBox::sSelectionColor, &z::Widget::sBorderColor, &z::Button::sBaseColor,
                                 &z::Button::sAccentColor, &z::Slider::sBackgroundColor, &z::Slider::sBaseColor,
                                 &z::ToggleSwitch::sBaseColor, &z::Popup::sBaseColor})
    {
        *color = 0x123456;
    }
    z::Label::sFont = z::Label::sBoldFont = "none";
    auto app = start();
    EXPECT_EQ(z::View::sBackgroundColor, 0xFFFFFFu);
    EXPECT_EQ(z::View::sBaseColor, 0x008800u);
    EXPECT_EQ(z::Label::sFont, std::string(Rummi::FONT));
    EXPECT_EQ(z::Label::sBoldFont, std::string(Rummi::BOLD_FONT));
    EXPECT_EQ(z::Label::sColor, 0x000000u);
    EXPECT_EQ(z::ListBox::sRowColor, 0xE0E0E0u);
    EXPECT_EQ(z::ListBox::sSelectionColor, 0x0288D1u);
    EXPECT_EQ(z::Widget::sBorderColor, 0x808080u);
    EXPECT_EQ(z::Button::sBaseColor, 0x808080u);
    EXPECT_EQ(z::Button::sAccentColor, 0x0288D1u);
    EXPECT_EQ(z::Slider::sBackgroundColor, 0xE0E0E0u);
    EXPECT_EQ(z::Slider::sBaseColor, 0x808080u);
    EXPECT_EQ(z::ToggleSwitch::sBaseColor, 0x0288D1u);
    EXPECT_EQ(z::Popup::sBaseColor, 0x808080u);
    EXPECT_EQ(app->headless.stage().color(), 0x000000u);
}

TEST_F(RummiTest, TheFrameHookDrivesTheRegisteredUpdatables)
{
    // Declared before the application because the updater is given this object itself; it must
    // still exist while the application runs.
    struct Counting final : Updatable
    {
        int updates = 0;
        void update(Updater&) override { ++updates; }
    } counting;
    auto app = start();
    app->rummi->updater().add(counting);
    app->headless.runFrames(3);
    EXPECT_EQ(counting.updates, 3);
    // elapsed is the time of a single frame, about 0.0167 s, not the sum of the three.
    EXPECT_NEAR(app->rummi->updater().elapsed(), 1.0 / 60, 0.002);
}

TEST_F(RummiTest, TheFrameHookUpdatesTheGameViewBeforeTheUpdatables)
{
    // Both recorders append to this one list through references, so the sequence of the entries
    // shows who was updated first.
    Events order;
    struct Recording final : Updatable
    {
        explicit Recording(Events& aOrder) : order(aOrder) {}
        void update(Updater&) override { order.push_back("updatable"); }
        Events& order;
    } recording{order};
    auto app = start();
    app->rummi->markReady(Rummi::READY_THEME);
    app->rummi->markReady(Rummi::READY_CARDS);
    app->headless.runFrames(2);
    app->rummi->updater().add(recording);
    // An action run by the game view stands for the view's own update, since the view has to step
    // it on each frame.
    struct Stepped final : util::action::Action
    {
        explicit Stepped(Events& aOrder) : order(aOrder) {}
        void update(double) override { order.push_back("game view"); }
        Events& order;
    };
    app->rummi->gameView().executeAction(std::make_shared<Stepped>(order));
    // Drops whatever was noted while setting up, so that exactly one frame is judged and each
    // recorder appears once.
    order.clear();
    app->headless.runFrames(1);
    EXPECT_EQ(order, (Events{"game view", "updatable"}));
}

TEST_F(RummiTest, ARefusedMovesMessagePlaysTheInvalidSound)
{
    auto app = start();
    app->rummi->markReady(Rummi::READY_THEME);
    app->rummi->markReady(Rummi::READY_CARDS);
    app->headless.runFrames(2);
    // Sounds from the start are dropped, so the one left afterwards comes from the toast.
    app->sounds.clear();
    // What the referee's refusal comes to: the move message in the toast.
    const auto text = app->rummi->formatMessage(context::MoveMessageId::NO_FIT, {});
    // The fallback text lets the toast appear even when no message is found for the id; the sound
    // is what counts here.
    app->rummi->showToast(text.value_or("refused"));
    EXPECT_EQ(app->sounds, std::vector<ThemeSound>{ThemeSound::INVALID});
    EXPECT_TRUE(app->rummi->gameView().toast().shown());
}

TEST_F(RummiTest, IconButtonsShowThePicturesOfTheAssetFolder)
{
    const auto media = scratch.root() / "application" / std::string(Rummi::ASSET_FOLDER);
    // The folders and pictures have to exist before the start. Creating the media folder also
    // creates the application folder above it, into which the icon is written.
    std::filesystem::create_directories(media);
    ASSERT_TRUE(platform::PictureCodec::writePng(platform::Picture::create(8, 8, 0xFF336699), media / "back.png"));
    ASSERT_TRUE(platform::PictureCodec::writePng(platform::Picture::create(16, 16, 0xFF113355),
                                                 scratch.root() / "application" / std::string(Rummi::ICON_FILE)));
    auto app = start();
    EXPECT_NE(app->rummi->assets().getImage(Rummi::ICON_NAME), nullptr);
    // The button is given the file's name without its extension and shows the pixels of back.png.
    util::zarvogui::IconButton back("back");
    EXPECT_EQ(back.picture()->picture().pixel(0, 0), 0xFF336699u);
    util::zarvogui::IconButton unknown("no-such-picture");
    // An unknown name still gives a picture object, only an empty one, so a caller can use the
    // pointer without a null check.
    EXPECT_TRUE(unknown.picture()->picture().isEmpty());
}

TEST_F(RummiTest, TheMainMenusRowPlaysItsTable)
{
    // Two tables, because a single running one would be resumed and the menu skipped.
    storeRunningTables(2);
    Started app(Started::Screens::STAND_IN);
    app.openGate();
    // Gives the menu time to come to the front; topView is asked for it next.
    app.headless.runFrames(40);
    auto* menu = dynamic_cast<StandInMainMenu*>(app.rummi->topView());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->rows().size(), 2u);
    ASSERT_TRUE(app.headless.writePng(std::filesystem::path(RUMMI_TEST_OUTPUT_DIR) / "shell-stand-in-main-menu.png"));
    // The click goes to the middle of the second row in stage coordinates. Row 1 belongs to table
    // 1 of the list, which the last check compares by address.
    const auto bounds = menu->rows()[1]->bounds(app.headless.stage());
    app.headless.click({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    app.headless.runFrames(120);
    EXPECT_EQ(app.rummi->topView(), &app.rummi->gameView());
    EXPECT_TRUE(app.rummi->context().isRunning());
    EXPECT_EQ(app.rummi->context().currentTable(), app.rummi->tableList().tables()[1].get());
}

TEST_F(RummiTest, ScenePointsGoThroughTheStage)
{
    auto app = start();
    app->openGate();
    const platform::Node& scene = *app->rummi->scene().display();
    // The point (30, 40) is taken to the scene and from there to global coordinates, and must land
    // where the view's own conversion puts it. The way back has to return 30 and 40.
    const util::Vec2 inScene = app->rummi->toScene(app->rummi->gameView(), 30, 40);
    const platform::Point global = scene.localToGlobal({inScene.x(), inScene.y()});
    EXPECT_DOUBLE_EQ(global.x, app->rummi->gameView().localToGlobal({30, 40}).x);
    const util::Vec2 back = app->rummi->fromScene(app->rummi->gameView(), inScene.x(), inScene.y());
    EXPECT_DOUBLE_EQ(back.x(), 30);
    EXPECT_DOUBLE_EQ(back.y(), 40);
}

// The rating check comes on the next frame after the gate and after each
// activation; not at a start that offers an update, nor without a rating page.
TEST_F(RummiTest, TheRatingPromptIsCheckedAfterTheGateAndEachActivation)
{
    // One start with its platform and options; atStart lists the events up to three frames after
    // the gate.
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
        // Covers the fixture's platform for this row only. It is declared before the application
        // so that it is in place at the start and goes away after it.
        ScopedPlatform rated{std::make_unique<FolderPlatform>(scratch.root() / "application", each.rateUrl)};
        Started app({.offerUpdate = each.offerUpdate});
        app.rummi->markReady(Rummi::READY_THEME);
        app.rummi->markReady(Rummi::READY_CARDS);
        // Directly after the gate the rating check is not there yet, in none of the rows; it needs
        // a frame to run.
        EXPECT_EQ(app.events, (Events{"main menu", "update check"}));
        app.headless.runFrames(3);
        EXPECT_EQ(app.events, each.atStart);
        app.events.clear();
        app.headless.stage().injectActivation(platform::Activation::INACTIVE);
        app.headless.stage().injectActivation(platform::Activation::ACTIVE);
        // The activation only schedules the check, so nothing is recorded until frames run.
        EXPECT_TRUE(app.events.empty());
        app.headless.runFrames(2);
        // The check after an activation is expected in all three rows, also where the start had
        // none because of an offered update or a missing rating page.
        EXPECT_EQ(app.events, Events{"rating check"});
    }
}

// The locale of the environment for the lifetime of the guard.
class ScopedLocale
{
public:
    explicit ScopedLocale(const char* aLocale)
    {
        for (const char* name : NAMES)
        {
            const char* value = std::getenv(name);
            // The value is copied into a string before unsetenv, since the pointer from getenv may
            // not survive a change of the environment. An unset variable is kept as nullopt, apart
            // from one that is set but empty.
            mSaved.emplace_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        // Has to follow the loop, which also unsets LC_ALL. With the other names gone, this is the
        // only locale variable of the four.
        setenv("LC_ALL", aLocale, 1);
    }
    ~ScopedLocale()
    {
        for (std::size_t i = 0; i < std::size(NAMES); ++i)
        {
            // A variable that was unset before must be removed again, because setting it to an
            // empty text would be a different state.
            if (mSaved[i])
            {
                setenv(NAMES[i], mSaved[i]->c_str(), 1);
            }
            else
            {
                unsetenv(NAMES[i]);
            }
        }
    }

private:
    static constexpr const char* NAMES[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    // Runs parallel to NAMES: the constructor adds one entry per name in the same order, and the
    // destructor relies on the shared index.
    std::vector<std::optional<std::string>> mSaved;
};

TEST_F(RummiTest, TheSystemsLanguageAtAFirstStartAndTheStoredLanguageAndTouchLater)
{
    {
        // The inner block ends the first application, and then its locale guard, before the second
        // start reads the store.
        ScopedLocale dutch("nl_NL.UTF-8");
        auto app = start();
        EXPECT_EQ(app->rummi->strings().language(), "Nederlands");
        EXPECT_EQ(app->rummi->settings().language(), "Nederlands");
        EXPECT_FALSE(app->rummi->touch());
        // The literal is split because a hex escape takes as many hex digits as follow, and the a
        // of "ais" would be read as part of it.
        app->rummi->settings().setLanguage("Fran\xC3\xA7" "ais");
        app->rummi->settings().setTouch(true);
        // The close writes the waiting settings; without it the second start would not find them.
        app->rummi->close();
    }
    // The stored choices win over the system's language and the desktop's touch default.
    ScopedLocale dutch("nl_NL.UTF-8");
    auto app = start();
    EXPECT_EQ(app->rummi->strings().language(), "Fran\xC3\xA7" "ais");
    EXPECT_TRUE(app->rummi->touch());
}

TEST_F(RummiTest, AClosePutsTheGameOutOfActionLeavesTheScreenInFrontAndWritesAWaitingSetting)
{
    auto app = start();
    app->rummi->markReady(Rummi::READY_THEME);
    app->rummi->markReady(Rummi::READY_CARDS);
    app->headless.runFrames(2);
    // Reads the settings section as it stands in the stored file, through a fresh Storage each
    // time. The text is returned, not the entity, because the entity belongs to the local store.
    const auto storedSettings = []
    {
        Storage stored;
        stored.load();
        const util::Entity* section = stored.root().getEntity(Storage::SETTINGS_KEY);
        return section != nullptr ? section->serialize() : std::string();
    };
    // A setting is put into the store at once and written with the next save.
    app->rummi->settings().setAnimationSpeed(Settings::MAX_ANIMATION_SPEED);
    const std::string live = app->rummi->storage().root().getEntity(Storage::SETTINGS_KEY)->serialize();
    // Proves that the change has not reached the file yet, so the equality at the end can only
    // come from the close.
    ASSERT_NE(storedSettings(), live);
    // The screen in front is left as when another covers it.
    auto screen = std::make_shared<util::zarvogui::View>();
    int left = 0;
    screen->setOnDeactivate([&left] { ++left; });
    app->rummi->pushView(screen);
    // The pushed view needs some frames to become active, and only an active view can be left by
    // the close.
    app->headless.runFrames(40);
    ASSERT_TRUE(screen->active());
    app->rummi->close();
    EXPECT_FALSE(app->rummi->active());
    EXPECT_EQ(left, 1);
    EXPECT_EQ(storedSettings(), live);
}

TEST_F(RummiTest, AFinishedGameCountsForTheRatingPromptOnlyWithARatingPage)
{
    for (const bool ratePage : {true, false})
    {
        SCOPED_TRACE(ratePage ? "rating page" : "none");
        // The platform decides whether there is a rating page, so it is set before the application
        // starts and replaced for the second round.
        ScopedPlatform rated{std::make_unique<FolderPlatform>(
            scratch.root() / "application", ratePage ? std::optional<std::string>("https://rate.invalid/") : std::nullopt)};
        Started app;
        app.events.clear();
        app.rummi->countRating(true);
        app.rummi->countRating(false);
        // Without a rating page neither result is recorded; with one, true counts as won and false
        // as lost.
        EXPECT_EQ(app.events, ratePage ? (Events{"rating won", "rating lost"}) : Events{});
    }
}

} // namespace
} // namespace vuzadureza::tavrin::rummi
