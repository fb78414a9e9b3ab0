/*
 * Drives the opponents page of the main menu through real clicks and checks what it ticks, writes,
 * starts and draws. The fixture reaches the page by way of the games page, where the timer is
 * chosen, and turns names into roster ids, which serve both as row indices and as the seats of a
 * table. Ticks are compared as ordered lists, since their order becomes the seating order. The
 * main menu has to be showing before the page can be opened.
 */
#include "vuzadureza/tavrin/gui/PlayersPage.h"

#include "MenuRun.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/gui/GamesPage.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/util/zarvogui/ListRow.h"

#include "platform/display/PictureNode.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"

#include <gtest/gtest.h>

#include <map>

namespace vuzadureza::tavrin::gui {
namespace {

using menutest::Device;

class PlayersPageTest : public menutest::MenuRun
{
protected:
    // Needs the main menu's first page on top. The reference points into the menu's stack of
    // pages, so it is good only until that page is popped or the menu goes away.
    PlayersPage& openPlayers(int aTimerChoice = 0)
    {
        // The first page's button for a new table has one of two names, depending on the form that
        // the page is in.
        clickNamed(findOnStage("main.create") != nullptr ? "main.create" : "main.addtable");
        auto* games = dynamic_cast<GamesPage*>(menu()->pages().back().get());
        games->timer().setSelectedIndex(aTimerChoice);
        clickNamed("main.games.next");
        return *dynamic_cast<PlayersPage*>(menu()->pages().back().get());
    }

    void tick(PlayersPage& aPage, std::string_view aName)
    {
        // The list's rows stand in roster order, so the id is used directly as the row index.
        const int id = rosterId(aName);
        click(*aPage.list().rowAt(static_cast<std::size_t>(id)));
    }

    // Keeps the order of the names, because the results are compared with lists in ticking order.
    std::vector<int> ids(std::vector<std::string_view> aNames)
    {
        std::vector<int> out;
        for (const std::string_view name : aNames)
        {
            out.push_back(rosterId(name));
        }
        return out;
    }
};

TEST_F(PlayersPageTest, AFourthTickUnticksTheFirstAndTheLineListsTheThreeInTickingOrder)
{
    start();
    PlayersPage& page = openPlayers();
    EXPECT_EQ(page.list().length(), 16u);
    // The page opens with the default opponent already ticked, and that tick counts as the first
    // of the three allowed.
    EXPECT_EQ(page.tickedIds(), ids({MainMenu::DEFAULT_OPPONENT}));
    snapshot("players-desktop");
    tallWindow();
    // The ticks go from the default opponent alone to two with Mats and three with Alva. Petra
    // would be the fourth, so the oldest, the default opponent, drops out.
    tick(page, "Mats");
    tick(page, "Alva");
    tick(page, "Petra");
    EXPECT_EQ(page.tickedIds(), ids({"Mats", "Alva", "Petra"}));
    EXPECT_EQ(page.textLine().text(), "Play Quon Rummy with Mats, Alva, Petra");
    snapshot("players-three-desktop");
}

TEST_F(PlayersPageTest, NoTickDisablesPlay)
{
    start();
    PlayersPage& page = openPlayers();
    EXPECT_TRUE(page.playButton().enabled());
    tick(page, MainMenu::DEFAULT_OPPONENT);
    EXPECT_TRUE(page.tickedIds().empty());
    EXPECT_FALSE(page.playButton().enabled());
    EXPECT_EQ(page.textLine().text(), "Play Quon Rummy with (pick 1 to 3 opponents)");
    // Called directly to get past the disabled button: without opponents the page itself must
    // refuse to make a table.
    page.startTable();
    settle();
    EXPECT_TRUE(tables().empty());
}

TEST_F(PlayersPageTest, TheSameSetupResumesItsTableAndAnotherOrderMakesANewOne)
{
    // Stored before start(), so that the application finds the table when it loads.
    rummi::startup::storeRunningTables(1);
    start();
    ASSERT_EQ(tables().size(), 1u);
    const std::shared_ptr<rummi::Table> existing = tables()[0];
    // A copy of the seats, taken before the page is used, so the setup can be entered again
    // exactly.
    const std::vector<int> seats = existing->opponents();
    ASSERT_TRUE(context::GameContext::hasSavedGame(existing.get()));
    const int played = existing->played();
    rummi().showMainMenu();
    settle();
    {
        // The table's time limit is turned back into an index of the timer choice, so that the
        // page asks for the same setup.
        PlayersPage& page = openPlayers(rummi::GameType::timerIndex(existing->timeLimit()));
        page.list().setSelectedIndices(seats);
        // The selection was set from code, so the page is told about it explicitly, in place of
        // the click that would do so.
        page.onSelectionChange();
        clickNamed("main.players.play");
        EXPECT_EQ(tables().size(), 1u);
        // Compares addresses: the stored table itself must be current, not a new one with equal
        // values.
        EXPECT_EQ(rummi().context().currentTable(), existing.get());
        EXPECT_EQ(rummi().topView(), &rummi().gameView());
        // Its game goes on: no game was counted as ended, and it is still running.
        EXPECT_EQ(existing->played(), played);
        EXPECT_TRUE(rummi().context().isRunning());
    }
    rummi().showMainMenu();
    settle();
    {
        PlayersPage& page = openPlayers();
        std::vector<int> reversed = ids({"Mats", MainMenu::DEFAULT_OPPONENT});
        page.list().setSelectedIndices(reversed);
        page.onSelectionChange();
        page.startTable();
        settle();
        ASSERT_EQ(tables().size(), 2u);
        // The table already there keeps index 0 and the new one follows it, with its opponents in
        // the order in which they were selected.
        EXPECT_EQ(tables()[1]->opponents(), reversed);
        EXPECT_EQ(tables()[1]->gameName(), MainMenu::DEFAULT_GAME);
    }
}

TEST_F(PlayersPageTest, TheGameTextNamesTheTimerOnlyWhenTimed)
{
    start();
    struct Case
    {
        int choice;
        std::string text;
    };
    for (const Case& c : {Case{0, "Quon Rummy"}, Case{3, "Quon Rummy (45 seconds)"}, Case{6, "Quon Rummy (2 minutes)"}})
    {
        PlayersPage& page = openPlayers(c.choice);
        EXPECT_EQ(page.gameText(), c.text);
        // One pop leaves the players page and the second the games page, so the next openPlayers()
        // finds the first page's button again.
        menu()->popPage();
        settle();
        menu()->popPage();
        settle();
    }
}

TEST_F(PlayersPageTest, AWidthChangeKeepsTheTicksInOrder)
{
    start();
    PlayersPage& page = openPlayers();
    tallWindow();
    tick(page, "Petra");
    tick(page, "Bram");
    const std::vector<int> before = page.tickedIds();
    // Kept only to compare addresses. The resize replaces the rows, so nothing may be read through
    // this pointer afterwards.
    const platform::Node* oldRow = page.list().rowAt(0);
    app->headless.stage().injectResize(900, 720);
    settle();
    EXPECT_NE(page.list().rowAt(0), oldRow);
    EXPECT_EQ(page.tickedIds(), before);
}

// An opponent's row: the check mark half a unit in from the top left, the picture 3 units in and
// 2.2 units wide, the name 6 units in, the level dots at the right end and the badge's right edge
// 9 units before it.
TEST_F(PlayersPageTest, ThePiecesOfARowStandWhereTheirSizesSay)
{
    for (const Device device : {Device::DESKTOP, Device::PHONE})
    {
        SCOPED_TRACE(device == Device::PHONE ? "phone" : "desktop");
        start(device);
        PlayersPage& page = openPlayers();
        // The unit and the row width are read anew after each start(), as they belong to the
        // device just started.
        const double u = util::zarvogui::Widget::unit();
        const double rowWidth = menu()->rowWidth();
        const std::string popular(MainMenu::POPULAR_OPPONENT);
        const platform::Node* row = drawnRow(page.list(), static_cast<std::size_t>(rosterId(popular)));
        ASSERT_NE(row, nullptr);
        // The row's children are sorted by role, told by their class, text or name. Children that
        // fit no role are passed over.
        std::map<std::string, const platform::Node*> pieces;
        for (const std::shared_ptr<platform::Node>& piece : row->childNodes())
        {
            const auto* label = dynamic_cast<const util::zarvogui::Label*>(piece.get());
            if (dynamic_cast<const platform::PictureNode*>(piece.get()) != nullptr)
            {
                pieces["picture"] = piece.get();
            }
            else if (label != nullptr && label->text() == popular)
            {
                pieces["name"] = piece.get();
            }
            else if (piece->name().rfind("level-", 0) == 0)
            {
                // rfind with position 0 tests for the prefix, so a level's dots are found whatever
                // follows "level-".
                pieces["dots"] = piece.get();
            }
            else if (piece->name() == "popular" || piece->name() == MainMenu::CHECK_MARK)
            {
                pieces[piece->name()] = piece.get();
            }
        }
        // The five are picture, name, dots, popular badge and check mark. The test stops here if
        // one is missing, since operator[] below would otherwise insert a null pointer and read
        // through it.
        ASSERT_EQ(pieces.size(), 5u);
        // One unit into the list's row, it fits the list: no horizontal scroll bar.
        EXPECT_LE(u + row->width(), page.list().rowWidth());
        EXPECT_NEAR(pieces["picture"]->x(), 3 * u, 1);
        EXPECT_NEAR(pieces["picture"]->width(), 2.2 * u, 1);
        EXPECT_NEAR(pieces["name"]->x(), 6 * u, 1);
        EXPECT_NEAR(pieces[std::string(MainMenu::CHECK_MARK)]->x(), 0.5 * u, 1);
        EXPECT_NEAR(pieces[std::string(MainMenu::CHECK_MARK)]->y(), 0.5 * u, 1);
        if (device == Device::PHONE)
        {
            // A phone's row is too narrow for the name and the dots on one line: they go under it.
            EXPECT_NEAR(pieces["dots"]->x(), 6 * u, 1);
            EXPECT_GT(pieces["dots"]->y(), pieces["name"]->y());
            // The remaining checks hold only for the layout with everything on one line.
            continue;
        }
        // Taken relative to the row, so that the edge can be compared with the row's width.
        const double dotsEnd = pieces["dots"]->bounds(*row).right();
        // The dots may stop a little short of the end but not pass it: with a unit of 20 and a
        // width of 400, the edge must lie between 397 and 400.
        EXPECT_GE(dotsEnd, rowWidth - 0.1 * u - 1);
        EXPECT_LE(dotsEnd, rowWidth);
        EXPECT_NEAR(pieces["popular"]->x() + pieces["popular"]->width(), rowWidth - 9 * u, 1);
    }
}

TEST_F(PlayersPageTest, Snapshots)
{
    start(Device::PHONE);
    expectRowsClear(openPlayers(4).list());
    snapshot("players-phone");
    start(Device::DESKTOP, "Français");
    expectRowsClear(openPlayers(4).list());
    snapshot("players-desktop-fr");
    start(Device::PHONE, "Français");
    expectRowsClear(openPlayers(4).list());
    snapshot("players-phone-fr");
}

} // namespace
} // namespace vuzadureza::tavrin::gui
