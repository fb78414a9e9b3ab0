/*
 * Opens the screens the application asks for. The main menu is built anew for each call and pushed
 * as a view on Rummi, so its rows reflect the tables listed when it is built; the other screens go
 * straight to the static show of their own views.
 */
#include "vuzadureza/tavrin/rummi/StandInScreens.h"

#include "vuzadureza/tavrin/gui/AboutDialog.h"
#include "vuzadureza/tavrin/gui/GameInfoView.h"
#include "vuzadureza/tavrin/gui/HelpView.h"
#include "vuzadureza/tavrin/gui/RulesView.h"
#include "vuzadureza/tavrin/gui/SettingsView.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/rummi/Table.h"
#include "vuzadureza/tavrin/rummi/TableList.h"

namespace vuzadureza::tavrin::rummi {

StandInMainMenu::StandInMainMenu(Rummi& aRummi) : FormView("Rummi"), mRummi(aRummi) {}

bool StandInMainMenu::buildStep(int /*aStep*/)
{
    addHeader("Tables");
    const auto padded = columns("&");
    for (const std::shared_ptr<rummi::Table>& shared : mRummi.tableList().tables())
    {
        // The click handler keeps this plain pointer and no share in the table, so the table must
        // outlive the button.
        rummi::Table* table = shared.get();
        row(padded);
        auto button = std::make_shared<util::zarvogui::Button>(table->gameName());
        button->setOnClick(
            [this, table]
            {
                // The menu is taken off before the table starts, so that popView meets the menu
                // and not a view that playTable might open.
                mRummi.popView();
                mRummi.playTable(*table);
            });
        addChild(button);
        // Kept in the order of the table list, so rows()[i] belongs to the i-th table.
        mRows.push_back(button);
    }
    return true;
}

StandInInfoView::StandInInfoView(const std::string& aTitle, const std::string& aLine) : FormView(aTitle)
{
    row(fullRow());
    addChild(label(aLine));
}

void StandInScreens::push(std::shared_ptr<util::zarvogui::View> aView)
{
    mRummi.pushView(std::move(aView));
}

void StandInScreens::showMainMenu()
{
    ++mainMenus;
    push(std::make_shared<StandInMainMenu>(mRummi));
}

void StandInScreens::showHelp()
{
    gui::HelpView::show();
}

void StandInScreens::showSettings()
{
    gui::SettingsView::show();
}

void StandInScreens::showAbout()
{
    gui::AboutDialog::show();
}

void StandInScreens::showGameInfo()
{
    gui::GameInfoView::show();
}

void StandInScreens::showRules()
{
    gui::RulesView::show();
}

} // namespace vuzadureza::tavrin::rummi
