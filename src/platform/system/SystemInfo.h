#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The size and density of a screen.
struct ScreenInfo
{
    int width = 0;     // pixels
    int height = 0;    // pixels
    double dpi = 96.0; // dots per inch; 96 where the system does not tell
};

// A library the game runs on, with the version it runs with (not the one it was built against).
struct LibraryVersion
{
    std::string name;
    std::string version;
};

// Facts about the system the game runs on, read anew at each call: for the
// about box, the language choice, the support texts and the layout.
class SystemInfo
{
public:
    // Reads an environment variable; null when it is not set.
    using Environment = std::function<const char*(const char*)>;

    // The operating system's name, such as "Linux".
    static std::string osName();

    // The processor architecture, such as "x86_64" or "aarch64".
    static std::string architecture();

    // The desktop size and density of a display; none while no display is
    // open (the window opens it).
    static std::optional<ScreenInfo> screen(int aDisplay = 0);

    // Whether a touch screen is attached (touch pads do not count); false while no display is open.
    static bool touchScreen();

    // The user's languages, most preferred first, as tags such as "de-DE" or
    // "nl": the list of LANGUAGE, then the locale of messages (LC_ALL,
    // LC_MESSAGES, LANG, the first one set). LANGUAGE counts only when that
    // locale is set and is not the plain "C" or "POSIX" one. Empty when no
    // language is set.
    static std::vector<std::string> preferredLanguages();
    static std::vector<std::string> preferredLanguages(const Environment& aEnvironment);

    // The runtime's maker and version texts, for the about box: the compiler's
    // name, and its version followed by the libraries (", SDL2 2.26.5, ...").
    static std::string runtimeMaker();
    static std::string runtimeVersion();

    // SDL2, cairo, pango, libcurl and zlib, in that order.
    static std::vector<LibraryVersion> libraries();
};

} // namespace platform
