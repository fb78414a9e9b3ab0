#include "platform/files/FolderLock.h"

#include "vuzadureza/tavrin/util/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

using vuzadureza::tavrin::util::Log;

FolderLock::~FolderLock()
{
    if (mFd >= 0)
    {
        ::close(mFd);
    }
}

FolderLock::Result FolderLock::take(const Folder& aFolder)
{
    if (mFd >= 0)
    {
        return Result::TAKEN;
    }
    const auto path = aFolder.path(FILE_NAME);
    if (!path)
    {
        Log::error("file: no folder for the lock file");
        return Result::FAILED;
    }
    const int fd = ::open(path->c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0644);
    if (fd < 0)
    {
        Log::error("file: cannot open the lock file " + path->string() + ": " + std::strerror(errno));
        return Result::FAILED;
    }
    int locked;
    do
    {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0)
    {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
        {
            return Result::HELD_ELSEWHERE;
        }
        Log::error("file: cannot lock " + path->string() + ": " + std::strerror(error));
        return Result::FAILED;
    }
    mFd = fd;
    return Result::TAKEN;
}

} // namespace platform
