/*
 * Wraps SDL's clipboard calls and answers with empty text or false while SDL's video part is not
 * started.
 */
#include "platform/system/Clipboard.h"

#include <SDL.h>

namespace platform {

std::string Clipboard::text()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_HasClipboardText() == SDL_FALSE)
    {
        return {};
    }
    char* text = SDL_GetClipboardText();
    std::string result = text != nullptr ? text : "";
    // SDL hands over memory the caller must free; result already holds its own copy.
    SDL_free(text);
    return result;
}

bool Clipboard::setText(std::string_view aText)
{
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(std::string(aText).c_str()) == 0;
}

} // namespace platform
