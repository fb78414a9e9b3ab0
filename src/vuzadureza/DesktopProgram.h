#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vuzadureza {

// The options of the desktop program.
struct ProgramOptions
{
    enum class Action
    {
        RUN,
        HELP,
        VERSION,
        // An unknown option or a missing value: the usage, exit status 2.
        USAGE_ERROR
    };

    Action action = Action::RUN;
    // With --screenshot: the first screen at rest goes to this PNG file, then the program ends.
    std::optional<std::string> screenshot;
    // Test switches. --seed: the random source starts from this seed, so a deal repeats.
    std::optional<std::uint64_t> seed;
    // --size WIDTHxHEIGHT: the window's size in points.
    std::optional<std::pair<int, int>> size;
    // --report FILE: once per frame the stage rectangles of the published nodes and the game's
    // cards go to this file.
    std::optional<std::string> report;
    // --soak: the computer plays the player's seat too, games follow one another at the top
    // animation speed.
    bool soak = false;
    std::string error;

    static ProgramOptions parse(const std::vector<std::string>& aArguments);
    static void printUsage(std::ostream& aOut);
};

// The desktop program: opens the window, runs the game and ends with its exit status.
int runDesktop(int aCount, char** aArguments);

// Milliseconds since this process started, as the system counts it.
long long processMillis();

} // namespace vuzadureza
