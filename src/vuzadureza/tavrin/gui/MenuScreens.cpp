#include "vuzadureza/tavrin/gui/MenuScreens.h"

#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/gui/AboutDialog.h"
#include "vuzadureza/tavrin/gui/HelpView.h"
#include "vuzadureza/tavrin/gui/SettingsView.h"
#include "vuzadureza/tavrin/context/SavedTable.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/rummi/GameTypes.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/rummi/Strings.h"

namespace vuzadureza::tavrin::gui {

void MenuScreens::showMainMenu()
{
    MainMenu::show(mRummi, links());
}

void MenuScreens::showHelp()
{
    HelpView::show();
}

void MenuScreens::showSettings()
{
    SettingsView::show();
}

void MenuScreens::showAbout()
{
    AboutDialog::show();
}

void MenuScreens::showGameInfo()
{
    mStandIn.showGameInfo();
}

void MenuScreens::showInfo(const std::string& aTitle, const std::string& aLine)
{
    mRummi.pushView(std::make_shared<rummi::StandInInfoView>(aTitle, aLine));
}

std::string MenuScreens::rulesGameName(const rummi::Rummi& aRummi, const std::optional<std::string>& aGameName)
{
    if (aGameName)
    {
        return *aGameName;
    }
    if (const context::SavedTable* table = aRummi.context().currentTable())
    {
        return table->gameName();
    }
    return std::string(MainMenu::DEFAULT_GAME);
}

MenuLinks MenuScreens::links()
{
    MenuLinks links;
    links.settings = [this] { showSettings(); };
    links.about = [this] { showAbout(); };
    links.help = [this] { showHelp(); };
    links.gameInfo = [this](const rummi::Table&) { showGameInfo(); };
    links.rules = [this](const std::optional<std::string>& aGameName)
    {
        const std::string name = rulesGameName(mRummi, aGameName);
        const std::shared_ptr<rummi::GameType> type = mRummi.gameTypes().get(name);
        showInfo(name, type ? type->describe(mRummi.strings()) : std::string());
    };
    links.editGameType = [this](std::shared_ptr<const rummi::GameType>, std::function<void(const std::string&)>)
    { showInfo("Game type", "The game-type editor comes later."); };
    return links;
}

} // namespace vuzadureza::tavrin::gui
