#pragma once

#include <memory>

namespace vuzadureza::tavrin::util::zarvogui {
class Popup;
}

namespace vuzadureza::tavrin::rummi {

// The notice at the start of each of the player's turns in the final round,
// once the stock is empty: a title, the explanation and a button that closes
// it; Escape does what the button does.
struct FinalRoundNotice
{
    static std::shared_ptr<util::zarvogui::Popup> show();
};

} // namespace vuzadureza::tavrin::rummi
