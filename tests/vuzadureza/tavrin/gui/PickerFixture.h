#pragma once

// The settings screen on a screen stage, and the picker that one of its buttons opens.

#include "ScreenStage.h"
#include "vuzadureza/tavrin/gui/CardsetPicker.h"
#include "vuzadureza/tavrin/gui/PreviewPicker.h"
#include "vuzadureza/tavrin/gui/SettingsView.h"
#include "vuzadureza/tavrin/gui/ThemePicker.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace vuzadureza::tavrin::gui::testing {

template <typename Picker> struct OpenedPicker
{
    std::shared_ptr<SettingsView> settings;
    Picker* picker = nullptr;
};

// The settings screen's button that opens the picker.
template <typename Picker> util::zarvogui::Button* openingButton(const SettingsView& aSettings)
{
    static_assert(std::is_same_v<Picker, CardsetPicker> || std::is_same_v<Picker, ThemePicker>);
    if constexpr (std::is_same_v<Picker, CardsetPicker>)
    {
        return aSettings.cardSetButton();
    }
    else
    {
        return aSettings.themeButton();
    }
}

// Shows the settings screen and presses its button that opens the picker, as the player does.
template <typename Picker> OpenedPicker<Picker> openPicker(ScreenStage& aStage)
{
    OpenedPicker<Picker> opened;
    opened.settings = SettingsView::show(aStage.shared());
    aStage.settle();
    aStage.reveal(*openingButton<Picker>(*opened.settings));
    aStage.click(*openingButton<Picker>(*opened.settings));
    aStage.settle();
    opened.picker = dynamic_cast<Picker*>(aStage.top());
    return opened;
}

// Closes the picker as a back step does and drops the test's pointer to it; answers whether the
// picker itself is gone then.
template <typename Picker> bool closePicker(ScreenStage& aStage, OpenedPicker<Picker>& aOpened)
{
    std::weak_ptr<platform::Node> gone;
    {
        auto kept = aOpened.picker->sharedNode();
        gone = kept;
        aStage.root().popView();
    }
    aOpened.picker = nullptr;
    aStage.settle();
    return gone.expired();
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
