#pragma once

#include "platform/picture/Picture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace vuzadureza::tavrin::util::zarvogui {
class Popup;
}

namespace vuzadureza::tavrin::rummi {

// The notice shown once after the game was upgraded from a store of the first
// version, whose tables were not carried over: the game's icon and title, what
// is new, and one button that closes it and then runs what was asked to follow
// (the start-up gate shows the main menu). Escape closes it only.
struct UpgradeNotice
{
    static constexpr std::uint32_t BACKGROUND_COLOUR = 0xFCF7D6;
    static constexpr std::string_view PRODUCT = "Rummi";
    static constexpr std::string_view LINE_PREFIX = "\xE2\x80\xA2 ";
    static constexpr double TITLE_SIZE = 1.33;
    static constexpr double NOTE_SIZE = 0.9;

    // aIcon is the game's icon picture (none when it did not load).
    static std::shared_ptr<util::zarvogui::Popup> show(platform::Picture aIcon, std::function<void()> aAfterButton);
};

} // namespace vuzadureza::tavrin::rummi
