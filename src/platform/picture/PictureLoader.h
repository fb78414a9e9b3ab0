#pragma once

#include "platform/picture/Picture.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform
{

using LoadId = std::uint64_t;

// Reads and decodes picture files by name, asynchronously: the result comes at the start of a
// later frame (never inside the call), on the one game thread, through exactly one of the two
// callbacks. Without an error callback a failure is logged.
class PictureLoader
{
  public:
    using Loaded = std::function<void(Picture)>;
    using Failed = std::function<void(const std::string& aError)>;

    // Loads aName (a file name or a relative path) from aFolder. Names that would leave the
    // folder (absolute paths, "..", links pointing outside) fail.
    static LoadId load(const std::filesystem::path& aFolder, const std::string& aName, Loaded aLoaded,
                       Failed aFailed = {});
    // Decodes bytes already in memory (downloaded pictures).
    static LoadId decode(std::vector<std::uint8_t> aBytes, Loaded aLoaded, Failed aFailed = {});
    // The callbacks of that load will not be called.
    static void cancel(LoadId aId);
    // Works off the loads asked for before this call and delivers their results. Each stage
    // calls it at the start of its frames.
    static void deliverPending();
    static std::size_t pendingCount();

    // The file a name stands for inside a folder, or nothing when the name would leave it.
    static std::optional<std::filesystem::path> resolve(const std::filesystem::path& aFolder,
                                                        const std::string& aName);
};

} // namespace platform
