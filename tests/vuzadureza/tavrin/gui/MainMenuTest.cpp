/*
 * Drives the main menu as a player would, on a headless stage, and reads the results back from the
 * stored tables, the menu's pages and the game context. A test stores tables first and then starts
 * the app, since the first page is built from what is stored: a list of tables, or the empty state
 * when there are none. Clicks on rows, icons and named buttons go through the menu to callouts,
 * further pages or the game view. Animations run between a click and its result, so the point at
 * which a test settles the stage is part of what it checks. Other tests compare row heights,
 * widths and piece sizes with values worked out in units, or take snapshots per device and
 * language.
 */
#include "vuzadureza/tavrin/gui/MainMenu.h"

#include "MenuRun.h"
#include "platform/display/KeyCode.h"
#include "platform/display/PictureNode.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/context/SavedGame.h"
#include "vuzadureza/tavrin/gui/GamesPage.h"
#include "vuzadureza/tavrin/gui/PlayersPage.h"
#include "vuzadureza/tavrin/gui/RulesView.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/rummi/GameTypes.h"
#include "vuzadureza/tavrin/rummi/Pictures.h"
#include "vuzadureza/tavrin/rummi/StandInScreens.h"
#include "vuzadureza/tavrin/util/Entity.h"
#include "vuzadureza/tavrin/util/zarvogui/ArrowScrollBar.h"
#include "vuzadureza/tavrin/util/zarvogui/ListRow.h"

#include <gtest/gtest.h>

#include <set>

namespace vuzadureza::tavrin::gui {
namespace {

using menutest::Device;
using rummi::Pictures;
using rummi::Table;
using util::zarvogui::Widget;

class MainMenuTest : public menutest::MenuRun
{
protected:
    // Opponents are given by name and stored as ids, in the order given, looked up in a roster
    // made for this one call. The table is not known to the app until the caller passes it to
    // storeTables or adds it to the table list.
    std::shared_ptr<Table> table(std::string aGame, std::vector<std::string_view> aOpponents, int aTimeLimit = 0)
    {
        rummi::Roster roster;
        std::vector<int> ids;
        for (const std::string_view name : aOpponents)
        {
            ids.push_back(roster.idByName(name));
        }
        return std::make_shared<Table>(std::move(aGame), ids, aTimeLimit);
    }

    // Two tables, the second with a saved state that lies between two games.
    void startWithTwoTables()
    {
        auto between = table("Kessa", {"Cora", "Mats", "Gerrit"}, 45);
        util::Entity saved;
        // The flag is what puts the table between two games: it has a current state, so its row
        // offers a restart, but the state is not running, so the row gets no play mark.
        saved.setAttribute(context::SavedGame::RUNNING_KEY, util::EntityValue(false));
        between->setCurrent(saved);
        storeTables({table("Quon Rummy", {"Edda"}), between});
        start();
    }

    // The reference points into the app's own list and holds no share of the table, so it must not
    // be used after the table is deleted. An unknown name throws, which ends the test there rather
    // than handing back a null to dereference.
    Table& tableOf(std::string_view aGame)
    {
        for (const auto& listed : tables())
        {
            if (listed->gameName() == aGame)
            {
                return *listed;
            }
        }
        throw std::runtime_error("no table of " + std::string(aGame));
    }
};

TEST_F(MainMenuTest, TheEmptyStateQuickStartsOneDefaultTable)
{
    start();
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->tableList(), nullptr);
    ASSERT_NE(findOnStage("main.start"), nullptr);
    ASSERT_NE(findOnStage("main.create"), nullptr);
    snapshot("empty-desktop");
    // The check after this click comes before the settle, so the game has to be running already
    // while the slide is under way. A click on a table's row differs: there the game starts after
    // the slide.
    clickNamed("main.start", 2);
    // The game starts while the menu slides away.
    EXPECT_TRUE(rummi().context().isRunning());
    settle();
    ASSERT_EQ(tables().size(), 1u);
    EXPECT_EQ(tables()[0]->gameName(), MainMenu::DEFAULT_GAME);
    EXPECT_EQ(tables()[0]->opponents(), std::vector<int>{rosterId(MainMenu::DEFAULT_OPPONENT)});
    EXPECT_EQ(tables()[0]->timeLimit(), 0);
    EXPECT_EQ(rummi().context().currentTable(), tables()[0].get());
    EXPECT_EQ(rummi().topView(), &rummi().gameView());
}

TEST_F(MainMenuTest, DeletingTablesRedrawsTheListAndTheLastOneGivesTheEmptyState)
{
    startWithTwoTables();
    ASSERT_NE(menu(), nullptr);
    ASSERT_NE(menu()->tableList(), nullptr);
    EXPECT_EQ(menu()->tableList()->length(), 2u);
    snapshot("tables-desktop");
    auto* icon = menu()->rowIcon(tableOf("Kessa"), Pictures::DELETE);
    ASSERT_NE(icon, nullptr);
    // The icon just opens the callout. The table goes when the callout's content is clicked, so
    // each deletion in these tests takes two clicks.
    click(*icon);
    ASSERT_TRUE(calloutShown());
    snapshot("delete-callout-desktop");
    click(*menu()->callout()->content());
    EXPECT_FALSE(calloutShown());
    ASSERT_EQ(tables().size(), 1u);
    EXPECT_EQ(menu()->tableList()->length(), 1u);
    EXPECT_EQ(menu()->rowOf(*tables()[0]) != nullptr, true);

    // The icon and the list are asked for anew after the first deletion, because the rows are
    // redrawn and the list itself becomes null once no table is left.
    click(*menu()->rowIcon(*tables()[0], Pictures::DELETE));
    click(*menu()->callout()->content());
    EXPECT_TRUE(tables().empty());
    EXPECT_EQ(menu()->tableList(), nullptr);
    EXPECT_NE(findOnStage("main.start"), nullptr);
    EXPECT_EQ(rummi().topView(), menu());
    snapshot("emptied-desktop");
}

// A press outside a delete or restart callout closes it and does nothing else.
TEST_F(MainMenuTest, APressOutsideEitherCalloutChangesNothing)
{
    for (const std::string_view picture : {Pictures::DELETE, Pictures::RESTART})
    {
        SCOPED_TRACE(picture);
        // Each pass stores the two tables and starts again, so nothing the first callout did can
        // carry over into the second.
        startWithTwoTables();
        Table& kessa = tableOf("Kessa");
        // Both values are copied before the press. Read afterwards through the reference, they
        // would be compared with themselves and could not show a change.
        const auto lastPlayed = kessa.lastPlayed();
        const int played = kessa.played();
        auto* icon = menu()->rowIcon(kessa, picture);
        ASSERT_NE(icon, nullptr);
        click(*icon);
        ASSERT_TRUE(calloutShown());
        // The delete callout has its desktop snapshot in the deletion test, so just the restart
        // callout is recorded here.
        if (picture == Pictures::RESTART)
        {
            snapshot("restart-callout-desktop");
        }
        pressOutside();
        EXPECT_FALSE(calloutShown());
        EXPECT_EQ(tables().size(), 2u);
        EXPECT_TRUE(kessa.current().has_value());
        EXPECT_EQ(kessa.played(), played);
        EXPECT_EQ(kessa.lastPlayed(), lastPlayed);
        EXPECT_FALSE(rummi().context().isRunning());
        ASSERT_NE(menu(), nullptr);
        EXPECT_EQ(menu()->tableList()->length(), 2u);
    }
}

TEST_F(MainMenuTest, ATableBetweenTwoGamesHasTheRestartIconAndNoPlayMark)
{
    startWithTwoTables();
    Table& kessa = tableOf("Kessa");
    Table& quon = tableOf("Quon Rummy");
    // The restart icon depends on there being a saved state, the play mark on that state running.
    // Kessa has a state that is not running and Quon Rummy has none, so neither has the mark and
    // one has the icon.
    EXPECT_NE(menu()->rowIcon(kessa, Pictures::RESTART), nullptr);
    EXPECT_EQ(find(*menu()->rowOf(kessa), Pictures::PLAY), nullptr);
    EXPECT_EQ(menu()->rowIcon(quon, Pictures::RESTART), nullptr);
    EXPECT_EQ(find(*menu()->rowOf(quon), Pictures::PLAY), nullptr);
    // This icon is found on the same row, so the null results above mean missing icons and not a
    // lookup that finds nothing.
    EXPECT_NE(menu()->rowIcon(quon, Pictures::INFO), nullptr);
}

TEST_F(MainMenuTest, ARunningTableShowsThePlayMark)
{
    rummi::startup::storeRunningTables(2);
    start();
    rummi().showMainMenu();
    settle();
    ASSERT_NE(menu(), nullptr);
    Table* running = nullptr;
    // The loop does not stop at a match, so with several saved games the last one in the list is
    // kept. The check on the front of the menu's list then ties that table to the newest place.
    for (const auto& listed : tables())
    {
        if (context::GameContext::hasSavedGame(listed.get()))
        {
            running = listed.get();
        }
    }
    ASSERT_NE(running, nullptr);
    EXPECT_NE(find(*menu()->rowOf(*running), Pictures::PLAY), nullptr);
    EXPECT_NE(menu()->rowIcon(*running, Pictures::RESTART), nullptr);
    // Newest first: the table just played heads the list.
    EXPECT_EQ(menu()->tables().front().get(), running);
    snapshot("running-desktop");
}

TEST_F(MainMenuTest, ARowIconNeverPlaysItsTable)
{
    for (const std::string_view picture : {Pictures::INFO, Pictures::DELETE, Pictures::RESTART})
    {
        SCOPED_TRACE(picture);
        // The start belongs inside the loop: the info icon leaves no menu open, so the next
        // picture would have no row to click.
        startWithTwoTables();
        Table& kessa = tableOf("Kessa");
        click(*menu()->rowIcon(kessa, picture));
        EXPECT_FALSE(rummi().context().isRunning());
        EXPECT_EQ(rummi().context().currentTable(), nullptr);
        // The menu is gone for the info icon and for no other: delete and restart open their
        // callout over the menu, which stays.
        EXPECT_EQ(menu() == nullptr, picture == Pictures::INFO);
    }
}

TEST_F(MainMenuTest, ARowPlaysItsTableOnceTheMenuHasSlidAway)
{
    startWithTwoTables();
    Table& quon = tableOf("Quon Rummy");
    click(*menu()->rowOf(quon), 2);
    // Right after the click the menu is still sliding, and the game must not have started. The
    // longer settle below lets the slide end, after which the game view is on top and the table is
    // current.
    EXPECT_FALSE(rummi().context().isRunning());
    settle(120);
    EXPECT_EQ(rummi().topView(), &rummi().gameView());
    EXPECT_TRUE(rummi().context().isRunning());
    EXPECT_EQ(rummi().context().currentTable(), &quon);
}

// The list makes only the rows in view, placed where all rows would stack: each row's height is the
// one the menu gives without drawing it, on a wide row and on a narrow one where names wrap.
TEST_F(MainMenuTest, RowsLieWhereTheirHeightsWithoutDrawingThemStack)
{
    auto between = table("Kessa", {"Cora", "Mats", "Gerrit"}, 45);
    util::Entity saved;
    saved.setAttribute(context::SavedGame::RUNNING_KEY, util::EntityValue(false));
    between->setCurrent(saved);
    // The tables have one, three, two and three opponents, so that wrapped names give rows of
    // different heights on the phone. The same setups are stored again for each device.
    const std::vector<std::shared_ptr<Table>> setups = {
        table("Quon Rummy", {"Edda"}), between, table("Tile Rummy", {"Gerrit", "Cora"}, 120),
        table("Windmill", {"Mats", "Edda", "Cora"})};
    for (const Device device : {Device::DESKTOP, Device::PHONE})
    {
        SCOPED_TRACE(device == Device::PHONE ? "phone" : "desktop");
        storeTables(setups);
        start(device);
        const util::zarvogui::ListBox* list = menu()->tableList();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->length(), setups.size());
        // The expected top of a row is the sum of the heights before it: the first lies at 0, the
        // second at the first's height, the third at the first two heights together. An error in
        // one height would shift the rows after it.
        double y = 0;
        std::set<double> heights;
        for (std::size_t i = 0; i < list->length(); ++i)
        {
            const util::zarvogui::ListRow* row = list->rowAt(i);
            ASSERT_NE(row, nullptr) << i;
            EXPECT_DOUBLE_EQ(row->y(), y) << i;
            // The list's row is one unit higher than the height the menu works out for the table,
            // and that unit has to be counted in the stacking too.
            EXPECT_DOUBLE_EQ(row->rowHeight(), Widget::unit() + menu()->rowHeight(*menu()->tables()[i])) << i;
            heights.insert(row->rowHeight());
            y += row->rowHeight();
        }
        // On the phone the opponents wrap onto more lines, the more of them the more lines; the
        // desktop's rows are alike.
        if (device == Device::PHONE)
        {
            EXPECT_GT(heights.size(), 1u);
        }
        else
        {
            EXPECT_EQ(heights.size(), 1u);
        }
    }
}

// With many tables, the rows in view after a scroll are the tables at that depth of the list, in
// the list's order, and a press on one of them plays it.
TEST_F(MainMenuTest, AfterAScrollTheRowsInViewAreTheRightTablesAndAPressPlaysOne)
{
    std::vector<std::shared_ptr<Table>> many;
    const std::vector<std::string_view> names = {"Edda", "Cora", "Mats", "Gerrit"};
    for (const std::string_view first : names)
    {
        for (const std::string_view second : names)
        {
            for (const int timer : {0, 20, 30, 45})
            {
                // Four first opponents, four second ones and four time limits give 64 tables.
                // Pairs such as Edda with Edda are included, since the point is the number of rows
                // and not a sensible line-up.
                many.push_back(table("Quon Rummy", {first, second}, timer));
            }
        }
    }
    storeTables(many);
    start();
    util::zarvogui::ListBox* list = menu()->tableList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->length(), many.size());
    // One height serves for the whole list because each table has the same game and two opponents.
    // The scroll position and the expected tops below depend on that.
    const double rowHeight = Widget::unit() + menu()->rowHeight(*menu()->tables()[0]);
    // Far fewer rows are made than there are tables.
    std::size_t made = 0;
    // A row that has not been made reads as null, so counting the others tells how many exist.
    // With 64 tables there must be fewer than 32.
    for (std::size_t i = 0; i < list->length(); ++i)
    {
        made += list->rowAt(i) != nullptr ? 1 : 0;
    }
    EXPECT_LT(made, many.size() / 2);

    // Scrolling by 40.5 rows cuts row 40 in half at the top edge: its top is expected at half a
    // row above the view, that of row 41 at half a row below the edge. The settle after it gives
    // the list time to make the rows for the new position.
    list->pane().setScrollY(40.5 * rowHeight);
    settle(2);
    const platform::Rectangle view = list->pane().bounds(app->headless.stage());
    std::vector<std::size_t> seen;
    for (std::size_t i = 0; i < list->length(); ++i)
    {
        const util::zarvogui::ListRow* row = list->rowAt(i);
        if (row == nullptr)
        {
            continue;
        }
        const platform::Rectangle bounds = row->bounds(app->headless.stage());
        // A made row may still lie outside the view, so it counts only when it overlaps it. The
        // comparisons are strict: a row that merely touches an edge is left out.
        if (bounds.bottom() > view.y && bounds.y < view.bottom())
        {
            seen.push_back(i);
            // The item is compared by address with the menu's table at the same index, so a row
            // reused for another position but still holding its old table would fail.
            EXPECT_EQ(std::get<std::shared_ptr<const void>>(row->item()).get(), menu()->tables()[i].get()) << i;
            // Bounds come in the renderer's fixed steps of 1/256 pixel.
            EXPECT_NEAR(bounds.y, view.y + (static_cast<double>(i) - 40.5) * rowHeight, 0.01) << i;
        }
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 40u);
    // The view holds at least as many rows as fit in it whole. If it were 7.2 rows high, half of
    // row 40 and seven more would show, which is 8 and passes the limit of 7.
    EXPECT_GE(seen.size(), static_cast<std::size_t>(view.height / rowHeight));
    for (std::size_t k = 1; k < seen.size(); ++k)
    {
        EXPECT_EQ(seen[k], seen[k - 1] + 1);
    }

    // The second row in view, row 41, is pressed, as the first is cut off by the top edge. The
    // table is looked up before the click, while the menu is still there to ask.
    Table& pressed = *menu()->tables()[seen[1]];
    click(*list->rowAt(seen[1]), 2);
    settle(120);
    EXPECT_EQ(rummi().topView(), &rummi().gameView());
    EXPECT_TRUE(rummi().context().isRunning());
    EXPECT_EQ(rummi().context().currentTable(), &pressed);
}

// The whole way by the pointer: a new table set up page by page plays, and on the next menu
// its row carries the play mark.
TEST_F(MainMenuTest, ATableSetUpByThePointerPlaysAndShowsThePlayMark)
{
    start();
    clickNamed("main.create");
    // The last page is the one on top. The cast checks its kind as well, giving null if the click
    // opened another page or none.
    auto* games = dynamic_cast<GamesPage*>(menu()->pages().back().get());
    ASSERT_NE(games, nullptr);
    // The list makes just the rows in view and gives null for the rest, and the click below
    // dereferences the row, so the window is made tall first.
    tallWindow();
    const auto kessa = static_cast<std::size_t>(
        std::find(games->names().begin(), games->names().end(), "Kessa") - games->names().begin());
    // A name that is not found gives the end of the list, hence an index equal to the size. This
    // stops the test before that index is used for a row.
    ASSERT_LT(kessa, games->names().size());
    click(*games->list().rowAt(kessa));
    clickNamed("main.games.next");
    auto* players = dynamic_cast<PlayersPage*>(menu()->pages().back().get());
    ASSERT_NE(players, nullptr);
    // Untick the opponent ticked at first, tick another.
    click(*players->list().rowAt(static_cast<std::size_t>(rosterId(MainMenu::DEFAULT_OPPONENT))));
    // The roster id serves directly as the row index, so this relies on the players page listing
    // the roster in id order.
    click(*players->list().rowAt(static_cast<std::size_t>(rosterId("Mats"))));
    clickNamed("main.players.play");
    ASSERT_EQ(tables().size(), 1u);
    EXPECT_EQ(tables()[0]->gameName(), "Kessa");
    EXPECT_EQ(tables()[0]->opponents(), std::vector<int>{rosterId("Mats")});
    EXPECT_EQ(rummi().topView(), &rummi().gameView());
    EXPECT_TRUE(rummi().context().isRunning());
    settle();
    rummi().showMainMenu();
    settle();
    ASSERT_NE(menu(), nullptr);
    ASSERT_NE(menu()->rowOf(*tables()[0]), nullptr);
    EXPECT_NE(find(*menu()->rowOf(*tables()[0]), Pictures::PLAY), nullptr);
}

TEST_F(MainMenuTest, TheBackKeyGoesBackOnePageAndIsLeftToTheSystemOnTheFirst)
{
    start();
    platform::Stage& stage = app->headless.stage();
    // The return value tells whether the menu took the key. False on the first page leaves it to
    // the system; on later pages it must be true, or the system would act on the key as well.
    EXPECT_FALSE(stage.injectKeyDown(platform::KeyCode::BACK));
    settle();
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->pages().size(), 1u);
    clickNamed("main.create");
    ASSERT_EQ(menu()->pages().size(), 2u);
    clickNamed("main.games.next");
    ASSERT_EQ(menu()->pages().size(), 3u);
    EXPECT_TRUE(stage.injectKeyDown(platform::KeyCode::BACK));
    settle();
    EXPECT_EQ(menu()->pages().size(), 2u);
    EXPECT_TRUE(stage.injectKeyDown(platform::KeyCode::BACK));
    settle();
    EXPECT_EQ(menu()->pages().size(), 1u);
    EXPECT_FALSE(stage.injectKeyDown(platform::KeyCode::BACK));
    // The back arrow of each page does the same.
    clickNamed("main.create");
    clickNamed("main.games.next");
    ASSERT_EQ(menu()->pages().size(), 3u);
    // The arrow is looked for inside the last page, so that the one clicked belongs to the page on
    // top.
    click(*find(*menu()->pages().back(), Pictures::BACK));
    EXPECT_EQ(menu()->pages().size(), 2u);
    click(*find(*menu()->pages().back(), Pictures::BACK));
    EXPECT_EQ(menu()->pages().size(), 1u);
}

// On desktop Escape does what the back key does: one page back, and nothing on the first page,
// which would otherwise leave the game view with no game under it.
TEST_F(MainMenuTest, EscapeGoesBackOnePageAndLeavesTheFirstPageOpen)
{
    start();
    platform::Stage& stage = app->headless.stage();
    // What counts here is the number of pages and not whether the key was taken: 3 pages go to 2,
    // then to 1, and a further Escape leaves 1.
    stage.injectKeyDown(platform::KeyCode::ESCAPE);
    settle();
    ASSERT_NE(menu(), nullptr) << "the first page stays";
    EXPECT_EQ(menu()->pages().size(), 1u);
    clickNamed("main.create");
    clickNamed("main.games.next");
    ASSERT_EQ(menu()->pages().size(), 3u);
    stage.injectKeyDown(platform::KeyCode::ESCAPE);
    settle();
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->pages().size(), 2u);
    stage.injectKeyDown(platform::KeyCode::ESCAPE);
    settle();
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->pages().size(), 1u);
    stage.injectKeyDown(platform::KeyCode::ESCAPE);
    settle();
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->pages().size(), 1u);
}

TEST_F(MainMenuTest, AWidthChangeRedrawsTheRowsAndKeepsTheSelectedTable)
{
    startWithTwoTables();
    // The reference is kept across the resize, so the list itself has to survive it while its rows
    // are replaced.
    util::zarvogui::ListBox& list = *menu()->tableList();
    list.setSelectedIndex(1);
    // With nothing selected the pointer passed in is null and get_if gives null as well, so the
    // assertion below covers both a missing selection and an item of another type.
    const auto* selected = std::get_if<std::shared_ptr<const void>>(list.selectedItem());
    ASSERT_NE(selected, nullptr);
    const void* before = selected->get();
    const platform::Node* oldRow = list.rowAt(0);
    // The width is read before the resize because the row is replaced by it. Afterwards the old
    // pointer is compared as an address and not followed.
    const double oldWidth = oldRow->width();
    app->headless.stage().injectResize(1000, 720);
    settle();
    ASSERT_NE(list.rowAt(0), nullptr);
    EXPECT_NE(list.rowAt(0), oldRow);
    EXPECT_LT(list.rowAt(0)->width(), oldWidth);
    ASSERT_NE(list.selectedItem(), nullptr);
    EXPECT_EQ(std::get<std::shared_ptr<const void>>(*list.selectedItem()).get(), before);
}

// A table that leaves the list, deleted on the first page or dropped with its game type, is no
// longer the game's current table, so the rules that read the current table's game type read no
// freed table.
TEST_F(MainMenuTest, ADeletedTableStopsBeingTheCurrentTable)
{
    enum class Way
    {
        DELETE_TABLE,
        DELETE_GAME_TYPE
    };
    for (const Way way : {Way::DELETE_TABLE, Way::DELETE_GAME_TYPE})
    {
        SCOPED_TRACE(static_cast<int>(way));
        start();
        // The type is a copy under another name, marked as not built in, so that the second way
        // has a type of its own to delete on the games page and Kessa itself stays as it is.
        rummi::GameType mine(*rummi().gameTypes().get("Kessa"));
        mine.setName("Mine");
        mine.setBuiltin(false);
        ASSERT_TRUE(rummi().gameTypes().add(mine));
        auto kessa = table("Mine", {"Cora"});
        ASSERT_TRUE(rummi().tableList().add(kessa));
        // The menu open since the start was built before this table was added. It is taken off the
        // stack, and the one checked later is opened after the game.
        rummi().popView();
        settle();
        rummi().playTable(*kessa);
        settle();
        // Without this check the null expected at the end would prove nothing, as the table might
        // never have been current.
        ASSERT_EQ(rummi().context().currentTable(), kessa.get());
        rummi().showMainMenu();
        settle();
        ASSERT_NE(menu(), nullptr);
        if (way == Way::DELETE_TABLE)
        {
            click(*menu()->rowIcon(*kessa, Pictures::DELETE));
            click(*menu()->callout()->content());
        }
        else
        {
            clickNamed("main.addtable");
            tallWindow();
            auto* games = dynamic_cast<GamesPage*>(menu()->pages().back().get());
            ASSERT_NE(games, nullptr);
            const auto index = static_cast<std::size_t>(
                std::find(games->names().begin(), games->names().end(), "Mine") - games->names().begin());
            ASSERT_LT(index, games->names().size());
            // Confirming this callout removes the game type and with it the table that uses it.
            // The page is then popped so that both ways end on the first page, in its empty state.
            click(*find(*games->list().rowAt(index), Pictures::DELETE));
            click(*games->callout()->content());
            menu()->popPage();
            settle();
        }
        // The weak pointer has to be taken before the test drops its own share. If it has expired
        // after the reset, neither the list, the menu nor the context still keeps the table alive.
        const std::weak_ptr<Table> gone = kessa;
        kessa.reset();
        EXPECT_TRUE(gone.expired());
        EXPECT_TRUE(tables().empty());
        EXPECT_EQ(rummi().context().currentTable(), nullptr);
        EXPECT_NE(findOnStage("main.start"), nullptr);
        click(*menu()->helpButton());
        if (way == Way::DELETE_TABLE)
        {
            snapshot("help-callout-desktop");
        }
        clickNamed("helpbutton.gamerules");
        auto* rules = dynamic_cast<RulesView*>(rummi().topView());
        ASSERT_NE(rules, nullptr);
        // With no current table the rules shown are those of the default game. A context still
        // pointing to the deleted table would be read on the way here.
        EXPECT_EQ(rules->gameType().name(), MainMenu::DEFAULT_GAME);
    }
}

// However a stored user type reads, a level shows at most five dots.
TEST_F(MainMenuTest, LevelsStayWithinFiveDots)
{
    struct Case
    {
        double difficulty;
        int level;
    };
    // A level covers 20 points, rounded up: 1 and 20 give 1, 21 gives 2 and 100 gives 5. Values
    // beyond either end are held at 0 or 5, and a value that is not a number gives 0.
    for (const Case c : {Case{0, 0}, Case{-40, 0}, Case{1, 1}, Case{20, 1}, Case{21, 2}, Case{100, 5}, Case{101, 5},
                         Case{1e9, 5}, Case{std::numeric_limits<double>::quiet_NaN(), 0}})
    {
        EXPECT_EQ(MainMenu::levelOf(c.difficulty), c.level) << c.difficulty;
    }
    for (const int level : {-3, 0, 3, 5, 6, 99})
    {
        const auto dots = MainMenu::createLevelDots(level);
        // The name carries the level after clamping, so -3 gives "level-0" and 99 gives "level-5".
        EXPECT_EQ(dots->name(), "level-" + std::to_string(std::clamp(level, 0, 5)));
    }
}

// Rows are drawn for the page's width inside its one-unit margins less one unit, and on the
// desktop less the scroll bar: a drawn row, one unit into the list's row, reaches the list's end
// or its scroll bar and never runs under the bar.
TEST_F(MainMenuTest, RowsAreDrawnForThePageLessOneUnitAndTheScrollBar)
{
    struct Case
    {
        Device device;
        int width;
        int height;
    };
    // This call is made for the tables it stores. They remain for the starts inside the loop,
    // which choose the device.
    startWithTwoTables();
    for (const Case c : {Case{Device::DESKTOP, 1280, 800}, Case{Device::DESKTOP, 900, 720},
                         Case{Device::DESKTOP, 2000, 1000}, Case{Device::PHONE, 720, 1280},
                         Case{Device::PHONE, 1280, 720}})
    {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        start(c.device);
        resize(c.width, c.height);
        const double u = util::zarvogui::Widget::unit();
        const double bar = c.device == Device::DESKTOP ? util::zarvogui::ArrowScrollBar::barThickness() : 0;
        // The three units are the two margins and the one unit the row is set in. The phone has no
        // scroll bar thickness to take off, so there the width is the window's less three units.
        EXPECT_NEAR(menu()->rowWidth(), c.width - 3 * u - bar, 0.01);
        const util::zarvogui::ListBox& list = *menu()->tableList();
        const platform::Node* row = drawnRow(list, 0);
        ASSERT_NE(row, nullptr);
        EXPECT_NEAR(row->width(), menu()->rowWidth(), 1);
        EXPECT_NEAR(u + row->width(), list.rowWidth(), 1);
        // The comparison above allows a pixel either way. This one allows none on the far side,
        // since a row even slightly too wide would run under the scroll bar.
        EXPECT_LE(u + row->width(), list.rowWidth());
    }
}

// The pieces the pages put into their rows, in units: the back arrow's hit area, an icon, the five
// level dots (one unit each, centres 1.5 apart, outlined a tenth of a unit) and an opponent's
// picture in a table row.
TEST_F(MainMenuTest, TheRowPiecesHaveTheirSizes)
{
    startWithTwoTables();
    const double u = util::zarvogui::Widget::unit();
    auto back = menu()->createBackButton();
    // The button has not been put on the stage, so it is measured by hand before its measured size
    // is read.
    back->measure();
    auto icon = MainMenu::createIconButton(Pictures::INFO);
    const auto dots = MainMenu::createLevelDots(3);
    const platform::Node* row = drawnRow(*menu()->tableList(), 0);
    ASSERT_NE(row, nullptr);
    const platform::Node* avatar = nullptr;
    // The first picture that is a direct child of the row is taken as the opponent's, so another
    // picture node placed before it would be measured instead.
    for (const std::shared_ptr<platform::Node>& piece : row->childNodes())
    {
        if (avatar == nullptr && dynamic_cast<const platform::PictureNode*>(piece.get()) != nullptr)
        {
            avatar = piece.get();
        }
    }
    ASSERT_NE(avatar, nullptr);
    struct Case
    {
        std::string piece;
        double width;
        double height;
        double expectedWidth;
        double expectedHeight;
    };
    for (const Case& c : {
             Case{"back arrow", util::zarvogui::Widget::measuredSize(*back).width,
                  util::zarvogui::Widget::measuredSize(*back).height, 2.5, 3},
             Case{"icon", icon->width(), icon->height(), 1.5, 1.5},
             Case{"level dots", dots->width(), dots->height(), 7.1, 1.1},
             Case{"opponent's picture", avatar->width(), avatar->height(), 1.5, 1.5},
         })
    {
        EXPECT_NEAR(c.width, c.expectedWidth * u, 1) << c.piece;
        EXPECT_NEAR(c.height, c.expectedHeight * u, 1) << c.piece;
    }
}

TEST_F(MainMenuTest, PhoneSnapshotsOfBothForms)
{
    // The empty form has to come first, because tables stored by the later call would still be
    // there at the next start.
    start(Device::PHONE);
    snapshot("empty-phone");
    startWithTwoTables();
    start(Device::PHONE);
    snapshot("tables-phone");
    expectRowsClear(*menu()->tableList());
    click(*menu()->rowIcon(tableOf("Kessa"), Pictures::DELETE));
    snapshot("delete-callout-phone");
}

TEST_F(MainMenuTest, LongestLanguageSnapshots)
{
    start(Device::DESKTOP, "Français");
    snapshot("empty-desktop-fr");
    start(Device::PHONE, "Français");
    snapshot("empty-phone-fr");
    startWithTwoTables();
    // The helper starts without naming a device or a language, so both are given again in a start
    // of their own, which picks up the tables just stored.
    start(Device::DESKTOP, "Français");
    snapshot("tables-desktop-fr");
    expectRowsClear(*menu()->tableList());
    click(*menu()->rowIcon(tableOf("Kessa"), Pictures::RESTART));
    snapshot("restart-callout-desktop-fr");
    start(Device::PHONE, "Français");
    snapshot("tables-phone-fr");
    expectRowsClear(*menu()->tableList());
}

} // namespace
} // namespace vuzadureza::tavrin::gui
