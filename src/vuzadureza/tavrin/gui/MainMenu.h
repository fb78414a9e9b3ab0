#pragma once

#include "vuzadureza/tavrin/gui/RowWidth.h"
#include "vuzadureza/tavrin/rummi/FormGroup.h"
#include "vuzadureza/tavrin/rummi/Roster.h"
#include "vuzadureza/tavrin/rummi/Table.h"
#include "vuzadureza/tavrin/util/zarvogui/IconButton.h"
#include "vuzadureza/tavrin/util/zarvogui/ListBox.h"
#include "vuzadureza/tavrin/util/zarvogui/PagedView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Container;
class Node;
}
namespace vuzadureza::tavrin::rummi {
class GameType;
class Rummi;
}
namespace vuzadureza::tavrin::util::zarvogui {
class Button;
class Popup;
}

namespace vuzadureza::tavrin::gui {

// The screens the main menu opens over itself, each returning to it when closed.
struct MenuLinks
{
    std::function<void()> settings;
    std::function<void()> about;
    std::function<void()> help;
    // The rules of a game type; with none, of the current table's game type or the default one.
    std::function<void(const std::optional<std::string>& aGameName)> rules;
    std::function<void(const rummi::Table& aTable)> gameInfo;
    // The game-type editor: a type to edit (none makes a new one) and the callback that takes the saved name.
    std::function<void(std::shared_ptr<const rummi::GameType> aType, std::function<void(const std::string&)> aSaved)>
        editGameType;
};

// The main menu: a paged view over the game view whose first page lists the
// player's tables (or, with none, offers a quick start and a way to set one
// up), with the games page and the players page sliding in after it. Every way
// of starting a game pops the menu. It also makes the small pieces the other
// pages put into their rows: back arrow, icons, check mark, badge, level dots.
class MainMenu final : public util::zarvogui::PagedView
{
public:
    // The game type of a quick start, also the first selection of the games page.
    static constexpr std::string_view DEFAULT_GAME = rummi::Table::DEFAULT_GAME;
    // The opponent of a quick start, also the first tick of the players page.
    static constexpr std::string_view DEFAULT_OPPONENT = rummi::Roster::DEFAULT_NAME;
    // The game type and the opponent that carry the "Popular" badge.
    static constexpr std::string_view POPULAR_GAME = "Tile Rummy";
    static constexpr std::string_view POPULAR_OPPONENT = "Gerrit";
    // The child name by which a row painter finds the check mark in a row.
    static constexpr std::string_view CHECK_MARK = "check";
    static constexpr int MAX_LEVEL = 5;
    static constexpr std::uint32_t ROW_COLOR = 0xE0E0E0;
    static constexpr std::uint32_t HINT_COLOR = 0x666666;
    static constexpr std::uint32_t DOT_COLOR = 0x3C7698;
    static constexpr std::uint32_t BADGE_COLOR = 0x00AA00;
    static constexpr std::uint32_t ARROW_COLOR = 0x808080;
    // Separators of a row's texts.
    static constexpr std::string_view TIMER_OPEN = " (";
    static constexpr std::string_view TIMER_CLOSE = ")";
    static constexpr std::string_view WINS_SEPARATOR = " / ";

    MainMenu(rummi::Rummi& aRummi, MenuLinks aLinks);
    ~MainMenu() override;

    // Pushes a new main menu once the assets are ready.
    static void show(rummi::Rummi& aRummi, MenuLinks aLinks);
    void hide();

    template <typename... Rest> static std::string s(std::string_view aId, const Rest&... aRest)
    {
        return rummi::FormGroup::s(aId, aRest...);
    }

    // The language texts of every text on the menu's pages: those the forms read,
    // else the application's.
    static const rummi::LanguageTexts& texts(const rummi::Rummi& aRummi);

    // Draws the table list anew from the tables of the list (the empty state once none is left).
    void refreshTables();
    BackResult onBack() override;
    void layout(double aWidth, double aHeight) override;

    // A game type's name, followed by the timer's text when aTimeLimit is above 0.
    static std::string gameText(const std::string& aGameName, int aTimeLimit, const rummi::LanguageTexts& aTexts);

    // The width of a page inside its margins.
    double pageWidth() const;
    // The width rows are drawn for: the page's width less one unit, and on the desktop less the
    // list's scroll bar (a unit and a tenth). A list puts its row's label one unit in, so a row
    // reaches the scroll bar (the list's end on a phone) and never runs under it.
    double rowWidth() const;
    rummi::Rummi& rummi() const { return mRummi; }
    const MenuLinks& links() const { return mLinks; }

    // Whether a page's title row starts with the back arrow.
    enum class Back
    {
        NONE,
        ARROW
    };
    // Sets a page up: its row gap, the notch margin above and below while safe margins are on,
    // and its title row.
    void beginPage(rummi::FormGroup& aPage, std::string_view aTitleId, Back aBack);

    // Row pieces of all three pages.
    std::shared_ptr<util::zarvogui::ButtonBase> createBackButton();
    // A row's icon, laid out at its picture's size; it reacts at once and keeps its presses, inside
    // the scrolling list too.
    static std::shared_ptr<util::zarvogui::IconButton> createIconButton(std::string_view aPicture);
    static std::shared_ptr<util::zarvogui::IconButton> createDeleteButton();
    static std::shared_ptr<util::zarvogui::IconButton> createEditButton();
    static std::shared_ptr<platform::Node> createCheckMark();
    static std::shared_ptr<platform::Node> createPopularBadge();
    // The room of the five dots at a row's right end, in units: seven, and a tenth for the
    // outline's overhang and for placing on whole pixels, so that they stay inside the row.
    static constexpr double LEVEL_DOTS_WIDTH = 7.1;
    // Five dots, the first aLevel filled; a level outside 0 to 5 is kept within it.
    static std::shared_ptr<platform::Node> createLevelDots(int aLevel);
    // ceil(aDifficulty / 20), within 0 to 5.
    static int levelOf(double aDifficulty);
    // Adds a piece to a drawn row at whole pixels.
    static void place(platform::Container& aRow, std::shared_ptr<platform::Node> aNode, double aX, double aY);
    // List rows take their presses whole; rows with icons let the icons have theirs.
    static void letRowsPassPresses(util::zarvogui::ListBox& aList);
    // A row's check mark shown or hidden for its selected state.
    static void paintCheckedRow(platform::Node& aRow, bool aSelected);
    // A callout beside an icon holding one button; its click closes the callout, then runs aAction.
    static std::shared_ptr<util::zarvogui::Popup> confirm(const platform::Node& aIcon, const std::string& aText,
                                                          std::uint32_t aColor, std::function<void()> aAction);

    // Newest first.
    static bool compareTables(const rummi::Table& aFirst, const rummi::Table& aSecond);

    // For tests.
    util::zarvogui::ListBox* tableList() const { return mList.get(); }
    const std::vector<std::shared_ptr<rummi::Table>>& tables() const { return mTables; }
    util::zarvogui::ButtonBase* helpButton() const { return mHelpButton.get(); }
    const std::shared_ptr<util::zarvogui::Popup>& callout() const { return mCallout; }
    // The row of a table and its icons by picture name, or null.
    platform::Node* rowOf(const rummi::Table& aTable) const;
    util::zarvogui::IconButton* rowIcon(const rummi::Table& aTable, std::string_view aPicture) const;

    // The actions of the first page.
    void quickStart();
    void openGamesPage();
    void playSelectedTable();
    void remove(rummi::Table& aTable, const platform::Node& aIcon);
    void confirmRestart(rummi::Table& aTable, const platform::Node& aIcon);
    void showHelpMenu();

    // The height of a table's row as the table list draws it, without drawing it.
    double rowHeight(const rummi::Table& aTable) const;

private:
    // Where the pieces of a table's row go.
    struct RowFrame
    {
        struct Opponent
        {
            int id;
            double x;
            double y;
        };
        double width = 0;
        bool narrow = false;
        double line2 = 0;
        double line3 = 0;
        double height = 0;
        double iconsX = 0;
        double iconsY = 0;
        double dotsX = 0;
        double dotsY = 0;
        std::vector<Opponent> opponents;
    };
    // aNameWidth gives an opponent's name's width; without it the names take no room (enough for the
    // height of a wide row, whose opponents never wrap).
    RowFrame rowFrame(const rummi::Table& aTable,
                      const std::function<double(const rummi::Opponent&)>& aNameWidth) const;
    bool narrowRows() const;
    void buildBody();
    std::shared_ptr<platform::Node> labelFunction(const rummi::Table& aTable);
    std::vector<std::shared_ptr<rummi::Table>> sortedTables() const;
    std::shared_ptr<rummi::Table> shared(const rummi::Table* aTable) const;
    void showCallout(std::shared_ptr<util::zarvogui::Popup> aCallout);

    rummi::Rummi& mRummi;
    MenuLinks mLinks;
    std::vector<std::shared_ptr<rummi::Table>> mTables;
    std::shared_ptr<util::zarvogui::ListBox> mList;
    std::shared_ptr<rummi::FormGroup> mFirstPage;
    int mBodyIndex = 0;
    std::shared_ptr<util::zarvogui::ButtonBase> mHelpButton;
    std::shared_ptr<util::zarvogui::Popup> mCallout;
    RowWidth mRowWidth;
};

} // namespace vuzadureza::tavrin::gui
