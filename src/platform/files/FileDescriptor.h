#pragma once

#include <unistd.h>
#include <utility>

namespace platform {

// Closes a file descriptor when it goes out of scope.
class FileDescriptor
{
public:
    explicit FileDescriptor(int aFd) : mFd(aFd) {}
    ~FileDescriptor() { close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return mFd; }
    bool valid() const { return mFd >= 0; }
    // Closes now; false when the system reports an error (a failed write can show up here).
    bool close() { return mFd < 0 || ::close(std::exchange(mFd, -1)) == 0; }

private:
    int mFd;
};

} // namespace platform
