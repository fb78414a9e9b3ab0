#include "platform/text/Utf8.h"

namespace platform::utf8
{

namespace
{

constexpr char32_t REPLACEMENT = 0xFFFD;

} // namespace

std::u32string decode(std::string_view aText)
{
    std::u32string out;
    out.reserve(aText.size());
    std::size_t i = 0;
    while (i < aText.size())
    {
        const auto lead = static_cast<unsigned char>(aText[i]);
        int length = 0;
        char32_t code = 0;
        if (lead < 0x80)
        {
            length = 1;
            code = lead;
        }
        else if ((lead & 0xE0) == 0xC0)
        {
            length = 2;
            code = lead & 0x1F;
        }
        else if ((lead & 0xF0) == 0xE0)
        {
            length = 3;
            code = lead & 0x0F;
        }
        else if ((lead & 0xF8) == 0xF0)
        {
            length = 4;
            code = lead & 0x07;
        }
        else
        {
            out.push_back(REPLACEMENT);
            ++i;
            continue;
        }
        if (i + static_cast<std::size_t>(length) > aText.size())
        {
            out.push_back(REPLACEMENT);
            break;
        }
        bool valid = true;
        for (int k = 1; k < length; ++k)
        {
            const auto next = static_cast<unsigned char>(aText[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
            {
                valid = false;
                break;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode are malformed too.
        static constexpr char32_t MINIMUM[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (!valid || code < MINIMUM[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        {
            out.push_back(REPLACEMENT);
            i += valid ? static_cast<std::size_t>(length) : 1;
            continue;
        }
        out.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::string encode(std::u32string_view aText)
{
    std::string out;
    out.reserve(aText.size());
    for (char32_t c : aText)
    {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        {
            c = REPLACEMENT;
        }
        if (c < 0x80)
        {
            out.push_back(static_cast<char>(c));
        }
        else if (c < 0x800)
        {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
        else if (c < 0x10000)
        {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
        else
        {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

} // namespace platform::utf8
