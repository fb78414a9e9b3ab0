#include "vuzadureza/tavrin/gui/GamesPage.h"

#include "platform/display/Container.h"
#include "vuzadureza/tavrin/gui/MainMenu.h"
#include "vuzadureza/tavrin/gui/NameCollation.h"
#include "vuzadureza/tavrin/gui/PlayersPage.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/rummi/GameTypes.h"
#include "vuzadureza/tavrin/rummi/Pictures.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/rummi/Settings.h"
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

GamesPage::GamesPage(MainMenu& aMainMenu) : mMenu(aMainMenu)
{
    const double u = unit();
    setRowGap(pixelSize(0.2 * u));
    if (mMenu.rummi().settings().safeMargins())
    {
        setPaddingTop(mMenu.rummi().notchMargin());
        setPaddingBottom(mMenu.rummi().notchMargin());
    }
    row(columns("3u, &C"), 0);
    addChild(mMenu.createBackButton());
    addChild(label(s("main.games.title"), 0, true, false, false, 0x000000, 2));

    mList = std::make_shared<ListBox>();
    mList->setBorder(false);
    mList->setSize(0, 0);
    mList->setLabelFunction(
        [this](const ListItem& aItem) -> util::zarvogui::RowLabel
        {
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

    row(columns("*, &"));
    addChild(label(s("main.games.timer")));
    mTimer = std::make_shared<util::zarvogui::DropDownButton>();
    std::vector<ListItem> timers;
    for (int i = 0; i < GameType::timerCount(); ++i)
    {
        timers.emplace_back(GameType::timerText(i, MainMenu::texts(mMenu.rummi())));
    }
    mTimer->setItems(std::move(timers));
    mTimer->setLabelFollowsSelection(true);
    mTimer->setSelectedIndex(0);
    mTimer->setPopupSide(Popup::ABOVE);
    addChild(mTimer);

    row(columns("50%C*, 50%C*"));
    auto create = std::make_shared<Button>(s("main.games.create"));
    create->setName("main.games.create");
    create->setOnClick([this](ButtonBase&) { createGameType(); });
    addChild(create);
    auto next = std::make_shared<Button>(s("main.games.next"));
    next->setName("main.games.next");
    next->setBaseColor(Button::sAccentColor);
    next->setOnClick([this](ButtonBase&) { this->next(); });
    addChild(next);

    refreshGameTypes(std::nullopt);
    select(std::string(MainMenu::DEFAULT_GAME));
    if (!mList->selectedItem() && mList->length() > 0)
    {
        mList->setSelectedIndex(0);
    }
}

GamesPage::~GamesPage() = default;

void GamesPage::layout(double aLayoutWidth, double aLayoutHeight)
{
    FormGroup::layout(aLayoutWidth, aLayoutHeight);
    if (aLayoutWidth != mLastWidth)
    {
        const bool first = mLastWidth < 0;
        mLastWidth = aLayoutWidth;
        if (!first)
        {
            refreshGameTypes(std::nullopt);
        }
    }
}

bool GamesPage::compareGameTypes(const std::string& aFirst, const std::string& aSecond) const
{
    const rummi::GameTypes& types = mMenu.rummi().gameTypes();
    const auto first = types.get(aFirst);
    const auto second = types.get(aSecond);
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
    const ListItem* item = mList->selectedItem();
    const auto* name = item != nullptr ? std::get_if<std::string>(item) : nullptr;
    return name != nullptr ? std::optional<std::string>(*name) : std::nullopt;
}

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
    const std::string noted = selectedName().value_or("");
    mNames = mMenu.rummi().gameTypes().getNames();
    std::sort(mNames.begin(), mNames.end(),
              [this](const std::string& aFirst, const std::string& aSecond)
              { return compareGameTypes(aFirst, aSecond); });
    std::vector<ListItem> items(mNames.begin(), mNames.end());
    if (aChangedName)
    {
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
    mList->clearSelection();
    select(noted);
}

std::shared_ptr<platform::Node> GamesPage::labelFunction(const std::string& aGameName)
{
    const double u = unit();
    const double width = mMenu.rowWidth();
    const double height = (width / u < 32 ? 5 : 4) * u;
    auto row = platform::Container::create();
    row->graphics().beginFill(0, 0);
    row->graphics().drawRect(0, 0, width, height);
    row->graphics().endFill();
    auto at = [&](std::shared_ptr<platform::Node> aNode, double aX, double aY)
    {
        aNode->setPosition(std::round(aX), std::round(aY));
        row->addChild(std::move(aNode));
    };
    at(MainMenu::createCheckMark(), 0.5 * u, 0.5 * u);
    const std::shared_ptr<GameType> type = mMenu.rummi().gameTypes().get(aGameName);

    auto name = label(aGameName, 0, true);
    name->autoSize();
    at(name, 3 * u, 0.1 * u);
    at(MainMenu::createLevelDots(type ? MainMenu::levelOf(type->difficulty()) : 0), width - 7.5 * u, 0.4 * u);
    if (aGameName == MainMenu::POPULAR_GAME)
    {
        auto badge = MainMenu::createPopularBadge();
        at(badge, width - 9 * u - badge->width(), 0.2 * u);
    }
    if (!type)
    {
        return row;
    }
    auto summary = label(type->describe(MainMenu::texts(mMenu.rummi())), 0, false, false, false, 0x000000, 0.85);
    summary->setWordWrap(true);
    summary->measure();
    summary->layout(width - 10 * u, height - 1.8 * u);
    at(summary, 3 * u, 1.2 * u);

    auto sized = [](Widget& aIcon)
    {
        aIcon.measure();
        const Widget::Size size = Widget::measuredSize(aIcon);
        aIcon.layout(size.width, size.height);
    };
    if (type->builtin())
    {
        auto info = MainMenu::createIconButton(rummi::Pictures::INFO);
        info->setScrollAware(false);
        info->setOnClick(
            [this, aGameName](ButtonBase&)
            {
                if (mMenu.links().rules)
                {
                    mMenu.links().rules(aGameName);
                }
            });
        sized(*info);
        at(info, width - 2 * u, 2 * u);
    }
    else
    {
        auto del = MainMenu::createDeleteButton();
        del->setScrollAware(false);
        del->setOnClick([this, aGameName](ButtonBase& aIcon) { remove(aGameName, aIcon); });
        sized(*del);
        at(del, width - 2 * u, 2 * u);
        auto edit = MainMenu::createEditButton();
        edit->setScrollAware(false);
        edit->setOnClick(
            [this, aGameName](ButtonBase&)
            {
                if (mMenu.links().editGameType)
                {
                    mMenu.links().editGameType(mMenu.rummi().gameTypes().get(aGameName),
                                               [this](const std::string& aSaved) { onGameTypeSaved(aSaved); });
                }
            });
        sized(*edit);
        at(edit, width - 5 * u, 2 * u);
    }
    return row;
}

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
    const int seconds = GameType::timerSeconds(std::max(0, mTimer->selectedIndex()));
    mMenu.pushPage(std::make_shared<PlayersPage>(mMenu, *name, seconds));
}

void GamesPage::remove(const std::string& aName, const platform::Node& aIcon)
{
    mCallout = MainMenu::confirm(aIcon, s("main.games.deletecf", aName), rummi::Rummi::RED,
                                 [this, aName]
                                 {
                                     mMenu.rummi().gameTypes().remove(aName);
                                     mMenu.rummi().tableList().prune();
                                     mMenu.refreshTables();
                                     refreshGameTypes(std::nullopt);
                                     if (!selectedName() && mList->length() > 0)
                                     {
                                         mList->setSelectedIndex(static_cast<int>(mList->length()) - 1);
                                     }
                                 });
}

} // namespace vuzadureza::tavrin::gui
