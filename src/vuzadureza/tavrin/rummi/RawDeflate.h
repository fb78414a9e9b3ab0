#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vuzadureza::tavrin::rummi {

// Raw DEFLATE streams (no zlib or gzip header or trailer), as the store file and
// the backend client's state file hold them.
class RawDeflate
{
public:
    RawDeflate() = delete;

    static std::string compress(std::string_view aBytes);
    // The inflated bytes; none for a broken or unfinished stream, for bytes after
    // its end, or when it inflates to more than aLimit bytes (inflating stops there).
    static std::optional<std::string> inflate(std::string_view aStream, std::size_t aLimit);
};

} // namespace vuzadureza::tavrin::rummi
