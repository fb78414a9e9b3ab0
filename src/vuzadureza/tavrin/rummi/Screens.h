#pragma once

namespace vuzadureza::tavrin::rummi {

// The screens the application opens by itself or from the game view's keys:
// the main menu (the first screen when no game resumes), the help screen (F1)
// and the game info screen (F2). The screens implement it.
class Screens
{
public:
    virtual ~Screens() = default;

    virtual void showMainMenu() = 0;
    virtual void showHelp() = 0;
    virtual void showGameInfo() = 0;
};

} // namespace vuzadureza::tavrin::rummi
