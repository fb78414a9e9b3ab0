/*
 * Drives the main menu on a headless stage and checks its page for choosing a game type: the order
 * and icons of the rows, deleting and saving types, what is handed on to the players page, and the
 * rows' sizes. A test first calls start(), then adds its types and tables, and opens the page
 * last, so that the page is built with them in place. The page's names() and the rows of its list
 * share one index, which is how a type's name leads to the row that gets clicked. Types and tables
 * live in the application object behind rummi(), so effects of the page are read back there as
 * well as on the page.
 */
#include "vuzadureza/tavrin/gui/GamesPage.h"

#include "MenuRun.h"
#include "vuzadureza/tavrin/gui/PlayersPage.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/rummi/GameTypes.h"
#include "vuzadureza/tavrin/rummi/Pictures.h"
#include "vuzadureza/tavrin/util/zarvogui/ArrowScrollBar.h"
#include "vuzadureza/tavrin/util/zarvogui/ListRow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vuzadureza::tavrin::gui {
namespace {

using menutest::Device;
using rummi::GameType;

class GamesPageTest : public menutest::MenuRun
{
protected:
    // The games page, from the first page's button.
    GamesPage& openGames()
    {
        // The first page has one of two buttons that lead here; main.addtable is pressed when
        // main.create is not on the stage.
        clickNamed(findOnStage("main.create") != nullptr ? "main.create" : "main.addtable");
        // A page opened by a click is the last one in the menu's pages, so the click has to come
        // first.
        auto* page = dynamic_cast<GamesPage*>(menu()->pages().back().get());
        if (page == nullptr)
        {
            // The function returns a reference, and the fatal gtest assertions work only in
            // functions returning void. A thrown exception is reported by gtest as a failure of
            // the running test.
            throw std::runtime_error("no games page");
        }
        return *page;
    }

    // A user type: a copy of a built-in one under another name.
    void addUserType(const std::string& aName, const std::string& aFrom)
    {
        // All but the name and the built-in flag comes from the source, the difficulty included,
        // so a copy has the level of its source. The source has to exist, as the result of get()
        // is dereferenced.
        GameType type(*rummi().gameTypes().get(aFrom));
        type.setName(aName);
        type.setBuiltin(false);
        // A failure here leaves just this helper; the calling test runs on without the type.
        ASSERT_TRUE(rummi().gameTypes().add(type));
    }

    // Dereferences the looked-up type, so the name must be a registered one.
    int level(const std::string& aName) { return MainMenu::levelOf(rummi().gameTypes().get(aName)->difficulty()); }

    // The built-in types of the lowest and of a higher level.
    std::pair<std::string, std::string> lowAndHigh()
    {
        // Read before any user type is added, the names are those of the built-in types. Which of
        // several types with the same level ends up in front or at the back is left open; callers
        // may rely on the levels alone.
        std::vector<std::string> names = rummi().gameTypes().getNames();
        std::sort(names.begin(), names.end(),
                  [&](const std::string& a, const std::string& b) { return level(a) < level(b); });
        return {names.front(), names.back()};
    }

    // A missing name gives names().size(), one past the last index. Tests use that value to prove
    // that a type is gone, and must rule it out before they trust a comparison.
    static std::ptrdiff_t indexOf(const GamesPage& aPage, const std::string& aName)
    {
        const auto& names = aPage.names();
        return std::find(names.begin(), names.end(), aName) - names.begin();
    }
};

TEST_F(GamesPageTest, TypesGoByLevelThenByNameInCollationOrder)
{
    start();
    const auto [low, high] = lowAndHigh();
    // If all types had one level, the zebra case below would compare names instead of levels.
    ASSERT_LT(level(low), level(high));
    // Added in the reverse of the expected order, so a page that kept the order of insertion would
    // fail. Comparing bytes would fail too: it puts "Eagle" before "eagle", and "éclair", whose
    // first byte is above the ASCII range, behind "zebra".
    for (const std::string name : {"zebra", "fig", "éclair", "Eagle", "eagle"})
    {
        addUserType(name, low);
    }
    GamesPage& page = openGames();
    snapshot("games-desktop");
    struct Case
    {
        std::string before;
        std::string after;
    };
    // A user type of the lowest level before a built-in one of a higher level; equal levels by name, accents
    // and cases together.
    for (const Case& c : {Case{"zebra", high}, Case{"eagle", "Eagle"}, Case{"Eagle", "éclair"},
                          Case{"éclair", "fig"}, Case{"fig", "zebra"}})
    {
        EXPECT_LT(indexOf(page, c.before), indexOf(page, c.after)) << c.before << " before " << c.after;
        // Without this a missing second name would pass: its index is the size, which is greater
        // than the index of a name that is found. A missing first name already fails the
        // comparison above.
        EXPECT_LT(indexOf(page, c.after), static_cast<std::ptrdiff_t>(page.names().size()));
    }
    // The default type is selected when the page opens; built-in rows have the info icon, user rows edit and delete.
    EXPECT_EQ(page.selectedName(), std::string(MainMenu::DEFAULT_GAME));
    const auto row = [&](const std::string& aName)
    { return page.list().rowAt(static_cast<std::size_t>(indexOf(page, aName))); };
    EXPECT_NE(find(*row(high), rummi::Pictures::INFO), nullptr);
    EXPECT_EQ(find(*row(high), rummi::Pictures::DELETE), nullptr);
    EXPECT_NE(find(*row("fig"), rummi::Pictures::DELETE), nullptr);
    EXPECT_NE(find(*row("fig"), rummi::Pictures::EDIT), nullptr);
}

TEST_F(GamesPageTest, DeletingATypeDeletesItsTablesAndMovesOnlyItsOwnSelection)
{
    struct Case
    {
        bool deleteSelected;
    };
    // Each round calls start() and adds its own types. In the first the deleted type is the
    // selected one and the selection has to move; in the second the default type is selected and
    // has to stay.
    for (const Case c : {Case{true}, Case{false}})
    {
        SCOPED_TRACE(c.deleteSelected);
        // This table is of a type that is not deleted, so it must be the one left at the end.
        storeTables({std::make_shared<rummi::Table>("Kessa", std::vector<int>{2})});
        start();
        addUserType("Mine", "Kessa");
        addUserType("Other", "Kessa");
        auto mine = std::make_shared<rummi::Table>("Mine", std::vector<int>{3});
        ASSERT_TRUE(rummi().tableList().add(mine));
        mine->setStatistics(rummi::Table::Statistics{4, {2}, {}});
        // The weak pointer watches the table without owning it. Once the test drops its own
        // pointer, expired() turns true as soon as the last other owner lets go, so the check
        // below also catches a page or menu that still holds the deleted table.
        std::weak_ptr<rummi::Table> gone = mine;
        mine.reset();
        // Back to a fresh menu that lists both tables.
        rummi().popView();
        settle();
        rummi().showMainMenu();
        settle();
        ASSERT_EQ(menu()->tableList()->length(), 2u);
        GamesPage& page = openGames();
        tallWindow();
        if (c.deleteSelected)
        {
            page.select("Mine");
        }
        // Copied before the click, since the selection may change with the deletion.
        const std::string before = *page.selectedName();
        auto* icon = find(*page.list().rowAt(static_cast<std::size_t>(indexOf(page, "Mine"))),
                          rummi::Pictures::DELETE);
        ASSERT_NE(icon, nullptr);
        click(*icon);
        // The icon does not delete yet: it opens a callout, and the press on the callout's content
        // carries the deletion out.
        ASSERT_NE(page.callout(), nullptr);
        if (c.deleteSelected)
        {
            snapshot("games-delete-callout-desktop");
        }
        click(*page.callout()->content());
        EXPECT_EQ(rummi().gameTypes().get("Mine"), nullptr);
        EXPECT_EQ(indexOf(page, "Mine"), static_cast<std::ptrdiff_t>(page.names().size()));
        EXPECT_TRUE(gone.expired());
        // Fatal, because the next line reads the first element.
        ASSERT_EQ(tables().size(), 1u);
        EXPECT_EQ(tables()[0]->gameName(), "Kessa");
        EXPECT_EQ(menu()->tables().size(), 1u);
        // After its type is deleted the selection goes to the last name of the shortened list;
        // otherwise it keeps the name noted before.
        EXPECT_EQ(page.selectedName(), c.deleteSelected ? page.names().back() : before);
    }
}

TEST_F(GamesPageTest, ASavedTypeEmptiesItsTables)
{
    start();
    addUserType("Mine", "Kessa");
    auto mine = std::make_shared<rummi::Table>("Mine", std::vector<int>{3});
    ASSERT_TRUE(rummi().tableList().add(mine));
    // The table gets statistics and a current game first, so that the zeros and the empty value
    // checked below have to come from the saving. The test keeps its pointer, which means the very
    // table in the list has to be reset, not replaced by a new one.
    mine->setStatistics(rummi::Table::Statistics{4, {2}, {}});
    util::Entity saved;
    mine->setCurrent(saved);
    GamesPage& page = openGames();
    // The page's handler is called directly, with no editor opened. It also selects the saved
    // type, which was not selected before.
    page.onGameTypeSaved("Mine");
    EXPECT_FALSE(mine->current().has_value());
    EXPECT_EQ(mine->played(), 0);
    EXPECT_EQ(mine->wins(), 0);
    EXPECT_EQ(page.selectedName(), std::string("Mine"));
}

TEST_F(GamesPageTest, ThePlayersPageGetsTheTimerShownAfterGoingBackAndForth)
{
    start();
    GamesPage& page = openGames();
    EXPECT_EQ(page.timer().selectedIndex(), 0);
    EXPECT_EQ(page.timer().popupSide(), util::zarvogui::Popup::ABOVE);
    ASSERT_EQ(page.timer().items().size(), 7u);
    // A middle, the first and the last of the seven entries, indices 0 to 6. Returning to 0 after
    // 3 shows that the players page gets the present choice and not an earlier one.
    for (const int choice : {3, 0, 6})
    {
        SCOPED_TRACE(choice);
        page.timer().setSelectedIndex(choice);
        clickNamed("main.games.next");
        auto* players = dynamic_cast<PlayersPage*>(menu()->pages().back().get());
        ASSERT_NE(players, nullptr);
        // The drop-down works with indices, the players page with seconds; timerSeconds() is the
        // mapping between them.
        EXPECT_EQ(players->timeLimit(), GameType::timerSeconds(choice));
        EXPECT_EQ(players->game(), *page.selectedName());
        // Removes the players page alone. The games page stays on the stack, so the reference to
        // it can be used in the next round.
        menu()->popPage();
        settle();
        EXPECT_EQ(page.timer().selectedIndex(), choice);
    }
}

// The mouse picks a type by its row; a press on a row's icon leaves the selection alone.
TEST_F(GamesPageTest, APressOnARowSelectsItsTypeButOneOnItsIconDoesNot)
{
    start();
    GamesPage& page = openGames();
    tallWindow();
    const auto row = [&](const std::string& aName)
    { return page.list().rowAt(static_cast<std::size_t>(indexOf(page, aName))); };
    click(*row("Kessa"));
    EXPECT_EQ(page.selectedName(), std::string("Kessa"));
    click(*find(*row("Shanghai"), rummi::Pictures::INFO));
    EXPECT_EQ(page.selectedName(), std::string("Kessa"));
    // The press on the info icon has put a view above the menu, which has to go before the button
    // of the page can be clicked.
    rummi().popView();
    settle();
    clickNamed("main.games.next");
    auto* players = dynamic_cast<PlayersPage*>(menu()->pages().back().get());
    ASSERT_NE(players, nullptr);
    EXPECT_EQ(players->game(), "Kessa");
}

TEST_F(GamesPageTest, AWidthChangeRedrawsTheRowsAndKeepsTheSelection)
{
    start();
    GamesPage& page = openGames();
    page.select("Kessa");
    // Kept for comparing addresses only; after the resize it must not be dereferenced, as the row
    // may be gone.
    const platform::Node* oldRow = page.list().rowAt(0);
    app->headless.stage().injectResize(900, 720);
    settle();
    EXPECT_NE(page.list().rowAt(0), oldRow);
    EXPECT_EQ(page.selectedName(), std::string("Kessa"));
}

// A type's row is 4 units high, 5 below a row width of 128 units; its rule summary stands 3 units
// in and 1.2 down, at most the row width less 10 units wide, and ends 0.6 units above the row's
// end; the level dots end at the row's right end and the badge 9 units before it. The timer's
// drop-down takes its own width after its label.
TEST_F(GamesPageTest, TheRowsSizesFollowTheRowWidth)
{
    struct Case
    {
        Device device;
        // The row width the window is made for, in units.
        double rowUnits;
        double rowHeightUnits;
    };
    // 127.5 and 128 lie on either side of the width where the height changes from 5 to 4 units.
    // The phone cases show that the width decides this and not the device.
    for (const Case c : {Case{Device::DESKTOP, 89, 5}, Case{Device::DESKTOP, 127.5, 5}, Case{Device::DESKTOP, 128, 4},
                         Case{Device::DESKTOP, 140, 4}, Case{Device::PHONE, 49, 5}, Case{Device::PHONE, 130, 4}})
    {
        SCOPED_TRACE(std::to_string(c.rowUnits) + (c.device == Device::PHONE ? " units, phone" : " units, desktop"));
        start(c.device);
        const double u = util::zarvogui::Widget::unit();
        const double bar = c.device == Device::DESKTOP ? util::zarvogui::ArrowScrollBar::barThickness() : 0;
        // The page takes 3 units beside the row, and a desktop the scroll bar too: 89 units need a
        // window of 92 units plus the bar. Rounding up keeps the row from falling just short of
        // 128 units, which would turn the 4 unit case into a 5 unit one; the two assertions below
        // hold the excess under a pixel.
        resize(static_cast<int>(std::ceil((c.rowUnits + 3) * u + bar)), 800);
        GamesPage& page = openGames();
        const double rowWidth = menu()->rowWidth();
        ASSERT_GE(rowWidth, c.rowUnits * u);
        ASSERT_LT(rowWidth, c.rowUnits * u + 1);
        for (const std::string& name : {std::string("Tiles 50"), std::string(MainMenu::POPULAR_GAME)})
        {
            SCOPED_TRACE(name);
            const platform::Node* row = drawnRow(page.list(), static_cast<std::size_t>(indexOf(page, name)));
            ASSERT_NE(row, nullptr);
            EXPECT_NEAR(row->height(), c.rowHeightUnits * u, 1);
            // One unit into the list's row, it fits the list: no horizontal scroll bar.
            EXPECT_LE(u + row->width(), page.list().rowWidth());
            // The start of the description is enough to find its label among the row's pieces.
            // rfind(text, 0) == 0 in the loop means "starts with", as the search may match at
            // position 0 only.
            const std::string summary =
                rummi().gameTypes().get(name)->describe(MainMenu::texts(rummi())).substr(0, 12);
            const util::zarvogui::Label* text = nullptr;
            const platform::Node* dots = nullptr;
            const platform::Node* badge = nullptr;
            for (const std::shared_ptr<platform::Node>& piece : row->childNodes())
            {
                const auto* label = dynamic_cast<const util::zarvogui::Label*>(piece.get());
                if (label != nullptr && label->text().rfind(summary, 0) == 0)
                {
                    text = label;
                }
                if (piece->name().rfind("level-", 0) == 0)
                {
                    dots = piece.get();
                }
                if (piece->name() == "popular")
                {
                    badge = piece.get();
                }
            }
            ASSERT_NE(text, nullptr);
            ASSERT_NE(dots, nullptr);
            EXPECT_NEAR(text->x(), 3 * u, 1);
            EXPECT_NEAR(text->y(), 1.2 * u, 1);
            EXPECT_LE(text->field().fieldWidth(), rowWidth - 10 * u + 1);
            // In a row of 5 units the text has to end by 4.4 units, in one of 4 units by 3.4.
            // Starting at 1.2, that leaves it 3.2 or 2.2 units.
            EXPECT_LE(text->y() + text->field().fieldHeight(), (c.rowHeightUnits - 0.6) * u + 1);
            const double dotsEnd = dots->bounds(*row).right();
            // The dots may end up to a tenth of a unit and a pixel short of the row's end, but
            // never beyond it.
            EXPECT_GE(dotsEnd, rowWidth - 0.1 * u - 1);
            EXPECT_LE(dotsEnd, rowWidth);
            // The badge is required of the popular type only; for the other name the pointer is
            // not looked at.
            if (name == MainMenu::POPULAR_GAME)
            {
                ASSERT_NE(badge, nullptr);
                EXPECT_NEAR(badge->x() + badge->width(), rowWidth - 9 * u, 1);
            }
        }
        util::zarvogui::DropDownButton& timer = page.timer();
        EXPECT_NEAR(timer.layoutWidth(), util::zarvogui::Widget::measuredSize(timer).width, 1);
        EXPECT_LE(timer.bounds(app->headless.stage()).right(), menu()->pageWidth() + u + 1);
    }
}

TEST_F(GamesPageTest, Snapshots)
{
    start(Device::PHONE);
    // Checked before each snapshot, so that a layout fault is reported by the test itself and not
    // just by a differing picture. Each start() makes a new menu, hence the page is opened anew
    // each time.
    expectRowsClear(openGames().list());
    snapshot("games-phone");
    start(Device::DESKTOP, "Français");
    expectRowsClear(openGames().list());
    snapshot("games-desktop-fr");
    start(Device::PHONE, "Français");
    expectRowsClear(openGames().list());
    snapshot("games-phone-fr");
}

} // namespace
} // namespace vuzadureza::tavrin::gui
