#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Opens a web page in the system's browser or a mail link in its mail program.
// Only http, https and mailto addresses are opened; anything else (files,
// programs, other schemes, addresses with blanks or control characters) is
// refused and logged. The address goes to the system's opener as one argument,
// never through a shell.
class LinkOpener
{
public:
    // Hands an accepted address to the system; true when the system took it.
    using Handler = std::function<bool(const std::string&)>;

    // Whether open() would pass the address on.
    static bool isAllowed(std::string_view aUrl);

    // Opens the address; false when it was refused or the system could not open it.
    static bool open(std::string_view aUrl);

    // Replaces the system's opener (tests); an empty handler restores it. Returns the previous one.
    static Handler setHandler(Handler aHandler);
};

} // namespace platform
