#pragma once

#include "vuzadureza/tavrin/gui/MainMenu.h"
#include "vuzadureza/tavrin/rummi/Screens.h"
#include "vuzadureza/tavrin/rummi/StandInScreens.h"

#include <optional>
#include <string>

namespace vuzadureza::tavrin::gui {

// The screens the application opens: the main menu, help, settings and about,
// and until they exist stand-ins for the game info, rules and game-type editor
// screens that the menu opens over itself.
class MenuScreens final : public rummi::Screens
{
public:
    explicit MenuScreens(rummi::Rummi& aRummi) : mRummi(aRummi), mStandIn(aRummi) {}

    void showMainMenu() override;
    void showHelp() override;
    void showGameInfo() override;
    void showSettings() override;
    void showAbout() override;

    MenuLinks links();
    // The game type the rules screen shows: the one asked for, else the current
    // table's, else the default one.
    static std::string rulesGameName(const rummi::Rummi& aRummi, const std::optional<std::string>& aGameName);

private:
    void showInfo(const std::string& aTitle, const std::string& aLine);

    rummi::Rummi& mRummi;
    rummi::StandInScreens mStandIn;
};

} // namespace vuzadureza::tavrin::gui
