/*
 * Drives the running program without a window, through injected keys and pointer presses, and
 * checks the menu bar, the tips and the game view's keys against the game behind them. The fixture
 * resumes a stored table and waits for the human's turn, where tip bubbles are already open, so
 * tests that need the keys or buttons call closeTips() first. The input helpers run frames after
 * they press, because the effects are read after a frame has passed. Results come from the
 * context's undo kinds, the settings, the event list of the app and the state of the bar's
 * buttons.
 */
#include "vuzadureza/tavrin/gui/AppMenuBarHost.h"

#include "../rummi/StartedRummi.h"
#include "../util/ScratchFolder.h"
#include "platform/display/KeyCode.h"
#include "vuzadureza/tavrin/gui/MenuBar.h"
#include "vuzadureza/tavrin/gui/TipManager.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/rummi/GameView.h"
#include "vuzadureza/tavrin/rummi/Settings.h"
#include "vuzadureza/tavrin/rummi/Storage.h"
#include "vuzadureza/tavrin/scene/GameScene.h"
#include "vuzadureza/tavrin/scene/GapButton.h"
#include "vuzadureza/tavrin/scene/HandView.h"
#include "vuzadureza/tavrin/scene/RummiScene.h"
#include "vuzadureza/tavrin/scene/StockPanel.h"
#include "vuzadureza/tavrin/scene/StockView.h"
#include "vuzadureza/tavrin/scene/TableView.h"
#include "vuzadureza/tavrin/util/Random.h"
#include "vuzadureza/tavrin/thinker/SearchThinker.h"
#include "vuzadureza/tavrin/util/zarvogui/Button.h"
#include "vuzadureza/tavrin/util/zarvogui/ListBox.h"
#include "vuzadureza/tavrin/util/zarvogui/ListRow.h"
#include "vuzadureza/tavrin/util/zarvogui/View.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vuzadureza::tavrin::gui {
namespace {

namespace Key = platform::KeyCode;
using context::UndoHistory;

// The running program with a resumed game, at the start of the human's turn.
class AppMenuBarHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rummi::startup::storeRunningTables(1);
        {
            // That run showed the first tip; this run starts with none shown.
            rummi::startup::Started clearing;
            // The reset has to come before save(), which writes the state for the next start. The
            // program of this block is destroyed at its end, before the one under test is made.
            clearing.rummi->tips().reset();
            clearing.save();
        }
        app = std::make_unique<rummi::startup::Started>();
        app->openGate();
        // Another player may have the turn at first, so frames run until the human's comes. The
        // bound of 3000 rounds ends the wait for a game that never gets there, and the assert
        // below then fails and keeps the test body from running.
        for (int i = 0; i < 3000 && !rummi().context().isHumansTurn(); ++i)
        {
            app->headless.runFrames();
        }
        ASSERT_TRUE(rummi().context().isHumansTurn());
        // The turn has begun, but its tips need further frames to open: the first test expects a
        // bubble without running frames of its own.
        app->headless.runFrames(2);
    }

    rummi::Rummi& rummi() { return *app->rummi; }
    // A cast to a reference throws std::bad_cast if the object is of another type, so a wrong menu
    // bar ends the test at once instead of giving a null to work with. The same holds for tips().
    MenuBar& bar() { return dynamic_cast<MenuBar&>(rummi().gameView().menuBar()); }
    TipManager& tips() { return dynamic_cast<TipManager&>(rummi().tips()); }
    scene::GameScene& scene() { return *gameSceneOf(rummi()); }
    // Answers whether the stage took the key, as known before the frame runs. The tests here leave
    // the answer unused and check what the key changed.
    bool key(int aKey, unsigned aModifiers = platform::NO_MODIFIER)
    {
        const bool taken = app->headless.stage().injectKeyDown(aKey, aModifiers);
        app->headless.runFrames();
        return taken;
    }
    // Counts exact matches over the whole life of the app, not since the last call: a test that
    // presses F1 in vain and later with success expects 0 and then 1.
    std::size_t count(const std::string& aEvent) const
    {
        return static_cast<std::size_t>(std::count(app->events.begin(), app->events.end(), aEvent));
    }
    // Closes the tip bubbles one by one with presses beside them; answers how many there were.
    int closeTips()
    {
        int shown = 0;
        // The bubble is asked for anew in each round, since closing one tip can bring up the next
        // queued one. The loop ends when none is open.
        while (util::zarvogui::Popup* bubble = tips().bubble())
        {
            ++shown;
            const platform::Rectangle box = bubble->bounds(app->headless.stage());
            // The press must miss the bubble. The upper left corner serves unless the bubble
            // covers it, and then the lower left one does: on a stage 720 high that is the point
            // 2, 718.
            platform::Point outside{2, 2};
            if (box.contains(outside))
            {
                outside = {2, app->headless.stage().stageHeight() - 2.0};
            }
            app->headless.click(outside);
            app->headless.runFrames();
            // Ends the loop if a bubble does not go away. The count is raised before this check,
            // so the ninth round is the last and 9 is the highest answer.
            if (shown > 8)
            {
                break;
            }
        }
        return shown;
    }
    // A press and release in the middle of a node, the pointer coming over it first.
    void click(const platform::Node& aNode)
    {
        const platform::Rectangle box = aNode.bounds(app->headless.stage());
        // Bounds are in stage coordinates, as the injected pointer needs them: a box at x 100 with
        // width 40 is pressed at x 120.
        const platform::Point centre{box.x + box.width / 2, box.y + box.height / 2};
        app->headless.stage().injectPointerMove(centre);
        app->headless.click(centre);
        app->headless.runFrames();
    }
    void click(MenuBar::Button aButton) { click(bar().button(aButton)); }
    // A click on a row of the bar's open list.
    void clickRow(std::size_t aIndex)
    {
        util::zarvogui::ListBox* list = bar().list();
        // A failed assert leaves only this helper. The calling test runs on, so its later checks
        // may fail as well.
        ASSERT_NE(list, nullptr);
        util::zarvogui::ListRow* row = list->rowAt(aIndex);
        ASSERT_NE(row, nullptr);
        // The point is reckoned within the row and then turned into stage coordinates, so it holds
        // wherever the list stands. It lies 2 off the middle: a row 40 high is pressed at height
        // 18.
        const platform::Point point = row->localToGlobal({list->rowWidth() / 2, row->rowHeight() / 2 - 2});
        app->headless.stage().injectPointerMove(point);
        app->headless.click(point);
        app->headless.runFrames();
    }
    // The first gap button the rack's menu shows.
    const scene::GapButton* gapButton()
    {
        // Null when the rack has no menu; the loop then does not run and the answer is null, which
        // the callers assert against before they press.
        platform::Container* menu = scene().hand().menu();
        for (std::size_t i = 0; menu != nullptr && i < menu->numChildren(); ++i)
        {
            const auto* button = dynamic_cast<const scene::GapButton*>(menu->childAt(i));
            // The menu may hold children of other types, for which the cast gives null, and hidden
            // gap buttons, which could not be pressed. Both are passed over.
            if (button != nullptr && button->visible())
            {
                return button;
            }
        }
        return nullptr;
    }
    // Makes the folder when it is not there yet and answers whether the picture was written. The
    // picture's content is not compared with anything.
    bool snapshot(const std::string& aName)
    {
        const std::filesystem::path folder = std::filesystem::path(RUMMI_TEST_OUTPUT_DIR) / "menubar";
        std::filesystem::create_directories(folder);
        return app->headless.writePng(folder / (aName + ".png"));
    }

    // Members are destroyed in reverse order, so app goes first, while the scratch folder, the
    // platform and the random source declared before it still exist. Keep app last.
    util::ScratchFolder scratch;
    // The build's asset folder: the bar shows its own pictures.
    ScopedPlatform platform{std::make_unique<rummi::startup::FolderPlatform>(RUMMI_ASSET_DIR)};
    // A fixed seed gives the same random sequence in each run, so the game a test meets does not
    // change from run to run.
    util::Random random{11};
    util::ScopedRandom scopedRandom{random};
    std::unique_ptr<rummi::startup::Started> app;
};

TEST_F(AppMenuBarHostTest, TheFirstTurnShowsTheTipsAndNoKeyActsUnderThem)
{
    ASSERT_NE(tips().bubble(), nullptr);
    EXPECT_EQ(tips().shownBit(), TipManager::HAND);
    EXPECT_TRUE(snapshot("program-first-tip"));
    key(Key::function(1));
    key(Key::function(4));
    EXPECT_EQ(count("help"), 0u);
    EXPECT_FALSE(rummi().context().undoKinds().contains(UndoHistory::UNDO));

    // At least four, for the four tips named below; more may be queued without failing the test.
    EXPECT_GE(closeTips(), 4);
    const int bits = TipManager::HAND | TipManager::STOCK | TipManager::TILE_SIZE | TipManager::STOCK_PANEL;
    // Each tip has its own bit in the stored number. Masking with the four bits leaves out other
    // tips that may have been shown too.
    EXPECT_EQ(rummi().storage().shownTips() & bits, bits);
    EXPECT_EQ(bar().morePopup(), nullptr) << "closing the tile-size tip closes More";
    EXPECT_TRUE(snapshot("program-bar"));
    EXPECT_EQ(bar().gameTypeName().text(), rummi().context().gameType().name());

    // A shown tip does not come back at the next turn's queueing.
    rummi().tips().queueGameTips();
    EXPECT_EQ(tips().bubble(), nullptr);
}

// The gap between two boxes, 0 where they touch or overlap.
double gapBetween(const platform::Rectangle& aOne, const platform::Rectangle& aOther)
{
    // One of the two differences is positive only when the boxes lie apart on that axis. A box
    // from 0 to 10 and one starting at 25 give dx 15; if they share some height, dy is 0 and the
    // gap is 15. With dx 15 and dy 20 the answer is 20, the larger of the two and not the
    // diagonal.
    const double dx = std::max({0.0, aOther.x - (aOne.x + aOne.width), aOne.x - (aOther.x + aOther.width)});
    const double dy = std::max({0.0, aOther.y - (aOne.y + aOne.height), aOne.y - (aOther.y + aOther.height)});
    return std::max(dx, dy);
}

TEST_F(AppMenuBarHostTest, TheStockTipsPointAtTheStockPanelOfTheRunningGame)
{
    auto* shown = dynamic_cast<scene::RummiScene*>(&rummi().scene());
    ASSERT_NE(shown, nullptr);
    const auto* stock = dynamic_cast<const scene::StockPanel*>(&shown->scene().stockPanel());
    ASSERT_NE(stock, nullptr) << "the running game shows the real stock panel";

    ASSERT_EQ(tips().shownBit(), TipManager::HAND);
    // Closing the hand tip brings up the stock tip, so a single press is enough here. closeTips()
    // would close the stock tip as well.
    app->headless.click({2, 2});
    app->headless.runFrames();
    ASSERT_NE(tips().bubble(), nullptr);
    ASSERT_EQ(tips().shownBit(), TipManager::STOCK);
    const platform::Rectangle pile = stock->stock().view().bounds(app->headless.stage());
    const platform::Rectangle bubble = tips().bubble()->bounds(app->headless.stage());
    EXPECT_LT(gapBetween(pile, bubble), 40.0) << "the stock tip stands beside the stock, not in the middle";
    EXPECT_TRUE(snapshot("program-stock-tip"));
}

// One continuous story: each block starts from the undo history the block before it left. Moving
// or removing a step changes what the later checks should find.
TEST_F(AppMenuBarHostTest, TheGameViewsKeysReachTheirTargetsUnderTheButtonsConditions)
{
    closeTips();
    ASSERT_EQ(tips().bubble(), nullptr);
    ASSERT_TRUE(scene().mayAct());
    EXPECT_FALSE(bar().button(MenuBar::UNDO).enabled());

    key(Key::function(1));
    key(Key::function(2));
    EXPECT_EQ(count("help"), 1u);
    EXPECT_EQ(count("info"), 1u);

    // An undo step the player's way: free order from More's sort list, the gap
    // buttons from its fourth row, then a press on one of them.
    key(Key::function(4));
    EXPECT_FALSE(rummi().context().undoKinds().contains(UndoHistory::UNDO)) << "tidying is no undo step";
    click(MenuBar::MORE);
    click(MenuBar::SORT);
    clickRow(0);
    EXPECT_EQ(rummi().settings().handSort(), 0);
    EXPECT_EQ(bar().morePopup(), nullptr);
    click(MenuBar::MORE);
    click(MenuBar::SORT);
    clickRow(3);
    ASSERT_TRUE(scene().hand().menuShown());
    const scene::GapButton* gap = gapButton();
    ASSERT_NE(gap, nullptr);
    // Putting in a gap is the one undoable act in this test. The keys that follow move this single
    // step back and forth between undo and redo.
    click(*gap);
    EXPECT_TRUE(rummi().context().undoKinds().contains(UndoHistory::UNDO));
    EXPECT_TRUE(bar().button(MenuBar::UNDO).enabled());
    EXPECT_TRUE(snapshot("program-gap-buttons"));
    key(Key::letter('z'));
    EXPECT_TRUE(rummi().context().undoKinds().contains(UndoHistory::UNDO)) << "Z alone does nothing";
    // Backspace undoes the gap: the only step leaves the undo side, so the redo button goes on and
    // the undo button off.
    key(Key::BACKSPACE);
    EXPECT_FALSE(rummi().context().undoKinds().contains(UndoHistory::UNDO));
    EXPECT_TRUE(bar().button(MenuBar::REDO).enabled());
    EXPECT_FALSE(bar().button(MenuBar::UNDO).enabled());
    // Y redoes without a modifier, whereas Z has just been shown to need Control. The step is now
    // back on the undo side for Control+Z to take.
    key(Key::letter('y'));
    EXPECT_TRUE(rummi().context().undoKinds().contains(UndoHistory::UNDO));
    key(Key::letter('z'), platform::CONTROL);
    EXPECT_TRUE(rummi().context().undoKinds().contains(UndoHistory::REDO));
    key(Key::letter('y'), platform::CONTROL);
    EXPECT_FALSE(rummi().context().undoKinds().contains(UndoHistory::REDO));

    // P while the player may act; F5 pauses, and a paused scene keeps its pinned row.
    key(Key::letter('p'));
    EXPECT_TRUE(scene().table().pinnedRow());
    key(Key::letter('p'));
    EXPECT_FALSE(scene().table().pinnedRow());
    key(Key::function(5));
    EXPECT_TRUE(scene().paused());
    key(Key::letter('p'));
    EXPECT_FALSE(scene().table().pinnedRow());
    key(Key::function(5));
    EXPECT_FALSE(scene().paused());

    // Input blocked: undo and redo wait.
    rummi().context().setBlocked(true);
    EXPECT_FALSE(bar().button(MenuBar::UNDO).enabled());
    key(Key::BACKSPACE);
    EXPECT_TRUE(rummi().context().undoKinds().contains(UndoHistory::UNDO));
    rummi().context().setBlocked(false);
    EXPECT_TRUE(bar().button(MenuBar::UNDO).enabled());
}

// The same keys are tried under two kinds of cover: first a popup on the game view, then another
// view on top of it.
TEST_F(AppMenuBarHostTest, NoKeyActsUnderAModalPopupOrACoveringScreen)
{
    closeTips();
    bar().showTileSizeButton();
    app->headless.runFrames();
    ASSERT_NE(bar().morePopup(), nullptr);
    key(Key::function(1));
    key(Key::function(4));
    EXPECT_EQ(count("help"), 0u);
    EXPECT_FALSE(rummi().context().undoKinds().contains(UndoHistory::UNDO));
    // More is closed before the view is pushed, so the second half tests the covering view alone.
    bar().closeMore();

    rummi().pushView(std::make_shared<util::zarvogui::View>());
    // Thirty frames give the change of views time to finish before the keys are tried, and again
    // after the view is popped.
    app->headless.runFrames(30);
    key(Key::function(1));
    key(Key::letter('p'));
    EXPECT_EQ(count("help"), 0u);
    EXPECT_FALSE(scene().table().pinnedRow());
    rummi().popView();
    app->headless.runFrames(30);
    // The same key now counts once, which shows that the zero above was due to the cover and not
    // to a key that never works.
    key(Key::function(1));
    EXPECT_EQ(count("help"), 1u);
}

TEST_F(AppMenuBarHostTest, TheHintQuestionAndTheUndoButtonsWorkWithTheMouse)
{
    closeTips();
    // The question comes only while the hint is unconfirmed. Without this precondition the first
    // press could ask for a hint straight away.
    ASSERT_FALSE(rummi().settings().hintConfirmed());
    ASSERT_TRUE(bar().button(MenuBar::HINT).enabled());

    // The first press asks; a press outside gives no hint, and the next press asks again.
    click(MenuBar::MORE);
    click(MenuBar::HINT);
    ASSERT_NE(bar().bubble(), nullptr);
    EXPECT_TRUE(snapshot("program-hint-question"));
    app->headless.click({2, 2});
    app->headless.runFrames();
    EXPECT_EQ(bar().bubble(), nullptr);
    // A hint that was asked for shows as a job of the thinker, so an empty list means the press
    // outside started none.
    EXPECT_TRUE(rummi().thinker().jobs().empty());
    EXPECT_FALSE(rummi().settings().hintConfirmed());
    // The press outside may have closed More along with the question, so More is opened only if it
    // is gone.
    if (bar().morePopup() == nullptr)
    {
        click(MenuBar::MORE);
    }
    click(MenuBar::HINT);
    ASSERT_NE(bar().bubble(), nullptr);
    const auto& content = dynamic_cast<platform::Container&>(*bar().bubble()->content());
    const util::zarvogui::Button* confirm = nullptr;
    // Looks through the direct children of the bubble's content. Each button found replaces the
    // one before, so confirm ends up as the last one in child order.
    for (std::size_t i = 0; i < content.numChildren(); ++i)
    {
        if (const auto* one = dynamic_cast<const util::zarvogui::Button*>(content.childAt(i)))
        {
            confirm = one;
        }
    }
    ASSERT_NE(confirm, nullptr);
    click(*confirm);
    EXPECT_TRUE(rummi().settings().hintConfirmed());
    EXPECT_EQ(rummi().thinker().jobs().size(), 1u) << "the hint is asked for";
    EXPECT_EQ(bar().bubble(), nullptr);
    EXPECT_EQ(bar().morePopup(), nullptr);
    app->headless.runFrames(30);

    // Undo and redo buttons on a gap the player put into the rack.
    rummi().settings().setHandSort(0);
    scene().hand().applySort();
    scene().hand().showMenu();
    app->headless.runFrames();
    const scene::GapButton* gap = gapButton();
    ASSERT_NE(gap, nullptr);
    click(*gap);
    ASSERT_TRUE(bar().button(MenuBar::UNDO).enabled());
    EXPECT_FALSE(bar().button(MenuBar::REDO).enabled());
    click(MenuBar::UNDO);
    EXPECT_FALSE(rummi().context().undoKinds().contains(UndoHistory::UNDO));
    EXPECT_FALSE(bar().button(MenuBar::UNDO).enabled());
    EXPECT_TRUE(bar().button(MenuBar::REDO).enabled());
    click(MenuBar::UNDO);
    EXPECT_TRUE(bar().button(MenuBar::REDO).enabled()) << "a disabled undo ignores the click";
    click(MenuBar::REDO);
    EXPECT_TRUE(bar().button(MenuBar::UNDO).enabled());
    EXPECT_FALSE(bar().button(MenuBar::REDO).enabled());

    // The confirmation was written to the store: the next start has it.
    app.reset();
    rummi::startup::Started again;
    EXPECT_TRUE(again.rummi->settings().hintConfirmed());
}

TEST_F(AppMenuBarHostTest, TheMainMenuButtonClosesTheTable)
{
    // With a tip still open, the press below might only close the bubble.
    closeTips();
    const platform::Rectangle box = bar().button(MenuBar::MAIN_MENU).bounds(app->headless.stage());
    const platform::Point centre{box.x + box.width / 2, box.y + box.height / 2};
    app->headless.stage().injectPointerMove(centre);
    app->headless.click(centre);
    app->headless.runFrames();
    // The event shows that the main menu was asked for once. The context and the info button show
    // that the game itself has stopped, not just that another screen covers it.
    EXPECT_EQ(count("main menu"), 1u);
    EXPECT_FALSE(rummi().context().isRunning());
    EXPECT_FALSE(bar().button(MenuBar::GAME_INFO).enabled());
}

} // namespace
} // namespace vuzadureza::tavrin::gui
