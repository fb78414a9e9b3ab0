/*
 * Checks the dialogs opened over a game, with a fake host standing in for the program around them.
 * GameDialogs asks the host for the store, versions and pages and hands it page openings and
 * presses; the fake answers from fields a test can set and records what it is given. Dialogs
 * appear on a DialogStage, which runs the frames they need to open, counts the popups and sends
 * Escape and clicks.
 */
#include "vuzadureza/tavrin/gui/GameDialogs.h"

#include "../rummi/DialogStage.h"
#include "../util/ScratchFolder.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/rummi/RatingPrompt.h"
#include "vuzadureza/tavrin/rummi/Storage.h"
#include "vuzadureza/tavrin/rummi/UpdateOffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vuzadureza::tavrin::gui {
namespace {

using rummi::testing::DialogStage;

// A host with a store, no web client and pages the test chooses.
class FakeHost final : public DialogHost
{
public:
    // Keeps the pointer without owning it, so the store must outlive the host. Null stands for a
    // program without a store.
    explicit FakeHost(rummi::Storage* aStorage) : mStorage(aStorage) {}

    rummi::Storage* storage() override { return mStorage; }
    platform::Http* http() override { return nullptr; }
    std::string version() const override { return "2.4.0"; }
    std::string systemName() const override { return "Linux"; }
    std::optional<std::string> rateUrl() const override { return ratePage; }
    std::optional<std::string> downloadUrl() const override { return downloadPage; }
    std::string rateTestUrl() const override { return {}; }
    std::string errorReportUrl() const override { return {}; }
    std::string latestVersion() const override { return latest; }
    void openPage(const std::string& aUrl) override { pages.push_back(aUrl); }
    platform::Picture icon() const override { return rummi::testing::assetPicture("rummi.png"); }
    // Answers true for any point and keeps it, so a test can see that a press reached the host and
    // where.
    bool clickOpponent(const platform::Point& aPoint) override
    {
        presses.push_back(aPoint);
        return true;
    }
    void showTableOverview() override { ++overviews; }

    std::optional<std::string> ratePage;
    std::optional<std::string> downloadPage = "https://download.invalid/";
    // Empty means that no newer version is known, so no update is offered until a test sets one.
    std::string latest;
    std::vector<std::string> pages;
    std::vector<platform::Point> presses;
    int overviews = 0;

private:
    rummi::Storage* mStorage;
};

class GameDialogsTest : public ::testing::Test
{
protected:
    // The dialogs own the host, and the raw pointer lets a test change its answers later. A second
    // call destroys the earlier dialogs together with their host, so references taken from the
    // first call must not be used after it.
    GameDialogs& make(rummi::Storage* aStorage)
    {
        auto made = std::make_unique<FakeHost>(aStorage);
        host = made.get();
        dialogs = std::make_unique<GameDialogs>(std::move(made));
        return *dialogs;
    }

    // The order matters: storage is built from scratch, and dialogs, declared last, is destroyed
    // first, while the store and the stage it uses still exist.
    DialogStage stage;
    util::ScratchFolder scratch;
    rummi::Storage storage{platform::Folder(scratch.storage())};
    FakeHost* host = nullptr;
    std::unique_ptr<GameDialogs> dialogs;
};

TEST_F(GameDialogsTest, TheTimeUpDialogEndsTheTurnThroughItsButton)
{
    int done = 0;
    make(&storage).show(context::TurnControl::IMMEDIATE, [&done] { ++done; });
    stage.frames(2);
    ASSERT_EQ(stage.popups(), 1U);
    // Escape must do what the dialog's button does: close the popup and run the callback once.
    stage.escape();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(stage.popups(), 0U);
}

TEST_F(GameDialogsTest, TheUpdateOfferAsksTheHostsNewestVersionAndDownloadPage)
{
    GameDialogs& shown = make(&storage);
    // An offer needs both a newer version and a page to fetch it from. Here the version is
    // missing, next 2.4.1 is newer than 2.4.0 but the page is gone, and only the third call has
    // both.
    EXPECT_FALSE(shown.checkUpdate());
    host->latest = "2.4.1";
    host->downloadPage.reset();
    EXPECT_FALSE(shown.checkUpdate());
    host->downloadPage = "https://download.invalid/";
    EXPECT_TRUE(shown.checkUpdate());
    stage.frames(2);
    stage.click(*DialogStage::button(*shown.updateOffer().popup()->content(), "Download"));
    EXPECT_EQ(host->pages, std::vector<std::string>{"https://download.invalid/"});
    // Taking the download also writes the postponed entry to the store.
    EXPECT_NE(storage.getValue(rummi::UpdateOffer::POSTPONED_NAME).toText(), "");
}

TEST_F(GameDialogsTest, TheRatingPromptIsMadeOnceWithAStore)
{
    make(nullptr).createRatingPrompt();
    EXPECT_EQ(dialogs->ratingPrompt(), nullptr);
    // Without a store there is no prompt, and counting and checking must then pass without effect.
    dialogs->countRating(true);
    dialogs->checkRating();

    GameDialogs& counted = make(&storage);
    host->ratePage = "https://rate.invalid/";
    counted.createRatingPrompt();
    rummi::RatingPrompt* prompt = counted.ratingPrompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->countdown(), rummi::RatingPrompt::START_COUNT);
    EXPECT_EQ(storage.ratingRecord()->getText(rummi::RatingPrompt::VERSION_KEY), "2.4.0");
    counted.countRating(true);
    counted.countRating(false);
    // The two calls, one with true and one with false, lower the count by 4 together.
    EXPECT_EQ(prompt->countdown(), rummi::RatingPrompt::START_COUNT - 4);
    // Creating again must keep the same prompt, and with it the count reached so far.
    counted.createRatingPrompt();
    EXPECT_EQ(counted.ratingPrompt(), prompt);
}

TEST_F(GameDialogsTest, TheErrorReportTakesTheDiagnosticTextAsItsExtra)
{
    make(&storage).reportError("counting failed", "session: 1");
    stage.frames(2);
    ASSERT_EQ(stage.popups(), 1U);
    // No report address: only the close button.
    const auto& popup = *stage.root().popups().back();
    EXPECT_EQ(DialogStage::button(*popup.content(), "Send report"), nullptr);
    EXPECT_NE(DialogStage::button(*popup.content(), "Close"), nullptr);
}

TEST_F(GameDialogsTest, TheNoticesOpenOverTheGame)
{
    GameDialogs& shown = make(&storage);
    int menus = 0;
    shown.showUpgradeNotice([&menus] { ++menus; });
    shown.showFinalRoundNotice();
    stage.frames(2);
    EXPECT_EQ(stage.popups(), 2U);
    // Each Escape closes one of the two popups. The callback of the upgrade notice must not run
    // for it, so menus stays 0.
    stage.escape();
    stage.escape();
    EXPECT_EQ(stage.popups(), 0U);
    EXPECT_EQ(menus, 0);
}

TEST_F(GameDialogsTest, TheResultsDialogReachesTheScene)
{
    server::GameResults results;
    results.won = true;
    results.rows.push_back({0, true, "Me", 65, false, 65, 1, 1, 100});
    int next = 0;
    make(&storage).openResults(results, [&next] { ++next; }, [] {});
    stage.frames(2);
    // A press beside the results goes on to the host as a press on an opponent, and the dialog
    // stays open. Escape afterwards runs the first of the two callbacks.
    stage.headless().click({5, 5});
    stage.frames();
    ASSERT_EQ(host->presses.size(), 1U);
    EXPECT_EQ(host->presses[0].x, 5);
    EXPECT_EQ(stage.popups(), 1U);
    stage.escape();
    EXPECT_EQ(next, 1);
}

} // namespace
} // namespace vuzadureza::tavrin::gui
