#pragma once

#include <string>
#include <string_view>

namespace platform {

// Outside text as it may stand in a log line: control bytes as \xNN, and at
// most aLimit bytes of it followed by "..." when it is longer.
std::string printable(std::string_view aText, std::size_t aLimit = 200);

} // namespace platform
