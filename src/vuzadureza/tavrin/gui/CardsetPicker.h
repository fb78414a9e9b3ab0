#pragma once

#include "vuzadureza/tavrin/gui/PreviewPicker.h"

#include <string_view>

namespace vuzadureza::tavrin::gui {

// The card-design picker: one preview button per design of the registry, in
// the registry's order, at most four to a row.
class CardsetPicker final : public PreviewPicker
{
public:
    static constexpr std::string_view TITLE_ID = "picker.cardset.title";
    static constexpr int MAX_COLUMNS = 4;

    CardsetPicker(std::shared_ptr<ScreenHost> aHost, std::weak_ptr<SettingsView> aSettings, std::string aSelected);

    // Pushes a new picker; aSelected is the design in use.
    static std::shared_ptr<CardsetPicker> show(std::shared_ptr<ScreenHost> aHost, std::weak_ptr<SettingsView> aSettings,
                                               std::string aSelected);

protected:
    void requestPreview(const std::string& aName, Answer aAnswer) override;
    void choose(const std::string& aName) override;
};

} // namespace vuzadureza::tavrin::gui
