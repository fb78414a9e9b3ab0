/*
 * Converts between UTF-8 and code points, and checks UTF-8. Decoding and checking share one
 * routine that reads a single sequence, so they agree on what is malformed: decoding puts U+FFFD
 * there and goes on, while the check stops at the first one. Encoding replaces values that are not
 * Unicode scalar values in the same way.
 */
#include "platform/text/Utf8.h"

namespace platform::utf8
{

namespace
{

constexpr char32_t REPLACEMENT = 0xFFFD;

// One sequence at aText[aAt]: its code point, or REPLACEMENT when malformed, and
// the bytes it takes (a truncated sequence takes the rest of the text).
struct Sequence
{
    char32_t code;
    std::size_t length;
    // Kept apart from the code because a correctly encoded U+FFFD in the text is valid.
    bool valid;
};

// Needs aAt inside the text. The length returned is at least 1, which is what lets the callers'
// loops end.
Sequence decodeOne(std::string_view aText, std::size_t aAt)
{
    const auto lead = static_cast<unsigned char>(aText[aAt]);
    int length = 0;
    char32_t code = 0;
    if (lead < 0x80)
    {
        return {lead, 1, true};
    }
    if ((lead & 0xE0) == 0xC0)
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
        return {REPLACEMENT, 1, false};
    }
    if (aAt + static_cast<std::size_t>(length) > aText.size())
    {
        return {REPLACEMENT, aText.size() - aAt, false};
    }
    for (int k = 1; k < length; ++k)
    {
        const auto next = static_cast<unsigned char>(aText[aAt + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80)
        {
            // Only the lead byte is consumed, so decoding resumes at the byte that did not fit: C3
            // 41 gives U+FFFD and then A.
            return {REPLACEMENT, 1, false};
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are malformed too.
    static constexpr char32_t MINIMUM[5] = {0, 0, 0x80, 0x800, 0x10000};
    // MINIMUM is indexed by sequence length. C0 80 decodes to 0, below the 0x80 that two bytes
    // must reach, so it is rejected.
    if (code < MINIMUM[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    {
        return {REPLACEMENT, static_cast<std::size_t>(length), false};
    }
    return {code, static_cast<std::size_t>(length), true};
}

} // namespace

std::u32string decode(std::string_view aText)
{
    std::u32string out;
    // Every sequence takes at least one byte, so there are never more code points than bytes.
    out.reserve(aText.size());
    for (std::size_t i = 0; i < aText.size();)
    {
        const Sequence sequence = decodeOne(aText, i);
        out.push_back(sequence.code);
        i += sequence.length;
    }
    return out;
}

bool isValid(std::string_view aText)
{
    for (std::size_t i = 0; i < aText.size();)
    {
        const Sequence sequence = decodeOne(aText, i);
        if (!sequence.valid)
        {
            return false;
        }
        i += sequence.length;
    }
    return true;
}

std::string encode(std::u32string_view aText)
{
    std::string out;
    out.reserve(aText.size());
    for (char32_t c : aText)
    {
        // Replaced before the length is chosen, so the replacement is itself written as three
        // bytes.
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
            // Example: U+00E9 becomes C3 A9, with the top bits in the lead byte and the low six in
            // the next.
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
