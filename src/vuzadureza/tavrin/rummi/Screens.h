#pragma once

namespace vuzadureza::tavrin::rummi {

// The screens the application opens by itself, from the game view's keys and
// from the menu bar: the main menu (the first screen when no game resumes), the
// help screen (F1), the game info screen (F2), and the rules of the game type in
// play, the settings screen and the about dialog. The screens implement it; an
// implementation without the last three shows nothing for them (tests).
class Screens
{
public:
    virtual ~Screens() = default;

    virtual void showMainMenu() = 0;
    virtual void showHelp() = 0;
    virtual void showGameInfo() = 0;
    virtual void showRules() {}
    virtual void showSettings() {}
    virtual void showAbout() {}
};

} // namespace vuzadureza::tavrin::rummi
