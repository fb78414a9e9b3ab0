/*
 * Starts the application with its game dialogs on a platform rooted in a scratch folder and checks
 * what those dialogs get from it: services, addresses, the rating prompt, the upgrade notice and
 * the results dialog's reach into the scene. A test prepares any stored state first, then calls
 * start(), and only then uses rummi or dialogs(). Presses go through the headless stage at the
 * centre of a control, and frames run before the outcome is read.
 */
#include "vuzadureza/tavrin/gui/RummiDialogHost.h"

#include "../rummi/DialogStage.h"
#include "../rummi/StartedRummi.h"
#include "../util/ScratchFolder.h"
#include "vuzadureza/DesktopPlatform.h"
#include "vuzadureza/Version.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/gui/AppMenuBarHost.h"
#include "vuzadureza/tavrin/gui/GameDialogs.h"
#include "vuzadureza/tavrin/gui/GameOverPanel.h"
#include "vuzadureza/tavrin/scene/GameScene.h"
#include "vuzadureza/tavrin/scene/OpponentView.h"
#include "vuzadureza/tavrin/scene/TableView.h"
#include "vuzadureza/tavrin/rummi/DialogTexts.h"
#include "vuzadureza/tavrin/rummi/FormGroup.h"
#include "vuzadureza/tavrin/rummi/GameView.h"
#include "vuzadureza/tavrin/rummi/RatingPrompt.h"
#include "vuzadureza/tavrin/rummi/Storage.h"
#include "vuzadureza/tavrin/util/zarvogui/Button.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"

#include <gtest/gtest.h>

namespace vuzadureza::tavrin::gui {
namespace {

using rummi::Rummi;
using rummi::startup::Events;
using rummi::startup::FolderPlatform;
using rummi::startup::Started;

// The application with its own dialogs, on a desktop with a rating page.
class RummiDialogHostTest : public ::testing::Test
{
protected:
    // Not done in SetUp, so that a test can write a store or running tables before the application
    // reads its storage. Until this has run, app and rummi are null.
    void start()
    {
        app = std::make_unique<Started>(Started::Options{.dialogs = Started::Dialogs::GAME});
        app->openGate();
        rummi = app->rummi;
    }

    // The cast to a reference throws std::bad_cast if the application was started with other
    // dialogs, so it depends on Dialogs::GAME in start().
    GameDialogs& dialogs() { return dynamic_cast<GameDialogs&>(rummi->dialogs()); }

    // The order of these members matters: the platform needs the folder's root when it is built,
    // and destruction in reverse releases rummi and app before the platform and the folder go.
    util::ScratchFolder scratch;
    ScopedPlatform platform{std::make_unique<FolderPlatform>(scratch.root() / "application", "https://rate.invalid/")};
    std::unique_ptr<Started> app;
    std::shared_ptr<Rummi> rummi;
};

TEST_F(RummiDialogHostTest, TheDialogsUseTheApplicationsServices)
{
    start();
    DialogHost& host = dialogs().host();
    // Pointers are compared, so the host must hand out the application's own objects; an equal
    // copy would fail.
    EXPECT_EQ(host.storage(), &rummi->storage());
    EXPECT_EQ(host.http(), &rummi->http());
    EXPECT_EQ(host.version(), std::string(Version::VERSION));
    EXPECT_EQ(host.rateUrl(), std::optional<std::string>("https://rate.invalid/"));
    // An absent download address is an empty optional, while the absent error report address below
    // is an empty string.
    EXPECT_EQ(host.downloadUrl(), std::nullopt);
    EXPECT_EQ(host.errorReportUrl(), "");
    // Until a remote configuration is loaded the newest version is ours: no offer.
    EXPECT_EQ(host.latestVersion(), std::string(Version::VERSION));
}

TEST_F(RummiDialogHostTest, TheGateMakesTheRatingPromptForTheRunningVersion)
{
    start();
    rummi::RatingPrompt* prompt = dialogs().ratingPrompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->countdown(), rummi::RatingPrompt::START_COUNT);
    EXPECT_EQ(rummi->storage().ratingRecord()->getText(rummi::RatingPrompt::VERSION_KEY), Version::VERSION);
    // Passing true takes WIN_STEP off the countdown, which stood at START_COUNT after the gate was
    // opened.
    rummi->countRating(true);
    EXPECT_EQ(prompt->countdown(), rummi::RatingPrompt::START_COUNT - rummi::RatingPrompt::WIN_STEP);
}

TEST_F(RummiDialogHostTest, AnUpgradedStoreShowsTheNoticeWhoseButtonShowsTheMainMenu)
{
    {
        // The inner scope destroys this Storage before start(), so the application meets the old
        // version only through the saved store.
        rummi::Storage old;
        old.load();
        old.setVersion(1);
        ASSERT_TRUE(old.save());
    }
    start();
    app->headless.runFrames(2);
    ASSERT_EQ(rummi->popups().size(), 1U);
    // No event yet: the main menu waits until the notice has been answered.
    EXPECT_TRUE(app->events.empty());
    // The button is found by its caption, looked up under the same text id, so the test does not
    // depend on the wording.
    util::zarvogui::Button* button = rummi::testing::DialogStage::button(
        *rummi->popups().back()->content(), rummi::FormGroup::s(rummi::DialogTexts::UPGRADE_BUTTON));
    ASSERT_NE(button, nullptr);
    const platform::Rectangle area = button->bounds(app->headless.stage());
    // The click takes a stage point, which is why the bounds were asked relative to the stage.
    // With x = 100 and width = 80 the press lands at x = 140.
    app->headless.click({area.x + area.width / 2, area.y + area.height / 2});
    app->headless.runFrames();
    EXPECT_EQ(app->events, Events{"main menu"});
    EXPECT_TRUE(rummi->popups().empty());
}

TEST_F(RummiDialogHostTest, TheConfiguredServicesGiveTheAddresses)
{
    start();
    const ServiceConfig services = ServiceConfig::parse("rate_url = https://rate.invalid/page\n"
                                                        "rate_test_url = http://127.0.0.1:9/ping\n"
                                                        "error_report_url = http://127.0.0.1:9/report\n"
                                                        "download_url = https://download.invalid/\n");
    // Replaces the fixture's platform after the application has started. Expecting the address
    // that ends in /page, not the one the fixture gave, shows that the addresses are not fixed at
    // start.
    ScopedPlatform desktop{std::make_unique<DesktopPlatform>(services)};
    DialogHost& host = dialogs().host();
    EXPECT_EQ(host.rateUrl(), std::optional<std::string>("https://rate.invalid/page"));
    EXPECT_EQ(host.rateTestUrl(), "http://127.0.0.1:9/ping");
    EXPECT_EQ(host.errorReportUrl(), "http://127.0.0.1:9/report");
    EXPECT_EQ(host.downloadUrl(), std::optional<std::string>("https://download.invalid/"));
}

// The results dialog over a running game: a press on the opponent's panel shows that hand face up
// beside it and the dialog stays; the table button hides the dialog until the next click and the
// whole table shows in the overview that presses do not end.
TEST_F(RummiDialogHostTest, TheResultsReachTheScenesOpponentPanelsAndTableOverview)
{
    // Must come before start(), which is when the stored tables are picked up.
    rummi::startup::storeRunningTables(1);
    start();
    // The limit of 3000 frames makes a game that never reaches the human's turn fail at the
    // assertion below instead of hanging.
    for (int i = 0; i < 3000 && !rummi->context().isHumansTurn(); ++i)
    {
        app->headless.runFrames();
    }
    ASSERT_TRUE(rummi->context().isHumansTurn());
    // The first-run tips of this turn are not what is looked at here.
    while (!rummi->popups().empty())
    {
        rummi->popups().back()->close();
        app->headless.runFrames();
    }
    scene::GameScene* shown = gameSceneOf(*rummi);
    ASSERT_NE(shown, nullptr);
    // A short scene: even the empty table (one row and the empty row below it) no longer fits
    // its area, so the overview has something to show.
    shown->resize(shown->sceneWidth(), 400);
    app->headless.runFrames(2);
    // Precondition for the overview checks further down: a table that fits its area would leave
    // nothing to show.
    ASSERT_TRUE(shown->table().scrollable());
    // The results are made by hand while the game is still running, so the scene keeps its
    // opponent and table behind the dialog.
    server::GameResults results;
    results.rows = {{0, true, "", 10, false, 10, 1, 1, 100}, {1, false, "Bot", -10, false, -10, 0, 1, 0}};
    results.won = true;
    rummi->dialogs().openResults(results, [] {}, [] {});
    app->headless.runFrames();
    ASSERT_EQ(rummi->popups().size(), 1U);
    // A copy of the shared pointer, so the dialog can still be asked about its state whatever
    // happens to the popup list.
    const std::shared_ptr<util::zarvogui::Popup> dialog = rummi->popups().front();
    auto* panel = dynamic_cast<GameOverPanel*>(dialog->content().get());
    ASSERT_NE(panel, nullptr);

    const platform::Rectangle opponent = dynamic_cast<scene::OpponentView&>(shown->opponent(0)).stageBounds();
    ASSERT_GT(opponent.width, 0);
    const platform::Point onPanel{opponent.x + opponent.width / 2, opponent.y + opponent.height / 2};
    // The point must lie outside the dialog, or the click would land on the dialog and not on the
    // opponent's panel.
    ASSERT_FALSE(dialog->hitTestPoint(onPanel));
    app->headless.click(onPanel);
    app->headless.runFrames();
    ASSERT_EQ(rummi->popups().size(), 2U) << "the opponent's cards show beside the panel";
    EXPECT_EQ(rummi->popups().back()->name(), "opponent cards popup");
    EXPECT_TRUE(dialog->shown());
    EXPECT_TRUE(app->headless.writePng(std::filesystem::path(RUMMI_TEST_OUTPUT_DIR) / "results-opponent-cards.png"));
    // The cards popup is closed first so that the next click meets only the results dialog.
    rummi->popups().back()->close();
    app->headless.runFrames();

    const platform::Rectangle button = panel->tableButton()->bounds(app->headless.stage());
    app->headless.click({button.x + button.width / 2, button.y + button.height / 2});
    app->headless.runFrames(2);
    // Hidden is not closed: visible() turns false here, and the click on the table below makes it
    // true again on the same popup object.
    EXPECT_FALSE(dialog->visible()) << "hidden until the next click";
    EXPECT_TRUE(shown->table().overview());
    EXPECT_TRUE(app->headless.writePng(std::filesystem::path(RUMMI_TEST_OUTPUT_DIR) / "results-table-overview.png"));
    const util::Rect& area = shown->table().area();
    // The table's area is in the scene's coordinates, so its middle is converted to a stage point
    // before the click.
    const platform::Point middle = shown->localToGlobal({area.left() + area.width() / 2, area.top() + area.height() / 2});
    app->headless.click(middle);
    app->headless.runFrames();
    EXPECT_TRUE(dialog->shown());
    EXPECT_TRUE(dialog->visible()) << "the click shows the dialog again";
    EXPECT_TRUE(shown->table().overview()) << "presses do not end this overview";
}

} // namespace
} // namespace vuzadureza::tavrin::gui
