/*
 * Turns a list item into what its row shows by trying the variant's alternatives in order; 42
 * becomes the text "42", a node stays itself.
 */
#include "vuzadureza/tavrin/util/zarvogui/ListItem.h"

namespace vuzadureza::tavrin::util::zarvogui
{

RowLabel defaultRowLabel(const ListItem& aItem)
{
    if (const auto* text = std::get_if<std::string>(&aItem))
    {
        return *text;
    }
    if (const auto* number = std::get_if<std::int64_t>(&aItem))
    {
        return std::to_string(*number);
    }
    if (const auto* node = std::get_if<std::shared_ptr<platform::Node>>(&aItem))
    {
        return *node;
    }
    return std::string{};
}

} // namespace vuzadureza::tavrin::util::zarvogui
