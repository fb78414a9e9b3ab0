#pragma once

#include "vuzadureza/tavrin/util/zarvogui/Button.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vuzadureza::tavrin::rummi {

class FormGroup;

// What every panel that pops up over the game shares: a modal popup centred on
// the stage around a dialog's group, in the panel's frame and background
// colours, and the push buttons inside it.
struct DialogPanel
{
    // A new group with those paddings (top and bottom, left and right) and row gap.
    static std::shared_ptr<FormGroup> group(double aVertical, double aHorizontal, double aRowGap);
    // Not shown yet: its buttons are made with it and added before Popup::show
    // (modal, centred), which keeps it on the root's popup stack until closed.
    static std::shared_ptr<util::zarvogui::Popup> make(std::shared_ptr<FormGroup> aGroup, std::uint32_t aFrameColour,
                                                       std::uint32_t aBackgroundColour);
    // A button with that text and base colour whose click runs aClick; its
    // caption keeps aCaptionColour in every look when one is given, else it
    // takes the colour that contrasts with the fill.
    static std::shared_ptr<util::zarvogui::Button> button(const std::string& aText, std::uint32_t aBaseColour,
                                                          std::function<void()> aClick,
                                                          std::optional<std::uint32_t> aCaptionColour = {});
    // While the popup is shown: closes it, then runs aThen (if any).
    static std::function<void()> closeThen(const std::weak_ptr<util::zarvogui::Popup>& aPopup,
                                           std::function<void()> aThen = {});
};

} // namespace vuzadureza::tavrin::rummi
