#pragma once

#include "vuzadureza/tavrin/gui/PreviewPicker.h"

#include <string_view>

namespace vuzadureza::tavrin::gui {

// The theme picker: one preview button per table background of the theme,
// built-in and downloadable mixed, sorted by character codes, as many to a row
// as fit.
class ThemePicker final : public PreviewPicker
{
public:
    static constexpr std::string_view TITLE_ID = "picker.theme.title";

    ThemePicker(std::shared_ptr<ScreenHost> aHost, std::weak_ptr<SettingsView> aSettings, std::string aSelected);

    // Pushes a new picker; aSelected is the background in use.
    static std::shared_ptr<ThemePicker> show(std::shared_ptr<ScreenHost> aHost, std::weak_ptr<SettingsView> aSettings,
                                             std::string aSelected);

protected:
    void requestPreview(const std::string& aName, Answer aAnswer) override;
    void choose(const std::string& aName) override;

private:
    ThemePicker(std::shared_ptr<ScreenHost> aHost, std::weak_ptr<SettingsView> aSettings, std::string aSelected,
                std::vector<std::string> aNames);

    // The theme gives previews by number: the position of the name in the list.
    std::vector<std::string> mNames;
};

} // namespace vuzadureza::tavrin::gui
