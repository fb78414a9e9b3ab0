/*
 * Builds a menu page from a list of game types, a timer drop-down and two buttons.
 * refreshGameTypes() sorts the type names into mNames and gives the list its items in the same
 * order, so an index into mNames is also a row index, which select() relies on. The list gets a
 * drawn row for a name from labelFunction(), and the icons on that row lead to the rules, the
 * editor or remove(). Saving or deleting a type refreshes both this list and the menu's tables.
 * next() passes the selected name and the time limit on to a new PlayersPage.
 */
#include "vuzadureza/tavrin/gui/GamesPage.h"
#include "vuzadureza/tavrin/rummi/FrameReport.h"

#include "platform/display/Container.h"
#include "vuzadureza/tavrin/gui/MainMenu.h"
#include "vuzadureza/tavrin/gui/NameCollation.h"
#include "vuzadureza/tavrin/gui/PlayersPage.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/rummi/GameTypes.h"
#include "vuzadureza/tavrin/rummi/Pictures.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/rummi/Strings.h"
#include "vuzadureza/tavrin/rummi/Table.h"
#include "vuzadureza/tavrin/rummi/TableList.h"
#include "vuzadureza/tavrin/util/zarvogui/Button.h"
#include "vuzadureza/tavrin/util/zarvogui/Label.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"

#include <algorithm>
#include <cmath>

namespace vuzadureza::tavrin::gui {

using rummi::GameType;
using util::zarvogui::Button;
using util::zarvogui::ButtonBase;
using util::zarvogui::Label;
using util::zarvogui::ListBox;
using util::zarvogui::ListItem;
using util::zarvogui::Popup;
using util::zarvogui::Widget;

// The page's rows are added from top to bottom, so the order of the blocks here is the order on
// screen. The list is filled last, once its label function and row painter are in place.
GamesPage::GamesPage(MainMenu& aMainMenu) : mMenu(aMainMenu)
{
    const double u = unit();
    mMenu.beginPage(*this, "main.games.title", MainMenu::Back::ARROW);

    mList = std::make_shared<ListBox>();
    mList->setBorder(false);
    mList->setSize(0, 0);
    mList->setLabelFunction(
        [this](const ListItem& aItem) -> util::zarvogui::RowLabel
        {
            // An item that holds no string gets an empty text row instead of a drawn one;
            // refreshGameTypes() fills the list with strings.
            const auto* name = std::get_if<std::string>(&aItem);
            if (name == nullptr)
            {
                return std::string();
            }
            return labelFunction(*name);
        });
    mList->setRowPainter(&MainMenu::paintCheckedRow);
    row(columns("&H"), -1, -1);
    addChild(mList);

    auto timerLabel = label(s("main.games.timer"));
    mTimer = std::make_shared<util::zarvogui::DropDownButton>();
    std::vector<ListItem> timers;
    // The items go in by timer index, so the selected index can be given straight to
    // GameType::timerSeconds() in next(). Another order or an extra item here would start games
    // with the wrong limit.
    for (int i = 0; i < GameType::timerCount(); ++i)
    {
        timers.emplace_back(GameType::timerText(i, MainMenu::texts(mMenu.rummi())));
    }
    mTimer->setItems(std::move(timers));
    mTimer->setLabelFollowsSelection(true);
    mTimer->setSelectedIndex(0);
    mTimer->setPopupSide(Popup::ABOVE);
    // The label and the drop-down on one line, or on a screen too narrow for both, one under the other.
    timerLabel->measure();
    mTimer->measure();
    const double available = mMenu.pageWidth();
    // Both widgets were measured just above, because the widths compared here come from that. One
    // unit is added for the gap: with a unit of 20, a label of 100 and a drop-down of 150 need
    // 270, so they share a line on a page of 300 but not on one of 260.
    if (Widget::measuredSize(*timerLabel).width + Widget::measuredSize(*mTimer).width + u <= available)
    {
        // The drop-down at its own width, after the label.
        row(columns("*, &*"));
        addChild(timerLabel);
        addChild(mTimer);
    }
    else
    {
        row(columns("&"));
        addChild(timerLabel);
        row(columns("&*"), 0);
        addChild(mTimer);
    }

    auto create = std::make_shared<Button>(s("main.games.create"));
    create->setName("main.games.create");
    create->setOnClick([this](ButtonBase&) { createGameType(); });
    auto next = std::make_shared<Button>(s("main.games.next"));
    next->setName("main.games.next");
    rummi::FrameReport::publish("games.next", next);
    next->setBaseColor(Button::sAccentColor);
    next->setOnClick([this](ButtonBase&) { this->next(); });
    // Side by side, each in its half; on a screen too narrow for that, one under the other.
    create->measure();
    next->measure();
    const double half = available / 2;
    // Both buttons must fit in half the page, not just their sum in the whole: on a page of 400
    // with widths of 180 and 210 the second exceeds 200, so they are stacked.
    if (Widget::measuredSize(*create).width <= half && Widget::measuredSize(*next).width <= half)
    {
        row(columns("50%C*, 50%C*"));
        addChild(create);
        addChild(next);
    }
    else
    {
        // A text too wide for the page is set smaller until its button fits.
        const double createWidth = Widget::measuredSize(*create).width;
        auto* text = dynamic_cast<Label*>(create->labelObject().get());
        if (createWidth > available && text != nullptr)
        {
            // The factor leaves one unit of the width free and stops at 0.6, so the text stays
            // readable. With a unit of 20 and a page of 300, a button of 350 gets 280 / 350 = 0.8,
            // while one of 500 would get 0.56 and is held at 0.6.
            text->setSizeFactor(text->sizeFactor() * std::max(0.6, (available - u) / createWidth));
            create->invalidate();
        }
        const auto centred = columns("&C*");
        row(centred);
        addChild(create);
        row(centred);
        addChild(next);
    }

    refreshGameTypes(std::nullopt);
    select(std::string(MainMenu::DEFAULT_GAME));
    // When the default game is not among the names, select() changes nothing, so the first row is
    // taken instead. Without a selection next() would do nothing.
    if (!mList->selectedItem() && mList->length() > 0)
    {
        mList->setSelectedIndex(0);
    }
}

GamesPage::~GamesPage() = default;

// Rows are drawn for a fixed width, so they do not stretch with the page. When the width has
// changed they are all made again, after the base class has laid out the form.
void GamesPage::layout(double aLayoutWidth, double aLayoutHeight)
{
    FormGroup::layout(aLayoutWidth, aLayoutHeight);
    if (mRowWidth.changed(aLayoutWidth))
    {
        refreshGameTypes(std::nullopt);
    }
}

bool GamesPage::compareGameTypes(const std::string& aFirst, const std::string& aSecond) const
{
    const rummi::GameTypes& types = mMenu.rummi().gameTypes();
    const auto first = types.get(aFirst);
    const auto second = types.get(aSecond);
    // A name without a type counts as level 0 and so sorts to the front. Levels are compared, not
    // raw difficulties: 5 and 15 are both level 1, so their names decide.
    const int firstLevel = first ? MainMenu::levelOf(first->difficulty()) : 0;
    const int secondLevel = second ? MainMenu::levelOf(second->difficulty()) : 0;
    if (firstLevel != secondLevel)
    {
        return firstLevel < secondLevel;
    }
    return NameCollation::less(aFirst, aSecond);
}

std::optional<std::string> GamesPage::selectedName() const
{
    // Empty both when no row is selected and when the selected item is not a string; callers need
    // not tell the two apart.
    const ListItem* item = mList->selectedItem();
    const auto* name = item != nullptr ? std::get_if<std::string>(item) : nullptr;
    return name != nullptr ? std::optional<std::string>(*name) : std::nullopt;
}

// An unknown name leaves the selection and the scroll position as they were. mNames must match the
// list's items, so call this after a refresh, not between a change of mNames and the filling of
// the list.
void GamesPage::select(const std::string& aName)
{
    const auto found = std::find(mNames.begin(), mNames.end(), aName);
    if (found != mNames.end())
    {
        const int index = static_cast<int>(found - mNames.begin());
        mList->setSelectedIndex(index);
        mList->scrollToIndex(index);
    }
}

void GamesPage::refreshGameTypes(const std::optional<std::string>& aChangedName)
{
    // Noted before the list is touched, since the full refill below clears the selection.
    const std::string noted = selectedName().value_or("");
    mNames = mMenu.rummi().gameTypes().getNames();
    std::sort(mNames.begin(), mNames.end(),
              [this](const std::string& aFirst, const std::string& aSecond)
              { return compareGameTypes(aFirst, aSecond); });
    std::vector<ListItem> items(mNames.begin(), mNames.end());
    if (aChangedName)
    {
        // The vector stays empty when the changed name is not among the types, and then no row is
        // marked as changed. This path returns without selecting anything; onGameTypeSaved()
        // selects the row itself.
        std::vector<int> changed;
        const auto found = std::find(mNames.begin(), mNames.end(), *aChangedName);
        if (found != mNames.end())
        {
            changed.push_back(static_cast<int>(found - mNames.begin()));
        }
        mList->updateItems(std::move(items), changed);
        MainMenu::letRowsPassPresses(*mList);
        return;
    }
    mList->setItems({});
    mList->setItems(std::move(items));
    MainMenu::letRowsPassPresses(*mList);
    // The old index may now belong to another type, so the selection is cleared and found again by
    // name. A type that has gone leaves nothing selected, which remove() checks for.
    mList->clearSelection();
    select(noted);
}

namespace {

// Lays a wrapping label out at aWidth and, when its text needs more than aHeight, cuts it after
// the most words that fit and ends it with an ellipsis.
void fitLines(Label& aLabel, double aWidth, double aHeight)
{
    const std::string text = aLabel.text();
    // Trying a text also puts it into the label, so after a trial the label shows whatever was
    // tried last. The half pixel of tolerance keeps rounding in the measured height from rejecting
    // a text that fits.
    auto fits = [&](const std::string& aText)
    {
        aLabel.setText(aText);
        aLabel.measure();
        aLabel.layout(aWidth, aHeight);
        return aLabel.field().fieldHeight() <= aHeight + 0.5;
    };
    if (fits(text))
    {
        return;
    }
    // Holds the position just after each word that a space follows; a run of spaces counts once.
    // For "a  b c" these are 1 and 4. The end of the whole text is left out because that was tried
    // above.
    std::vector<std::size_t> ends;
    for (std::size_t i = 1; i < text.size(); ++i)
    {
        if (text[i] == ' ' && text[i - 1] != ' ')
        {
            ends.push_back(i);
        }
    }
    static constexpr std::string_view ELLIPSIS = "\u2026";
    std::size_t low = 0;
    std::size_t high = ends.size();
    while (low < high)
    {
        // Binary search for the greatest number of words that fits. The middle is rounded up so
        // that low = middle makes progress even when low and high are neighbours. With 5 ends it
        // tries 3; if that fits it tries 4, and if 4 does not fit, high drops to 3 and the search
        // ends.
        const std::size_t middle = (low + high + 1) / 2;
        if (fits(text.substr(0, ends[middle - 1]) + std::string(ELLIPSIS)))
        {
            low = middle;
        }
        else
        {
            high = middle - 1;
        }
    }
    // Set once more, since the last trial may have been one that did not fit. When not even the
    // first word fits, or the text has no space to cut at, the ellipsis stands alone.
    fits(low == 0 ? std::string(ELLIPSIS) : text.substr(0, ends[low - 1]) + std::string(ELLIPSIS));
}

} // namespace

std::shared_ptr<platform::Node> GamesPage::labelFunction(const std::string& aGameName)
{
    const double u = unit();
    const double width = mMenu.rowWidth();
    // Rows narrower than 128 units are a unit higher, for a summary of more lines.
    const bool narrow = width / (4 * u) < 32;
    const double height = (narrow ? 5 : 4) * u;
    auto row = platform::Container::create();
    // The transparent rectangle gives the row its full width and height, whatever the pieces
    // placed on it cover.
    row->graphics().beginFill(0, 0);
    row->graphics().drawRect(0, 0, width, height);
    row->graphics().endFill();
    rummi::FrameReport::publish("games.type." + aGameName, row);
    MainMenu::place(*row, MainMenu::createCheckMark(), 0.5 * u, 0.5 * u);
    const std::shared_ptr<GameType> type = mMenu.rummi().gameTypes().get(aGameName);
    // A name without a type is treated like a built-in one when reserving room for icons, so there
    // is no delete or edit space for it. Such a row ends early below, with its name and empty dots
    // but no summary or icons.
    const bool builtin = !type || type->builtin();
    // The icons stand at the right end, 2 units down: info, or edit and delete.
    const double iconsX = width - (builtin ? 2 : 5) * u;

    auto name = label(aGameName, 0, true);
    name->autoSize();
    const double nameEnd = 3 * u + name->width();
    const double nameHeight = name->height();
    MainMenu::place(*row, name, 3 * u, 0.1 * u);
    // The dots at the right end of the first line, the badge 9 units before that end. On a row
    // too narrow for the name and the dots on one line (a phone held upright), the dots go on a
    // line of their own under the name, the badge after them where it fits, else at the first
    // line's end; the summary starts under them and keeps clear of the icons.
    const double dotsWidth = MainMenu::LEVEL_DOTS_WIDTH * u;
    // Half a unit must remain between the name and the dots. With a unit of 20, a row of 340 and
    // dots 150 wide, the dots start at 190, so a name ending at 185 is stacked because 195 is past
    // that.
    const bool stacked = nameEnd + 0.5 * u > width - dotsWidth;
    double summaryY = 1.2 * u;
    // The summary starts 3 units in and so ends 7 units before the row's end, which clears the
    // edit icon 5 units before it.
    double summaryWidth = width - 10 * u;
    auto dots = MainMenu::createLevelDots(type ? MainMenu::levelOf(type->difficulty()) : 0);
    std::shared_ptr<platform::Node> badge;
    if (aGameName == MainMenu::POPULAR_GAME)
    {
        badge = MainMenu::createPopularBadge();
    }
    if (!stacked)
    {
        // Level with the name, and above the summary, which may run under their left end.
        MainMenu::place(*row, dots, width - dotsWidth, 0.2 * u);
        if (badge)
        {
            // Level with the name, yet clear of the summary's first line, which runs under it.
            const double badgeWidth = badge->width();
            const double badgeHeight = badge->height();
            MainMenu::place(*row, badge, width - 9 * u - badgeWidth,
                            std::max(0.0, std::min(0.1 * u, 1.2 * u - badgeHeight - 1)));
        }
    }
    else
    {
        // A name taller than 1.2 units pushes the dots down so they do not touch it. The summary
        // follows 1.2 units below the dots and stops half a unit before the icons.
        const double dotsY = std::max(1.3 * u, 0.1 * u + nameHeight);
        MainMenu::place(*row, dots, 3 * u, dotsY);
        summaryY = dotsY + 1.2 * u;
        summaryWidth = iconsX - 3.5 * u;
        if (badge)
        {
            const double badgeWidth = badge->width();
            if (3 * u + dotsWidth + badgeWidth <= iconsX - 0.5 * u)
            {
                MainMenu::place(*row, badge, 3 * u + dotsWidth, dotsY);
            }
            else
            {
                MainMenu::place(*row, badge, std::max(nameEnd + 0.5 * u, width - badgeWidth), 0.1 * u);
            }
        }
    }
    if (!type)
    {
        return row;
    }
    auto summary = label(type->describe(MainMenu::texts(mMenu.rummi())), 0, false, false, false, 0x000000, 0.85);
    summary->setWordWrap(true);
    // 1.2 units down, the summary has the row's height less 1.8 units; under stacked dots it
    // takes what the row leaves.
    fitLines(*summary, std::max(summaryWidth, 3 * u), height - summaryY - (stacked ? 0.1 : 0.6) * u);
    MainMenu::place(*row, summary, 3 * u, summaryY);

    if (type->builtin())
    {
        auto info = MainMenu::createIconButton(rummi::Pictures::INFO);
        info->setOnClick(
            [this, aGameName](ButtonBase&)
            {
                if (mMenu.links().rules)
                {
                    mMenu.links().rules(aGameName);
                }
            });
        // Icon positions here and below must agree with iconsX above: one icon 2 units from the
        // end, or edit at 5 and delete at 2.
        MainMenu::place(*row, info, width - 2 * u, 2 * u);
    }
    else
    {
        auto del = MainMenu::createDeleteButton();
        del->setOnClick([this, aGameName](ButtonBase& aIcon) { remove(aGameName, aIcon); });
        MainMenu::place(*row, del, width - 2 * u, 2 * u);
        auto edit = MainMenu::createEditButton();
        edit->setOnClick(
            [this, aGameName](ButtonBase&)
            {
                if (mMenu.links().editGameType)
                {
                    // The type is looked up by name at the click, not kept from when the row was
                    // drawn, so the editor gets the one now stored. The editor reports back
                    // through onGameTypeSaved() with the name it saved under.
                    mMenu.links().editGameType(mMenu.rummi().gameTypes().get(aGameName),
                                               [this](const std::string& aSaved) { onGameTypeSaved(aSaved); });
                }
            });
        MainMenu::place(*row, edit, width - 5 * u, 2 * u);
    }
    return row;
}

// Every table that plays a type of this name loses its current game and its statistics, since both
// came from the rules as they were before. The menu's rows are refreshed last, because they show
// whether a table has a current game.
void GamesPage::onGameTypeSaved(const std::string& aName)
{
    for (const std::shared_ptr<rummi::Table>& table : mMenu.rummi().tableList().tables())
    {
        if (table->gameName() == aName)
        {
            table->setCurrent(std::nullopt);
            table->setStatistics(std::nullopt);
        }
    }
    refreshGameTypes(aName);
    select(aName);
    mMenu.refreshTables();
}

void GamesPage::createGameType()
{
    if (mMenu.links().editGameType)
    {
        mMenu.links().editGameType(nullptr, [this](const std::string& aSaved) { onGameTypeSaved(aSaved); });
    }
}

void GamesPage::next()
{
    const std::optional<std::string> name = selectedName();
    if (!name)
    {
        return;
    }
    // With no timer selected the index is below 0 and is raised to 0, the first choice.
    const int seconds = GameType::timerSeconds(std::max(0, mTimer->selectedIndex()));
    mMenu.pushPage(std::make_shared<PlayersPage>(mMenu, *name, seconds));
}

void GamesPage::remove(const std::string& aName, const platform::Node& aIcon)
{
    // The callout is kept in mCallout while it is open. The name is copied into the action,
    // because the string passed in belongs to the clicked row's icon, and that row is replaced
    // when the list is filled again.
    mCallout = MainMenu::confirm(aIcon, s("main.games.deletecf", aName), rummi::Rummi::RED,
                                 [this, aName]
                                 {
                                     mMenu.rummi().gameTypes().remove(aName);
                                     // The type is removed before the tables are pruned, so that
                                     // its tables are without a type by then. Both lists are
                                     // redrawn only after the data has changed.
                                     mMenu.rummi().tableList().prune();
                                     mMenu.refreshTables();
                                     refreshGameTypes(std::nullopt);
                                     // Deleting a type that was not selected keeps the selection.
                                     // If the selected one went, the last row is taken, so next()
                                     // still has a type while the list has rows.
                                     if (!selectedName() && mList->length() > 0)
                                     {
                                         mList->setSelectedIndex(static_cast<int>(mList->length()) - 1);
                                     }
                                 });
}

} // namespace vuzadureza::tavrin::gui
