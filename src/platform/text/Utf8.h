#pragma once

#include <string>
#include <string_view>

namespace platform::utf8
{

// UTF-8 to code points; malformed bytes become U+FFFD.
std::u32string decode(std::string_view aText);
std::string encode(std::u32string_view aText);

} // namespace platform::utf8
