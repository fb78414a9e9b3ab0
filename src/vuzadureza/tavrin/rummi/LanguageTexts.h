#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vuzadureza::tavrin::rummi {

// The language texts the model shows (rule summaries, timer choices): the text of
// a language id in the current language, with English as fallback, or the empty
// text when no language has it. The application's language service implements it;
// tests use a table of texts.
class LanguageTexts
{
public:
    virtual ~LanguageTexts() = default;

    virtual std::string get(std::string_view aId) const = 0;

    // The id's text with its placeholders filled in (see fill).
    std::string format(std::string_view aId, const std::vector<std::string>& aArguments) const
    {
        return fill(get(aId), aArguments);
    }

    // Replaces each placeholder {i} with aArguments[i], in one pass over the text,
    // so an argument that itself reads like a placeholder stays as it is.
    // Placeholders numbered beyond the arguments stay as they are. An empty text
    // stays empty.
    static std::string fill(const std::string& aText, const std::vector<std::string>& aArguments)
    {
        if (aText.empty() || aArguments.empty())
        {
            return aText;
        }
        std::string out;
        out.reserve(aText.size());
        std::size_t at = 0;
        while (at < aText.size())
        {
            const std::size_t open = aText.find('{', at);
            if (open == std::string::npos)
            {
                break;
            }
            std::size_t digits = open + 1;
            std::size_t index = 0;
            while (digits < aText.size() && digits - open <= 9 && aText[digits] >= '0' && aText[digits] <= '9')
            {
                index = index * 10 + static_cast<std::size_t>(aText[digits] - '0');
                ++digits;
            }
            const bool placeholder = digits > open + 1 && digits < aText.size() && aText[digits] == '}';
            if (placeholder && index < aArguments.size())
            {
                out.append(aText, at, open - at);
                out += aArguments[index];
                at = digits + 1;
            }
            else
            {
                out.append(aText, at, open + 1 - at);
                at = open + 1;
            }
        }
        out.append(aText, at, std::string::npos);
        return out;
    }
};

} // namespace vuzadureza::tavrin::rummi
