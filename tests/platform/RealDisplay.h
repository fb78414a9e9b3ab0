#pragma once

// Window and system integration tests need a real display: an X server (Xvfb
// under `make test`) or a Wayland compositor. Without one SDL falls back to its
// offscreen or dummy video driver, whose windows no display shows, so a test on
// them proves nothing about the window.
//
// `make test` and `make asan` set RUMMI_DISPLAY_TESTS=required: there such a test
// fails without a real display. Run alone, it skips and says why.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace platform::test
{

inline constexpr const char* REQUIRED_VARIABLE = "RUMMI_DISPLAY_TESTS";

// The tests run where a missing display is a failure.
inline bool realDisplayRequired()
{
    const char* value = std::getenv(REQUIRED_VARIABLE);
    return value != nullptr && std::string_view(value) == "required";
}

// Why SDL would show nothing on a display; none when it would.
inline std::optional<std::string> noRealDisplay()
{
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
    {
        return std::string("no display: DISPLAY and WAYLAND_DISPLAY are unset (run under xvfb-run)");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        return std::string("SDL opens no display: ") + SDL_GetError();
    }
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string driver = current != nullptr ? current : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (driver.empty() || driver == "offscreen" || driver == "dummy")
    {
        return "SDL's video driver \"" + driver + "\" shows nothing on a display";
    }
    return std::nullopt;
}

} // namespace platform::test

// First in a test body or SetUp: without a real display the test fails where one is
// required and skips elsewhere; either way it goes no further.
#define RUMMI_REQUIRE_REAL_DISPLAY()                                                                         \
    if (const std::optional<std::string> rummiNoDisplay = ::platform::test::noRealDisplay())                 \
    {                                                                                                        \
        if (::platform::test::realDisplayRequired())                                                         \
        {                                                                                                    \
            FAIL() << *rummiNoDisplay << "; " << ::platform::test::REQUIRED_VARIABLE                         \
                   << "=required asks for a real display";                                                   \
        }                                                                                                    \
        GTEST_SKIP() << *rummiNoDisplay;                                                                     \
    }
