#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <unistd.h> // environ

namespace vuzadureza {

// Starts aArguments (the program's path first) as a child with exactly aEnvironment, its standard
// output to aOut and its standard error to aErr (the same file when both name one). Answers the
// child's id, or -1 if it did not start.
inline pid_t spawnChild(std::vector<std::string> aArguments, std::vector<std::string> aEnvironment,
                        const std::filesystem::path& aOut, const std::filesystem::path& aErr)
{
    std::vector<char*> envp;
    for (std::string& text : aEnvironment)
    {
        envp.push_back(text.data());
    }
    envp.push_back(nullptr);
    std::vector<char*> argv;
    for (std::string& text : aArguments)
    {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, aOut.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (aErr == aOut)
    {
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    else
    {
        posix_spawn_file_actions_addopen(&actions, 2, aErr.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    pid_t child = -1;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? child : -1;
}

// Starts a program as a child with its data and config homes in aHome/data and
// aHome/config, its standard output to aOut and its standard error to aErr (the
// same file when both name one). Answers the child's id, or -1 if it did not start.
inline pid_t spawnWithHomes(const std::filesystem::path& aProgram, const std::vector<std::string>& aArguments,
                            const std::filesystem::path& aHome, const std::filesystem::path& aOut,
                            const std::filesystem::path& aErr)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry)
    {
        const std::string text(*entry);
        if (!text.starts_with("XDG_DATA_HOME=") && !text.starts_with("XDG_CONFIG_HOME="))
        {
            environment.push_back(text);
        }
    }
    environment.push_back("XDG_DATA_HOME=" + (aHome / "data").string());
    environment.push_back("XDG_CONFIG_HOME=" + (aHome / "config").string());
    std::vector<std::string> arguments{aProgram.string()};
    arguments.insert(arguments.end(), aArguments.begin(), aArguments.end());
    return spawnChild(std::move(arguments), std::move(environment), aOut, aErr);
}

} // namespace vuzadureza
