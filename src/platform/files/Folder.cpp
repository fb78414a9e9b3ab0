/*
 * Reads, replaces, renames, deletes and lists whole files under one root folder, and works out
 * where the game's data and the player's storage live. Operations on a named file first pass the
 * name through resolve, which checks its text and the links on the way, then make their system
 * calls on the path it returns. write keeps its bytes under a temporary name until a rename puts
 * them in place; list hides such names, and removeTemporaries clears those left behind. storage
 * prefers the process-wide override kept here to the player's folder, which it works out once.
 */
#include "platform/files/Folder.h"

#include "platform/files/FileDescriptor.h"

#include "platform/system/Printable.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

using vuzadureza::tavrin::util::Log;
namespace fs = std::filesystem;

constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";
constexpr std::size_t MAX_TEMPORARY_STEM = 200; // keeps temporary names below the system's limit
constexpr int MAX_TEMPORARY_TRIES = 16;

std::optional<fs::path> sStorageOverride;

void logFailure(std::string_view aAction, std::string_view aName, std::string_view aReason)
{
    Log::warning("file: cannot " + std::string(aAction) + " '" + printable(aName) +
                 "': " + std::string(aReason));
}

// Takes the error number by value, so the caller's errno is read before building the message can
// change it.
void logErrno(std::string_view aAction, std::string_view aName, int aError)
{
    logFailure(aAction, aName, std::strerror(aError));
}

// Whether aPath, made canonical, lies in or is aRoot (also canonical), part by part.
bool isInside(const fs::path& aPath, const fs::path& aRoot)
{
    // Comparing whole parts keeps "/data/game2" out of "/data/game", which a plain text prefix
    // would let in. A path that ends before the root does is outside as well.
    auto path = aPath.begin();
    for (auto root = aRoot.begin(); root != aRoot.end(); ++root, ++path)
    {
        if (path == aPath.end() || *path != *root)
        {
            return false;
        }
    }
    return true;
}

// The size must be at least 6, so ".tmp" and "..tmp" count as ordinary names. This test is looser
// than the one in removeTemporaries: ".a.tmp" is hidden from list but not deleted there.
bool isTemporaryName(std::string_view aName)
{
    return aName.size() > TEMPORARY_SUFFIX.size() + 1 && aName.front() == '.' &&
           aName.ends_with(TEMPORARY_SUFFIX);
}

// ".<name>.": what the temporary names of a file start with.
std::string temporaryPrefix(const std::string& aBase)
{
    // Just the temporary name is shortened: a base of 230 bytes gives its first 200 here, while
    // write still renames to the full base.
    return "." + aBase.substr(0, MAX_TEMPORARY_STEM) + ".";
}

// ".<name>.<pid>-<sequence>.tmp": unique among the writers of every running copy of the game.
std::string temporaryName(const std::string& aBase)
{
    // The pid separates processes and the atomic counter separates threads within one. For
    // "save.dat" in process 4242 the first name is ".save.dat.4242-0.tmp", the next
    // ".save.dat.4242-1.tmp".
    static std::atomic<unsigned> sSequence{0};
    return temporaryPrefix(aBase) + std::to_string(::getpid()) + "-" + std::to_string(sSequence++) +
           std::string(TEMPORARY_SUFFIX);
}

bool writeAll(int aFd, std::string_view aBytes)
{
    // One call may take fewer bytes than offered: when 4 of 10 are written, the view shrinks to
    // the remaining 6 and the loop goes on. Empty input succeeds without a call.
    while (!aBytes.empty())
    {
        const ssize_t written = ::write(aFd, aBytes.data(), aBytes.size());
        if (written < 0)
        {
            // A signal came before anything was written, so the same bytes are offered again.
            if (errno == EINTR)
            {
                continue;
            }
            return false;
        }
        aBytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

Folder::Folder(fs::path aRoot) : mRoot(std::move(aRoot)) {}

bool Folder::isSafeName(std::string_view aName)
{
    if (aName.empty() || aName.front() == '/' || aName.find('\0') != std::string_view::npos)
    {
        return false;
    }
    std::size_t start = 0;
    // The bound is inclusive so that a trailing "/" is caught: for "cards/" the second round
    // starts at 6, equal to the size, and finds an empty part. For "a/b" start goes 0, 2, 4 and
    // the loop ends.
    while (start <= aName.size())
    {
        const std::size_t end = std::min(aName.find('/', start), aName.size());
        const std::string_view part = aName.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
        {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// Unlike resolve, this logs nothing when it refuses a name, so the caller reports it, as
// FolderLock::take does.
std::optional<fs::path> Folder::path(std::string_view aName) const
{
    if (mRoot.empty() || !isSafeName(aName))
    {
        return std::nullopt;
    }
    return mRoot / fs::path(aName);
}

// Checks the name's text, then every part of the name that exists on the disk:
// a symbolic link among them must lead to a place inside the folder. With
// Reach::PARENT the last part is not followed, since a write or a delete
// replaces or removes a link itself and never what it points to.
std::optional<fs::path> Folder::resolve(std::string_view aName, Reach aReach, std::string_view aAction) const
{
    if (mRoot.empty())
    {
        logFailure(aAction, aName, "no folder");
        return std::nullopt;
    }
    if (!isSafeName(aName))
    {
        logFailure(aAction, aName, "the name may not leave its folder");
        return std::nullopt;
    }
    std::error_code error;
    // Link targets are compared in canonical form, so the root needs that form too, or a root
    // reached through a link would seem to contain none of them. This fails when the root folder
    // does not exist.
    const fs::path root = fs::canonical(mRoot, error);
    if (error)
    {
        logFailure(aAction, aName, "folder " + mRoot.string() + ": " + error.message());
        return std::nullopt;
    }
    const fs::path relative(aName);
    fs::path walked = mRoot;
    for (auto part = relative.begin(); part != relative.end(); ++part)
    {
        walked /= *part;
        // Links before the last part are checked for both kinds of reach, since the system follows
        // them on the way to the file.
        const bool last = std::next(part) == relative.end();
        const fs::file_status status = fs::symlink_status(walked, error);
        if (error || !fs::exists(status))
        {
            break; // nothing below a missing part can lead elsewhere
        }
        if (!fs::is_symlink(status) || (last && aReach == Reach::PARENT))
        {
            continue;
        }
        // The whole chain of links is followed, so a link to another link is judged by where it
        // finally ends.
        const fs::path target = fs::canonical(walked, error);
        if (error)
        {
            // A dangling link: refuse it rather than write or read through it.
            logFailure(aAction, aName, "broken link");
            return std::nullopt;
        }
        if (!isInside(target, root))
        {
            logFailure(aAction, aName, "a link leads out of the folder");
            return std::nullopt;
        }
    }
    // The name is returned as spelled, not with its links replaced, so that a delete or a rename
    // acts on the link itself.
    return mRoot / relative;
}

bool Folder::exists(std::string_view aName) const
{
    const auto full = resolve(aName, Reach::ENTRY, "find");
    struct stat info = {};
    // stat follows a link in the last part, whose target resolve has already checked; a folder or
    // a pipe under the name answers false.
    return full && ::stat(full->c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::string> Folder::read(std::string_view aName) const
{
    const auto full = resolve(aName, Reach::ENTRY, "read");
    if (!full)
    {
        return std::nullopt;
    }
    // Non-blocking so that a pipe under the name cannot stall the game; it is refused below.
    FileDescriptor fd(::open(full->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.valid())
    {
        // A missing file is an ordinary answer and stays out of the log. ENOTDIR is treated alike:
        // a part before the last is a file, so nothing can exist below it.
        if (errno != ENOENT && errno != ENOTDIR)
        {
            logErrno("read", aName, errno);
        }
        return std::nullopt;
    }
    struct stat info = {};
    // The type is asked of the open descriptor, not of the path, so it describes the very file
    // that is read below.
    if (::fstat(fd.get(), &info) != 0)
    {
        logErrno("read", aName, errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode))
    {
        logFailure("read", aName, "not a file");
        return std::nullopt;
    }
    std::string bytes;
    // The size is just a hint that saves reallocations; the loop reads until the end of the file,
    // even if it has grown since.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;)
    {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got == 0)
        {
            return bytes;
        }
        if (got < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            logErrno("read", aName, errno);
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

bool Folder::write(std::string_view aName, std::string_view aBytes) const
{
    const auto full = resolve(aName, Reach::PARENT, "write");
    if (!full)
    {
        return false;
    }
    const std::string base = full->filename().string();
    // The open folder serves to create, rename and remove the temporary file, so these steps stay
    // in one folder, and it is what gets flushed at the end.
    FileDescriptor folder(::open(full->parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid())
    {
        logErrno("write", aName, errno);
        return false;
    }
    std::string temporary;
    int created = -1;
    for (int attempt = 0; attempt < MAX_TEMPORARY_TRIES && created < 0; ++attempt)
    {
        temporary = temporaryName(base);
        // O_EXCL makes creation fail if the name is taken, so another writer's temporary file is
        // never opened.
        created = ::openat(folder.get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // EEXIST alone is worth another try, as the next name has a new sequence number; another
        // error would most likely repeat.
        if (created < 0 && errno != EEXIST)
        {
            break;
        }
    }
    if (created < 0)
    {
        logErrno("write", aName, errno);
        return false;
    }
    FileDescriptor file(created);
    // The error arrives as a value, because closing and unlinking may change errno before it is
    // logged.
    const auto abandon = [&](int aError)
    {
        file.close();
        ::unlinkat(folder.get(), temporary.c_str(), 0);
        logErrno("write", aName, aError);
        return false;
    };
    // The order matters: the bytes must be on the disk before the rename makes them visible under
    // the real name. A failed close leaves the descriptor at -1, so the second close in abandon
    // does nothing.
    if (!writeAll(file.get(), aBytes) || ::fsync(file.get()) != 0 || !file.close())
    {
        return abandon(errno);
    }
    if (::renameat(folder.get(), temporary.c_str(), folder.get(), base.c_str()) != 0)
    {
        return abandon(errno);
    }
    // The new name must reach the disk too, or a crash could bring the old one back.
    if (::fsync(folder.get()) != 0)
    {
        // The file has already been replaced at this point, so a failed flush is logged but write
        // still answers true.
        logErrno("flush the folder of", aName, errno);
    }
    return true;
}

bool Folder::remove(std::string_view aName) const
{
    const auto full = resolve(aName, Reach::PARENT, "delete");
    if (!full)
    {
        return false;
    }
    // ENOENT counts as success because the caller wants the name gone, whoever removed it.
    if (::unlink(full->c_str()) == 0 || errno == ENOENT)
    {
        return true;
    }
    logErrno("delete", aName, errno);
    return false;
}

int Folder::removeTemporaries(std::string_view aName) const
{
    const auto full = resolve(aName, Reach::PARENT, "clean up");
    if (!full)
    {
        return 0;
    }
    // The names temporaryName gives: ".<name>.<pid>-<sequence>.tmp".
    const std::string prefix = temporaryPrefix(full->filename().string());
    std::error_code error;
    fs::directory_iterator entries(full->parent_path(), error);
    int removed = 0;
    for (; !error && entries != fs::directory_iterator(); entries.increment(error))
    {
        const std::string name = entries->path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(TEMPORARY_SUFFIX))
        {
            continue;
        }
        // For prefix ".a." and name ".a.17-3.tmp" this is "17-3". In ".a.tmp" prefix and suffix
        // overlap and the count wraps round, but substr cuts it to the end and gives "tmp", which
        // has no dash.
        const std::string_view middle =
            std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - TEMPORARY_SUFFIX.size());
        const std::size_t dash = middle.find('-');
        const auto digits = [](std::string_view aText)
        { return !aText.empty() && aText.find_first_not_of("0123456789") == std::string_view::npos; };
        std::error_code entryError;
        // Requiring digits on both sides of the first dash spares files that merely look similar,
        // such as ".a.old-copy.tmp".
        if (dash == std::string_view::npos || !digits(middle.substr(0, dash)) || !digits(middle.substr(dash + 1)) ||
            !entries->is_regular_file(entryError))
        {
            continue;
        }
        if (::unlink(entries->path().c_str()) == 0)
        {
            ++removed;
            Log::info("file: removed " + printable(name) + ", left by a write that did not finish");
        }
        else
        {
            logErrno("delete", name, errno);
        }
    }
    return removed;
}

bool Folder::rename(std::string_view aFrom, std::string_view aTo) const
{
    const auto from = resolve(aFrom, Reach::PARENT, "rename");
    const auto to = resolve(aTo, Reach::PARENT, "rename");
    if (!from || !to)
    {
        return false;
    }
    struct stat info{};
    // lstat does not follow links, so a symbolic link is refused here even when it leads to a
    // regular file.
    if (::lstat(from->c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    {
        logFailure("rename", aFrom, "not a file");
        return false;
    }
    // A hard link gives the new name without ever replacing an existing file;
    // the old name goes once the new one stands.
    if (::link(from->c_str(), to->c_str()) != 0)
    {
        logErrno("rename", aTo, errno);
        return false;
    }
    // If the old name cannot be removed, the new one is taken away again, so the file does not
    // stay under both names.
    if (::unlink(from->c_str()) != 0)
    {
        logErrno("rename", aFrom, errno);
        ::unlink(to->c_str());
        return false;
    }
    return true;
}

std::vector<std::string> Folder::list(std::string_view aFolder) const
{
    // The empty name stands for the root itself and must bypass resolve, which would refuse it.
    std::optional<fs::path> folder =
        aFolder.empty() ? std::optional<fs::path>(mRoot) : resolve(aFolder, Reach::ENTRY, "list");
    std::vector<std::string> names;
    if (!folder || folder->empty())
    {
        return names;
    }
    std::error_code error;
    fs::directory_iterator entries(*folder, error);
    if (error)
    {
        // A folder that does not exist gives an empty list without a log entry.
        if (error != std::errc::no_such_file_or_directory)
        {
            logFailure("list", aFolder.empty() ? mRoot.string() : std::string(aFolder), error.message());
        }
        return names;
    }
    // Stepped with error codes: a folder that changes or fails while it is read ends the list early.
    for (; !error && entries != fs::directory_iterator(); entries.increment(error))
    {
        std::string name = entries->path().filename().string();
        std::error_code entryError;
        if (!isTemporaryName(name) && entries->is_regular_file(entryError))
        {
            names.push_back(std::move(name));
        }
    }
    // Directory order is unspecified, so sorting makes the result repeatable. Bytes are compared,
    // which puts "B" before "a".
    std::sort(names.begin(), names.end());
    return names;
}

Folder Folder::application()
{
    if (char* base = SDL_GetBasePath())
    {
        fs::path installed = fs::path(base) / ".." / "share" / "rummi";
        // SDL allocated the string and the caller must free it; the path above already holds its
        // own copy.
        SDL_free(base);
        std::error_code error;
        if (fs::is_directory(installed, error))
        {
            // Normalizing removes the "..": "/opt/game/bin/../share/rummi" becomes
            // "/opt/game/share/rummi".
            return Folder(installed.lexically_normal());
        }
    }
    return Folder(RUMMI_ASSET_DIR);
}

Folder Folder::storage()
{
    // The override is looked up on each call, ahead of the static below, so setting one also takes
    // effect after the player's folder has been worked out.
    if (sStorageOverride)
    {
        return Folder(*sStorageOverride);
    }
    // Runs once, at the first call without an override; later changes to the environment have no
    // effect. If it yields an empty path, the Folder has no root and its operations fail.
    static const fs::path sPlayerFolder = []
    {
        const std::optional<fs::path> folder = storagePath([](const char* aName) -> const char*
                                                           { return std::getenv(aName); });
        if (!folder)
        {
            Log::error("file: no storage folder: neither XDG_DATA_HOME nor HOME is set");
            return fs::path();
        }
        // Each folder made on the way is the player's alone, as the data folder has always been.
        fs::path made;
        for (const fs::path& part : *folder)
        {
            made /= part;
            // The path ends in "/", so its last part is empty and is skipped. EEXIST is the normal
            // case for the upper folders.
            if (!part.empty() && ::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
            {
                Log::error("file: cannot create the storage folder " + folder->string() + ": " +
                           std::strerror(errno));
                break;
            }
        }
        return *folder;
    }();
    return Folder(sPlayerFolder);
}

std::optional<fs::path> Folder::storagePath(Environment aEnvironment)
{
    std::string base;
    std::string append;
    const char* data = aEnvironment("XDG_DATA_HOME");
    // An absolute path is at least one character long, and HOME is checked for emptiness below, so
    // base.back() always has a character to read.
    if (data != nullptr && data[0] == '/')
    {
        base = data;
        append = "/";
    }
    else
    {
        const char* home = aEnvironment("HOME");
        if (home == nullptr || home[0] == '\0')
        {
            return std::nullopt;
        }
        base = home;
        append = "/.local/share/";
    }
    // One "/" between the variable and the rest, as the folder has always been named.
    if (base.back() == '/')
    {
        // With XDG_DATA_HOME "/data/" append shrinks from "/" to nothing and the result is
        // "/data/rummi/"; "/data" keeps the "/" and gives the same path.
        append.erase(0, 1);
    }
    return fs::path(base + append + "rummi/");
}

std::optional<fs::path> Folder::setStorageOverride(std::optional<fs::path> aRoot)
{
    if (aRoot)
    {
        std::error_code error;
        fs::create_directories(*aRoot, error);
        if (error)
        {
            Log::warning("file: cannot create " + aRoot->string() + ": " + error.message());
        }
    }
    // The override is set even if its folder could not be created. Returning the former value lets
    // ScopedStorageFolder restore it, so nested guards unwind in order.
    return std::exchange(sStorageOverride, std::move(aRoot));
}

} // namespace platform
