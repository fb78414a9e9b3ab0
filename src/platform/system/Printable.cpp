/*
 * Copies text byte by byte, escaping control bytes and leaving the rest, UTF-8 included, as it is.
 */
#include "platform/system/Printable.h"

namespace platform {

std::string printable(std::string_view aText, std::size_t aLimit)
{
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (const char c : aText.substr(0, aLimit))
    {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
        {
            out += "\\x";
            // The high half comes first: byte 0x1B gives \x1b. The limit counts input bytes, so
            // escapes can make the result longer.
            out += HEX[byte >> 4];
            out += HEX[byte & 0xF];
        }
        else
        {
            out += c;
        }
    }
    if (aText.size() > aLimit)
    {
        out += "...";
    }
    return out;
}

} // namespace platform
