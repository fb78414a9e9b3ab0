#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace platform
{
class Node;
}

namespace vuzadureza::tavrin::util::zarvogui
{

// An item of a list box: a text, a number, a display object, or any object of the caller's, told apart by
// equality (objects by identity).
using ListItem =
    std::variant<std::string, std::int64_t, std::shared_ptr<platform::Node>, std::shared_ptr<const void>>;

// What a list row shows for an item: a text (made into a label) or a display object.
using RowLabel = std::variant<std::string, std::shared_ptr<platform::Node>>;

// The default label of an item: texts and numbers as text, display objects as themselves, other objects
// as an empty text.
RowLabel defaultRowLabel(const ListItem& aItem);

} // namespace vuzadureza::tavrin::util::zarvogui
