#pragma once

#include <string_view>

namespace vuzadureza
{

// The version constants: the store version written at every start, the
// application's version text (the project version of the build) and the year
// the about dialog shows.
struct Version
{
    static constexpr double STORE_VERSION = 2.0003;
    static constexpr std::string_view VERSION = RUMMI_VERSION;
    static constexpr int YEAR = 2022;
};

// Whether a start-up prompt of the platform's own is due. None is, ever; the
// start-up gate asks before it schedules the rating prompt.
struct StartPromptCheck
{
    static bool due() { return false; }
};

} // namespace vuzadureza
