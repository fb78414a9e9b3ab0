/*
 * Passes the text clipboard's calls on to the system's clipboard, through one shared object
 * without state that is made at first use.
 */
#include "platform/text/TextClipboard.h"

#include "platform/system/Clipboard.h"

namespace platform {

namespace {

class SystemClipboard final : public TextClipboard
{
public:
    std::string text() const override { return Clipboard::text(); }
    void setText(const std::string& aText) override { Clipboard::setText(aText); }
};

} // namespace

TextClipboard& TextClipboard::system()
{
    static SystemClipboard sClipboard;
    return sClipboard;
}

} // namespace platform
