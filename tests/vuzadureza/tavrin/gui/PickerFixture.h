#pragma once

// The settings screen on a screen stage, and the picker that one of its buttons opens.

#include "ScreenStage.h"
#include "vuzadureza/tavrin/gui/PreviewPicker.h"
#include "vuzadureza/tavrin/gui/SettingsView.h"

#include <memory>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::gui::testing {

template <typename Picker> struct OpenedPicker
{
    std::shared_ptr<SettingsView> settings;
    Picker* picker = nullptr;
};

// Shows the settings screen and presses its button that opens the picker, as the player does.
template <typename Picker>
OpenedPicker<Picker> openPicker(ScreenStage& aStage, util::zarvogui::Button* (SettingsView::*aButton)() const)
{
    OpenedPicker<Picker> opened;
    opened.settings = SettingsView::show(aStage.shared());
    aStage.settle();
    aStage.reveal(*((*opened.settings).*aButton)());
    aStage.click(*((*opened.settings).*aButton)());
    aStage.settle();
    opened.picker = dynamic_cast<Picker*>(aStage.top());
    return opened;
}

// The ids of the picker's buttons, in order.
inline std::vector<std::string> ids(const PreviewPicker& aPicker)
{
    std::vector<std::string> found;
    for (const auto& button : aPicker.buttons())
    {
        found.push_back(button->id());
    }
    return found;
}

} // namespace vuzadureza::tavrin::gui::testing
