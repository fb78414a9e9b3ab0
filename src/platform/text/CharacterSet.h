#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform
{

// The characters a text entry lets the user type, written as a list of characters and ranges:
// "A-Za-z0-9 " allows letters, digits and the space. A "^" switches to excluding what follows
// (and back at the next "^"): "^<>" allows everything but angle brackets, "a-z^q" the small
// letters but q. A backslash takes the next character literally ("\\-", "\\^", "\\\\").
// The empty text allows every character.
class CharacterSet
{
  public:
    CharacterSet() = default;
    explicit CharacterSet(std::string_view aNotation);

    bool allows(char32_t aCharacter) const;
    bool allowsEverything() const { return mRules.empty(); }

  private:
    struct Rule
    {
        char32_t first;
        char32_t last;
        bool include;
    };
    std::vector<Rule> mRules;
    bool mStartsWithExclusion = false;
};

} // namespace platform
