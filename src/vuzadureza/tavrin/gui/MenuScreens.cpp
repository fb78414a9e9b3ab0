/*
 * Opens the menu and help screens through their static show functions, and gives the main menu a
 * set of callbacks so that it can open screens itself.
 */
#include "vuzadureza/tavrin/gui/MenuScreens.h"

#include "vuzadureza/tavrin/gui/AboutDialog.h"
#include "vuzadureza/tavrin/gui/GameInfoView.h"
#include "vuzadureza/tavrin/gui/GameTypeEditor.h"
#include "vuzadureza/tavrin/gui/HelpView.h"
#include "vuzadureza/tavrin/gui/RulesView.h"
#include "vuzadureza/tavrin/gui/SettingsView.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/rummi/TableList.h"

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
    GameInfoView::show();
}

void MenuScreens::showRules()
{
    RulesView::show();
}

// The settings, about, help and game info callbacks capture this object, so it must outlive the
// menu that holds them.
MenuLinks MenuScreens::links()
{
    MenuLinks links;
    links.settings = [this] { showSettings(); };
    links.about = [this] { showAbout(); };
    links.help = [this] { showHelp(); };
    // A table row's screen shows that table, which the table list holds.
    links.gameInfo = [this](const rummi::Table& aTable)
    {
        // Looks the table up by address, not by content, and passes on the list's own pointer. A
        // table that has left the list in the meantime opens nothing.
        for (const std::shared_ptr<rummi::Table>& table : mRummi.tableList().tables())
        {
            if (table.get() == &aTable)
            {
                GameInfoView::show(table.get());
                return;
            }
        }
    };
    // The rules screen itself falls back on the current table's game type, then the default one.
    links.rules = [](const std::optional<std::string>& aGameName) { RulesView::show(aGameName); };
    // Type and callback are moved on to the editor; this object keeps neither.
    links.editGameType = [](std::shared_ptr<const rummi::GameType> aType, std::function<void(const std::string&)> aSaved)
    { GameTypeEditor::show(std::move(aType), std::move(aSaved)); };
    return links;
}

} // namespace vuzadureza::tavrin::gui
