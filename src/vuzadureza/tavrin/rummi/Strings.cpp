/*
 * Answers as a language service without texts: lookups come back empty and a change of language
 * does nothing. Joining paragraphs goes through the virtual lookup, so a derived service supplies
 * its own.
 */
#include "vuzadureza/tavrin/rummi/Strings.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace vuzadureza::tavrin::rummi {

std::string Strings::get(std::string_view /*aId*/) const
{
    return {};
}

std::string Strings::joinNumbered(std::string_view aBase, std::span<const int> aLeaveOut) const
{
    std::string result;
    for (int n = 1;; ++n)
    {
        // Skipped before the lookup, so a left-out number does not end the text: with 1 to 3
        // stored and 2 left out, 1 and 3 are joined.
        if (std::find(aLeaveOut.begin(), aLeaveOut.end(), n) != aLeaveOut.end())
        {
            continue;
        }
        const std::string paragraph = get(std::string(aBase) + "." + std::to_string(n));
        if (paragraph.empty())
        {
            return result;
        }
        if (!result.empty())
        {
            result += PARAGRAPH_SEPARATOR;
        }
        result += paragraph;
    }
}

std::vector<std::string> Strings::languages() const
{
    return {std::string(ENGLISH)};
}

std::string Strings::language() const
{
    return std::string(ENGLISH);
}

void Strings::setLanguage(std::string_view /*aName*/) {}

void Strings::pasteTranslation() {}

std::string Strings::argumentText(double aNumber)
{
    std::array<char, 32> text{};
    // Without a format argument this writes the shortest text that reads back as the same number:
    // 2.0 gives "2".
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), aNumber);
    return error == std::errc() ? std::string(text.data(), end) : std::string();
}

} // namespace vuzadureza::tavrin::rummi
