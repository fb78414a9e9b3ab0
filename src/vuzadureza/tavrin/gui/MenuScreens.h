#pragma once

#include "vuzadureza/tavrin/gui/MainMenu.h"
#include "vuzadureza/tavrin/rummi/Screens.h"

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

private:
    rummi::Rummi& mRummi;
};

} // namespace vuzadureza::tavrin::gui
