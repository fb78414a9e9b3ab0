/*
 * Answers questions about the machine, the user's languages and the libraries in use by asking
 * SDL, uname(), the environment and each library. Nothing is cached, so every call asks again. The
 * screen and touch queries need SDL's video part started and report nothing without it. The
 * language list is built from environment variables through a lookup function, so a caller can
 * supply its own in place of getenv().
 */
#include "platform/system/SystemInfo.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <cairo.h>
#include <curl/curl.h>
#include <pango/pango.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <sys/utsname.h>

namespace platform {

namespace {

// "de_DE.UTF-8@euro" gives "de-DE", "nl" gives "nl"; "C", "POSIX" and "" give nothing.
std::string languageTag(std::string_view aLocale)
{
    // The cut comes before the comparison, so "C.UTF-8" is reduced to "C" and gives nothing too.
    aLocale = aLocale.substr(0, aLocale.find_first_of(".@"));
    if (aLocale.empty() || aLocale == "C" || aLocale == "POSIX")
    {
        return {};
    }
    std::string tag(aLocale);
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag;
}

void addLanguage(std::vector<std::string>& aLanguages, const std::string& aTag)
{
    if (!aTag.empty() && std::find(aLanguages.begin(), aLanguages.end(), aTag) == aLanguages.end())
    {
        aLanguages.push_back(aTag);
    }
}

std::string versionText(int aMajor, int aMinor, int aPatch)
{
    return std::to_string(aMajor) + "." + std::to_string(aMinor) + "." + std::to_string(aPatch);
}

} // namespace

std::string SystemInfo::osName()
{
    return SDL_GetPlatform();
}

std::string SystemInfo::architecture()
{
    struct utsname names = {};
    if (::uname(&names) == 0 && names.machine[0] != '\0')
    {
        return names.machine;
    }
    return "unknown";
}

std::optional<ScreenInfo> SystemInfo::screen(int aDisplay)
{
    SDL_DisplayMode mode{};
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetDesktopDisplayMode(aDisplay, &mode) != 0)
    {
        return std::nullopt;
    }
    ScreenInfo screen;
    screen.width = mode.w;
    screen.height = mode.h;
    float dpi = 0;
    // The resolution is optional: when SDL cannot tell it, the size is still returned and dpi
    // keeps its initial value.
    if (SDL_GetDisplayDPI(aDisplay, &dpi, nullptr, nullptr) == 0 && dpi > 0)
    {
        screen.dpi = dpi;
    }
    return screen;
}

bool SystemInfo::touchScreen()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
    {
        return false;
    }
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
    {
        // Direct devices are touched on the screen itself; touchpads report other types and do not
        // count.
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT)
        {
            return true;
        }
    }
    return false;
}

std::vector<std::string> SystemInfo::preferredLanguages()
{
    return preferredLanguages([](const char* aName) { return std::getenv(aName); });
}

// The first variable that is set and not empty decides the locale, even if it yields no tag: with
// LC_ALL=C the list is empty, whatever LANG and LANGUAGE say. Otherwise the entries of LANGUAGE
// come first and the locale's own tag last. LANG=de_AT.UTF-8 with LANGUAGE=de:en gives de, en,
// de-AT.
std::vector<std::string> SystemInfo::preferredLanguages(const Environment& aEnvironment)
{
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = aEnvironment(name);
        if (value != nullptr && *value != '\0')
        {
            locale = value;
            break;
        }
    }
    const std::string localeTag = languageTag(locale);
    std::vector<std::string> languages;
    if (localeTag.empty())
    {
        return languages;
    }
    if (const char* list = aEnvironment("LANGUAGE"))
    {
        std::string_view rest(list);
        while (!rest.empty())
        {
            // Both limits handle the last entry, which has no colon. For "de:en" the first round
            // takes 2 characters and removes 3; the second finds no colon, takes "en" and removes
            // 2, which ends the loop.
            const std::size_t colon = std::min(rest.find(':'), rest.size());
            addLanguage(languages, languageTag(rest.substr(0, colon)));
            rest.remove_prefix(std::min(colon + 1, rest.size()));
        }
    }
    // Adds nothing when LANGUAGE already named this tag, which then keeps its earlier place.
    addLanguage(languages, localeTag);
    return languages;
}

std::string SystemInfo::runtimeMaker()
{
#if defined(__clang__)
    // Clang defines __GNUC__ as well, so it has to be tested first, here and in runtimeVersion().
    return "Clang";
#elif defined(__GNUC__)
    return "GCC";
#else
    return "C++";
#endif
}

std::string SystemInfo::runtimeVersion()
{
#if defined(__clang__)
    std::string text = versionText(__clang_major__, __clang_minor__, __clang_patchlevel__);
#elif defined(__GNUC__)
    std::string text = versionText(__GNUC__, __GNUC_MINOR__, __GNUC_PATCHLEVEL__);
#else
    std::string text = std::to_string(__cplusplus);
#endif
    // Appends each library to the compiler's version, as in "13.2.0, SDL2 2.28.5, ...".
    for (const LibraryVersion& library : libraries())
    {
        text += ", " + library.name + " " + library.version;
    }
    return text;
}

std::vector<LibraryVersion> SystemInfo::libraries()
{
    SDL_version sdl{};
    SDL_GetVersion(&sdl);
    // These calls report the libraries loaded at run time, which can differ from the headers the
    // program was built with.
    const SDL_version* image = IMG_Linked_Version();
    const SDL_version* mixer = Mix_Linked_Version();
    return {
        {"SDL2", versionText(sdl.major, sdl.minor, sdl.patch)},
        {"SDL2_image", versionText(image->major, image->minor, image->patch)},
        {"SDL2_mixer", versionText(mixer->major, mixer->minor, mixer->patch)},
        {"cairo", cairo_version_string()},
        {"pango", pango_version_string()},
        {"libcurl", curl_version_info(CURLVERSION_NOW)->version},
        {"zlib", zlibVersion()},
    };
}

} // namespace platform
