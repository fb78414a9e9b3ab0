/*
 * Orders two UTF-8 names for display. Both are decoded to code points once, then compared in
 * passes over the whole text: base letters, accents, case and finally the raw bytes. A later pass
 * runs only when the earlier ones found no difference, so an accent early in a name never
 * outweighs a different letter further on. No state is kept between calls.
 */
#include "vuzadureza/tavrin/gui/NameCollation.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace vuzadureza::tavrin::gui {

namespace {

// The base letters of U+00C0 to U+00FF and of U+0100 to U+017F; '-' keeps the character as it is.
constexpr std::string_view LATIN1 = "AAAAAAACEEEEIIIIDNOOOOO-OUUUUYTsaaaaaaaceeeeiiiidnooooo-ouuuuyty";
constexpr std::string_view EXTENDED_A = "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlLlLlNnNnNnnNn"
                                        "OoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
// base() indexes these tables by the distance from the start of their range, so their lengths must
// match the ranges it tests.
static_assert(LATIN1.size() == 0x40 && EXTENDED_A.size() == 0x80);

std::vector<char32_t> decode(std::string_view aText)
{
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < aText.size();)
    {
        const auto lead = static_cast<unsigned char>(aText[i]);
        int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // A sequence cut off by the end of the text is taken byte by byte, which keeps the loop
        // below from reading past the end.
        if (i + static_cast<std::size_t>(length) > aText.size())
        {
            length = 1;
        }
        // The mask drops the length bits of the lead byte. For "é", bytes C3 A9, length 2 gives C3
        // & 1F = 3, and 3 << 6 | 29 makes E9.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k)
        {
            code = (code << 6) | (static_cast<unsigned char>(aText[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        out.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

char32_t base(char32_t aCode)
{
    char letter = '-';
    if (aCode >= 0xC0 && aCode < 0x100)
    {
        letter = LATIN1[aCode - 0xC0];
    }
    else if (aCode >= 0x100 && aCode < 0x180)
    {
        letter = EXTENDED_A[aCode - 0x100];
    }
    return letter == '-' ? aCode : static_cast<char32_t>(letter);
}

char32_t lower(char32_t aCode)
{
    return aCode >= 'A' && aCode <= 'Z' ? aCode + ('a' - 'A') : aCode;
}

bool upper(char32_t aCode)
{
    const char32_t letter = base(aCode);
    return letter >= 'A' && letter <= 'Z';
}

// One level of the comparison over both texts: the first difference decides.
template <typename Key> int level(const std::vector<char32_t>& aFirst, const std::vector<char32_t>& aSecond, Key aKey)
{
    const std::size_t common = std::min(aFirst.size(), aSecond.size());
    for (std::size_t i = 0; i < common; ++i)
    {
        const auto first = aKey(aFirst[i]);
        const auto second = aKey(aSecond[i]);
        if (first != second)
        {
            return first < second ? -1 : 1;
        }
    }
    return aFirst.size() == aSecond.size() ? 0 : aFirst.size() < aSecond.size() ? -1 : 1;
}

} // namespace

int NameCollation::compare(std::string_view aFirst, std::string_view aSecond)
{
    const std::vector<char32_t> first = decode(aFirst);
    const std::vector<char32_t> second = decode(aSecond);
    // base() has to run before lower(), which knows ASCII only: "É" becomes "E" and then "e".
    if (const int primary = level(first, second, [](char32_t aCode) { return lower(base(aCode)); }))
    {
        return primary;
    }
    // An accented letter after the plain one, whatever its case.
    if (const int accents = level(first, second, [](char32_t aCode) { return base(aCode) == aCode ? 0 : 1; }))
    {
        return accents;
    }
    if (const int cases = level(first, second, [](char32_t aCode) { return upper(aCode) ? 1 : 0; }))
    {
        return cases;
    }
    // Reached by pairs such as "á" and "ā", alike in letter, accent and case; their bytes C3 A1
    // and C4 81 put "á" first.
    return aFirst.compare(aSecond) < 0 ? -1 : aFirst == aSecond ? 0 : 1;
}

bool NameCollation::less(std::string_view aFirst, std::string_view aSecond)
{
    return compare(aFirst, aSecond) < 0;
}

} // namespace vuzadureza::tavrin::gui
