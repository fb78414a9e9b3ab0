#pragma once

#include "vuzadureza/tavrin/rummi/FormView.h"
#include "vuzadureza/tavrin/rummi/Screens.h"
#include "vuzadureza/tavrin/util/zarvogui/Button.h"

#include <memory>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::rummi {

class Rummi;

// Until the main menu exists: a form listing the tables, one row each, whose
// press plays that table.
class StandInMainMenu final : public FormView
{
public:
    explicit StandInMainMenu(Rummi& aRummi);

    const std::vector<std::shared_ptr<util::zarvogui::Button>>& rows() const { return mRows; }

protected:
    bool buildStep(int aStep) override;

private:
    Rummi& mRummi;
    std::vector<std::shared_ptr<util::zarvogui::Button>> mRows;
};

// Until the help screen exists: a titled form with one line.
class StandInInfoView final : public FormView
{
public:
    StandInInfoView(const std::string& aTitle, const std::string& aLine);
};

// The stand-in main menu beside the screens that stand: help (F1), game info (F2), the rules of the
// game being played, settings and About.
class StandInScreens final : public Screens
{
public:
    explicit StandInScreens(Rummi& aRummi) : mRummi(aRummi) {}

    void showMainMenu() override;
    void showHelp() override;
    void showGameInfo() override;
    void showRules() override;
    void showSettings() override;
    void showAbout() override;

    int mainMenus = 0;

private:
    void push(std::shared_ptr<util::zarvogui::View> aView);

    Rummi& mRummi;
};

} // namespace vuzadureza::tavrin::rummi
