/*
 * Parses a notation once into inclusive character ranges that allow or exclude, then tests
 * characters against them in order.
 */
#include "platform/text/CharacterSet.h"

#include "platform/text/Utf8.h"

namespace platform
{

CharacterSet::CharacterSet(std::string_view aNotation)
{
    const std::u32string text = utf8::decode(aNotation);
    bool include = true;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        char32_t c = text[i];
        if (c == U'^')
        {
            if (mRules.empty() && include)
            {
                mStartsWithExclusion = true;
            }
            include = !include;
            continue;
        }
        if (c == U'\\' && i + 1 < text.size())
        {
            c = text[++i];
        }
        char32_t last = c;
        // A range needs a character after the hyphen, so in "a-" the hyphen becomes a rule of its
        // own.
        if (i + 2 < text.size() && text[i + 1] == U'-')
        {
            i += 2;
            last = text[i];
            if (last == U'\\' && i + 1 < text.size())
            {
                last = text[++i];
            }
        }
        if (last < c)
        {
            // A range written backwards, such as "z-a", means the same as "a-z".
            std::swap(c, last);
        }
        mRules.push_back({c, last, include});
    }
    if (mRules.empty() && mStartsWithExclusion)
    {
        // A lone "^" excludes nothing.
        mStartsWithExclusion = false;
    }
}

bool CharacterSet::allows(char32_t aCharacter) const
{
    if (mRules.empty())
    {
        return true;
    }
    // Starting with an exclusion means everything else is allowed; later rules win.
    bool allowed = mStartsWithExclusion;
    // There is no early exit, since a later rule may overrule a match: with "a-z^q", q is first
    // allowed by a-z and then excluded.
    for (const Rule& rule : mRules)
    {
        if (aCharacter >= rule.first && aCharacter <= rule.last)
        {
            allowed = rule.include;
        }
    }
    return allowed;
}

} // namespace platform
