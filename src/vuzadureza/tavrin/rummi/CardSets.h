#pragma once

#include <string_view>

namespace vuzadureza::tavrin::rummi {

// The registry of the eight built-in card and tile designs.
class CardSets
{
public:
    // The name of the first design, the default of the card-design setting.
    static constexpr std::string_view DEFAULT = "Classic";
};

} // namespace vuzadureza::tavrin::rummi
