#pragma once

#include <string>
#include <string_view>

namespace platform::utf8
{

// UTF-8 to code points; malformed bytes become U+FFFD.
std::u32string decode(std::string_view aText);
std::string encode(std::u32string_view aText);
// Whether the bytes are well-formed UTF-8: no stray or missing continuation
// bytes, no overlong forms, no surrogates, nothing past U+10FFFF.
bool isValid(std::string_view aText);

} // namespace platform::utf8
