#pragma once
// Temporary: replaced by the shared digest when it lands.
#include <string>
#include <string_view>
namespace vuzadureza::tavrin::rummi {
class MD5
{
public:
    static std::string hash(std::string_view aText);
};
} // namespace vuzadureza::tavrin::rummi
