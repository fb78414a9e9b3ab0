#pragma once

#include "vuzadureza/tavrin/rummi/MenuBarView.h"
#include "vuzadureza/tavrin/util/zarvogui/Button.h"

#include <functional>
#include <memory>

namespace vuzadureza::tavrin::rummi {

// Until the menu bar exists: a black bar of fixed thickness with one button
// that opens the main menu.
class StandInMenuBar final : public MenuBarView
{
public:
    // The bar's thickness in units.
    static constexpr double THICKNESS = 2.5;

    explicit StandInMenuBar(std::function<void()> aMainMenu);

    void init() override;
    void setGameType(const GameType& /*aGameType*/) override {}
    void setVertical(bool aVertical) override;
    bool vertical() const { return mVertical; }
    util::zarvogui::Button& mainMenuButton() const { return *mMainMenu; }

    void measure() override;
    void layout(double aWidth, double aHeight) override;

private:
    std::function<void()> mOpenMainMenu;
    std::shared_ptr<util::zarvogui::Button> mMainMenu;
    bool mVertical = true;
};

} // namespace vuzadureza::tavrin::rummi
