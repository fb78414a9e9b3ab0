/*
 * Checks an address against a short list of schemes and passes it on, either to the installed
 * handler or to SDL. The check in open() comes before both, so a handler sees accepted addresses
 * only.
 */
#include "platform/system/LinkOpener.h"

#include "platform/system/Printable.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <utility>

namespace platform {

namespace {

LinkOpener::Handler& handler()
{
    static LinkOpener::Handler sHandler;
    return sHandler;
}

// aPrefix is in lower case.
bool startsWithIgnoringCase(std::string_view aText, std::string_view aPrefix)
{
    return aText.size() >= aPrefix.size() &&
           std::equal(aPrefix.begin(), aPrefix.end(), aText.begin(),
                      [](char aLower, char aAny)
                      { return std::tolower(static_cast<unsigned char>(aAny)) == aLower; });
}

} // namespace

bool LinkOpener::isAllowed(std::string_view aUrl)
{
    const bool plain = std::none_of(aUrl.begin(), aUrl.end(),
                                    [](char c)
                                    {
                                        // Without the cast, bytes from 0x80 up would be negative
                                        // where char is signed, and UTF-8 text would be refused as
                                        // control characters.
                                        const auto byte = static_cast<unsigned char>(c);
                                        return byte <= 0x20 || byte == 0x7F;
                                    });
    if (!plain)
    {
        return false;
    }
    for (const std::string_view prefix : {"http://", "https://", "mailto:"})
    {
        if (startsWithIgnoringCase(aUrl, prefix))
        {
            // The first matching prefix decides, since no address can start with two of them.
            // "mailto:" alone has 7 characters and is refused; "mailto:a" has 8 and passes.
            return aUrl.size() > prefix.size(); // a host or an address must follow
        }
    }
    return false;
}

bool LinkOpener::open(std::string_view aUrl)
{
    if (!isAllowed(aUrl))
    {
        vuzadureza::tavrin::util::Log::warning("link: refused to open '" + printable(aUrl) + "'");
        return false;
    }
    // The view need not end in a null character, which SDL_OpenURL() requires.
    const std::string url(aUrl);
    if (handler())
    {
        return handler()(url);
    }
    if (SDL_OpenURL(url.c_str()) != 0)
    {
        vuzadureza::tavrin::util::Log::warning("link: cannot open '" + url + "': " + SDL_GetError());
        return false;
    }
    return true;
}

LinkOpener::Handler LinkOpener::setHandler(Handler aHandler)
{
    return std::exchange(handler(), std::move(aHandler));
}

} // namespace platform
