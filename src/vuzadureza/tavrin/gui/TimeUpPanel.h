#pragma once

#include "vuzadureza/tavrin/rummi/FormGroup.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui {
class Button;
class Popup;
} // namespace vuzadureza::tavrin::util::zarvogui

namespace vuzadureza::tavrin::gui {

// The dialog shown when the turn's time is up: a heading, what happens to the
// turn in its end state (given up with the penalty, or ended now) and one
// button that goes on; Escape acts as the button.
class TimeUpPanel : public rummi::FormGroup
{
public:
    static constexpr std::uint32_t BUTTON_COLOUR = 0x773300;
    static constexpr std::uint32_t FRAME_COLOUR = 0xFF7700;
    static constexpr std::uint32_t BACKGROUND_COLOUR = 0xFFDDBB;

    // The language ids of the message lines in a turn control's end state.
    static std::vector<std::string_view> messageIds(int aEndState);

    explicit TimeUpPanel(int aEndState);

    const std::shared_ptr<util::zarvogui::Button>& button() const { return mButton; }

    // Shown at once; the button (or Escape) closes it and then calls aDone.
    static std::shared_ptr<util::zarvogui::Popup> open(int aEndState, std::function<void()> aDone);

private:
    std::shared_ptr<util::zarvogui::Button> mButton;
};

} // namespace vuzadureza::tavrin::gui
