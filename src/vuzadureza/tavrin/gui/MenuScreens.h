#pragma once

#include "vuzadureza/tavrin/gui/MainMenu.h"
#include "vuzadureza/tavrin/rummi/Screens.h"

#include <optional>
#include <string>

namespace vuzadureza::tavrin::gui {

// The screens the application opens: the main menu, help, settings, about, game
// info, the rules and the game-type editor.
class MenuScreens final : public rummi::Screens
{
public:
    explicit MenuScreens(rummi::Rummi& aRummi) : mRummi(aRummi) {}

    void showMainMenu() override;
    void showHelp() override;
    void showGameInfo() override;
    void showRules() override;
    void showSettings() override;
    void showAbout() override;

    MenuLinks links();
    // The game type the rules screen shows: the one asked for, else the current
    // table's, else the default one.
    static std::string rulesGameName(const rummi::Rummi& aRummi, const std::optional<std::string>& aGameName);

private:
    rummi::Rummi& mRummi;
};

} // namespace vuzadureza::tavrin::gui
