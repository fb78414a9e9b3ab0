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

    // Replaces every placeholder {i} with aArguments[i]; placeholders numbered
    // beyond the arguments stay as they are. An empty text stays empty.
    static std::string fill(std::string aText, const std::vector<std::string>& aArguments)
    {
        for (std::size_t i = 0; i < aArguments.size() && !aText.empty(); ++i)
        {
            const std::string placeholder = "{" + std::to_string(i) + "}";
            for (std::size_t at = aText.find(placeholder); at != std::string::npos;
                 at = aText.find(placeholder, at + aArguments[i].size()))
            {
                aText.replace(at, placeholder.size(), aArguments[i]);
            }
        }
        return aText;
    }
};

} // namespace vuzadureza::tavrin::rummi
