#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vuzadureza::backend {

// Raw DEFLATE (no zlib header or trailer), as the client's state file holds it.
std::string deflateRaw(std::string_view aBytes);
// None when the data is damaged, incomplete, or inflates to more than aMaxBytes.
std::optional<std::string> inflateRaw(std::string_view aBytes, std::size_t aMaxBytes);

} // namespace vuzadureza::backend
