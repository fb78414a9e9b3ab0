#include "platform/text/TextClipboard.h"

#include <SDL.h>

namespace platform
{

namespace
{

class SystemClipboard final : public TextClipboard
{
  public:
    std::string text() const override
    {
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_HasClipboardText() == SDL_FALSE)
        {
            return {};
        }
        char* raw = SDL_GetClipboardText();
        std::string result = raw != nullptr ? raw : "";
        SDL_free(raw);
        return result;
    }

    void setText(const std::string& aText) override
    {
        if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        {
            SDL_SetClipboardText(aText.c_str());
        }
    }
};

} // namespace

TextClipboard& TextClipboard::system()
{
    static SystemClipboard sClipboard;
    return sClipboard;
}

} // namespace platform
