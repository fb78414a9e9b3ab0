#pragma once

#include <string_view>

namespace vuzadureza::tavrin::gui {

// The order in which names are listed to the player: letters first by their
// base letter whatever their case or accent ("eagle", "éclair", "Fig"), then
// unaccented before accented, then lower case before upper case, and the
// bytes last so that distinct names never compare equal. Covers the Latin
// letters of the game's languages; other characters count as themselves.
class NameCollation
{
public:
    static bool less(std::string_view aFirst, std::string_view aSecond);
    // Negative, zero or positive like a three-way comparison.
    static int compare(std::string_view aFirst, std::string_view aSecond);
};

} // namespace vuzadureza::tavrin::gui
