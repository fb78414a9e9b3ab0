/*
 * Claims a folder for one holder at a time through a non-blocking flock on a file inside it. The
 * lock belongs to the open descriptor in mFile, so dropping that descriptor gives it up.
 */
#include "platform/files/FolderLock.h"

#include "vuzadureza/tavrin/util/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

using vuzadureza::tavrin::util::Log;

FolderLock::Result FolderLock::take(const Folder& aFolder)
{
    // Opening the file again would give a second descriptor, whose flock would conflict with the
    // first.
    if (held())
    {
        return Result::TAKEN;
    }
    const auto path = aFolder.path(FILE_NAME);
    if (!path)
    {
        Log::error("file: no folder for the lock file");
        return Result::FAILED;
    }
    mFile.emplace(::open(path->c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0644));
    if (!mFile->valid())
    {
        const int error = errno;
        mFile.reset();
        Log::error("file: cannot open the lock file " + path->string() + ": " + std::strerror(error));
        return Result::FAILED;
    }
    int locked;
    do
    {
        locked = ::flock(mFile->get(), LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0)
    {
        // Saved first, since reset closes the descriptor and may change errno, which tells a lock
        // held elsewhere from a real failure.
        const int error = errno;
        mFile.reset();
        if (error == EWOULDBLOCK)
        {
            return Result::HELD_ELSEWHERE;
        }
        Log::error("file: cannot lock " + path->string() + ": " + std::strerror(error));
        return Result::FAILED;
    }
    return Result::TAKEN;
}

} // namespace platform
