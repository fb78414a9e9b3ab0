// Random play through the running game's scene, headless, for as long as asked: the guard of
// the scene's tests with a chosen seed, number of events, mode and table.
//
//   rummi-scene-play --seed N --events N [--touch] [--type NAME] [--opponents K] [--timer SECONDS]
//                    [--folder DIR] [--trace]
//
// The last line is "scene-play: seed=N events=N games=N human_turns=N faults=0|1"; the exit
// status is 1 after a fault, which is printed with the events that led to it.

#include "ScenePlay.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

int main(int aArgc, char** aArgv)
{
    using vuzadureza::tavrin::scene::play::PlayOptions;
    using vuzadureza::tavrin::scene::play::ScenePlay;
    PlayOptions options;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "rummi-scene-play";
    for (int i = 1; i < aArgc; ++i)
    {
        const std::string arg = aArgv[i];
        const bool more = i + 1 < aArgc;
        if (arg == "--seed" && more)
        {
            options.seed = std::strtoull(aArgv[++i], nullptr, 10);
        }
        else if (arg == "--events" && more)
        {
            options.events = std::atoi(aArgv[++i]);
        }
        else if (arg == "--touch")
        {
            options.touch = true;
        }
        else if (arg == "--type" && more)
        {
            options.gameType = aArgv[++i];
        }
        else if (arg == "--opponents" && more)
        {
            options.opponents = std::clamp(std::atoi(aArgv[++i]), 1, 3);
        }
        else if (arg == "--timer" && more)
        {
            options.timeLimit = std::atoi(aArgv[++i]);
        }
        else if (arg == "--folder" && more)
        {
            folder = aArgv[++i];
        }
        else if (arg == "--trace")
        {
            options.trace = true;
        }
        else
        {
            std::fprintf(stderr,
                         "usage: rummi-scene-play --seed N --events N [--touch] [--type NAME] [--opponents K] "
                         "[--timer SECONDS] [--folder DIR] [--trace]\n");
            return 2;
        }
    }
    std::string fault;
    int games = 0;
    int turns = 0;
    {
        ScenePlay game(folder, options);
        fault = game.run();
        games = game.gamesStarted();
        turns = game.humanTurns();
    }
    std::filesystem::remove_all(folder);
    if (!fault.empty())
    {
        std::printf("%s\n", fault.c_str());
    }
    std::printf("scene-play: seed=%llu events=%d games=%d human_turns=%d faults=%d\n",
                static_cast<unsigned long long>(options.seed), options.events, games, turns, fault.empty() ? 0 : 1);
    return fault.empty() ? 0 : 1;
}
