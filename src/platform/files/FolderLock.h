#pragma once

#include "platform/files/FileDescriptor.h"
#include "platform/files/Folder.h"

#include <optional>

#include <string_view>

namespace platform {

// An advisory lock on a lock file in a folder, held from a successful take
// until the object goes. It is the system's flock, so the system releases it
// when the process ends in any way: a killed program never blocks the next.
// One copy of the game holds it on its storage folder for its whole run, so
// that a second copy on the same folder cannot overwrite the first one's store.
class FolderLock
{
public:
    static constexpr std::string_view FILE_NAME = "rummi.lock";

    enum class Result
    {
        TAKEN,
        HELD_ELSEWHERE, // another process holds it
        FAILED,         // the lock file cannot be opened or locked (logged)
    };

    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock of that folder without waiting.
    Result take(const Folder& aFolder);
    bool held() const { return mFile.has_value(); }

private:
    // The open lock file while the lock is held.
    std::optional<FileDescriptor> mFile;
};

} // namespace platform
