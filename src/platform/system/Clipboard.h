#pragma once

#include <string>
#include <string_view>

namespace platform {

// The system's clipboard, as plain UTF-8 text. It needs the display the window opens.
class Clipboard
{
public:
    // The clipboard's text; empty when it holds none or no display is open.
    static std::string text();

    // Puts text on the clipboard; false when it could not (no display).
    static bool setText(std::string_view aText);
};

} // namespace platform
