#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace vuzadureza::tavrin::util::zarvogui {
class Popup;
}

namespace vuzadureza::tavrin::gui {

class ScreenHost;

// The about box: the logo beside the game's name, the version, the notice, a
// line about the game, the translation's credit when the language has one, a
// close button and three lines about the system it runs on (read anew each time
// the box is built). Modal and centred; its content scrolls when the screen is
// too small for it. It offers no links.
class AboutDialog
{
public:
    static constexpr std::string_view NAME = "Rummi";
    static constexpr std::string_view NOTICE = "\u00A9 2022 Rummi";
    static constexpr std::string_view VERSION_ID = "about.version";
    static constexpr std::string_view TEXT_ID = "about.text";
    static constexpr std::string_view CLOSE_ID = "about.close";
    static constexpr std::string_view SYSTEM_ID = "about.system";
    static constexpr std::string_view SCREEN_ID = "about.screen";
    static constexpr std::string_view SIZE_SEPARATOR = " \u00D7 ";
    static constexpr std::string_view DENSITY_SEPARATOR = " px, ";
    static constexpr std::string_view DENSITY_SUFFIX = " dpi";
    static constexpr std::string_view RUNTIME_PREFIX = "Runtime: ";

    static constexpr double LOGO_WIDTH = 6;
    static constexpr double NAME_SIZE = 2.5;
    static constexpr double FACT_SIZE = 0.9;
    static constexpr std::uint32_t BACKGROUND = 0xFCF7D6;
    static constexpr std::uint32_t FRAME = 0x000000;
    static constexpr std::uint32_t TEXT_COLOR = 0x000000;

    AboutDialog() = delete;

    // Builds and shows a new about box on the running application.
    static void show();
    static std::shared_ptr<util::zarvogui::Popup> show(ScreenHost& aHost);
};

} // namespace vuzadureza::tavrin::gui
