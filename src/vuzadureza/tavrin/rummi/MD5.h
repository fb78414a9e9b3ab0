#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vuzadureza::tavrin::rummi {

// The MD5 message digest (RFC 1321) as 32 lower-case hexadecimal digits: the
// store file and the backend client sign what they write and send with it. The
// whole input is digested in one pass; there is no incremental interface.
class MD5
{
public:
    MD5() = delete;

    // The digest of the text's UTF-8 bytes, as they stand (no terminator).
    static std::string hash(std::string_view aText);
    static std::string hashBytes(std::span<const unsigned char> aBytes);
};

} // namespace vuzadureza::tavrin::rummi
