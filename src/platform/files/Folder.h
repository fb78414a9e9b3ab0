#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A folder the game reads and writes whole files in: the application folder
// (read only in practice) or the storage folder. Names are relative paths
// with "/" between folders ("cards/sheet1.png"). A name that could leave the
// folder is refused: empty, absolute, with a NUL, with an empty, "." or ".."
// part, or reaching through a symbolic link to a place outside the folder.
//
// Failures other than a missing file are logged once here, with the name and
// the system's reason; the caller only sees the empty answer and goes on.
// File contents are bytes held in a std::string.
class Folder
{
public:
    // A folder with no root: every operation fails.
    Folder() = default;
    explicit Folder(std::filesystem::path aRoot);

    const std::filesystem::path& root() const { return mRoot; }

    // True when aName may be used with a folder (a check of the text only).
    static bool isSafeName(std::string_view aName);

    // The full native path of a name (the root followed by the name), or none
    // when the name is refused. Nothing is read; the file need not exist.
    std::optional<std::filesystem::path> path(std::string_view aName) const;

    // Whether a regular file of that name exists (and may be read).
    bool exists(std::string_view aName) const;

    // The whole file, or none when it is missing, refused or unreadable.
    // Only regular files are read.
    std::optional<std::string> read(std::string_view aName) const;

    // Replaces the file with aBytes in one step: the bytes go to a temporary
    // file in the same folder, are flushed to the disk, and the temporary file
    // is renamed over the name; then the folder itself is flushed. After a crash
    // the file holds either its old or its new content, never a part of either.
    // The folders on the way must exist. False when the file was not replaced.
    bool write(std::string_view aName, std::string_view aBytes) const;

    // Deletes the file. True when no file of that name is left, also when there
    // was none; false (and logged) when it could not be deleted or was refused.
    // Only files are deleted, never folders.
    bool remove(std::string_view aName) const;

    // Deletes the temporary files that unfinished writes of that name left in
    // this folder (a crash, a full disk). Only for a folder no other process
    // writes that name in at the time. Answers how many were deleted.
    int removeTemporaries(std::string_view aName) const;

    // Gives the file aFrom the name aTo in one step, replacing nothing: false (and
    // logged) when aTo exists, aFrom is missing, either name is refused or the
    // system refuses. Only files are renamed, never folders.
    bool rename(std::string_view aFrom, std::string_view aTo) const;

    // The names of the regular files in a folder of this one (empty: this
    // folder itself), sorted by their bytes. Temporary files of unfinished
    // writes are left out. Empty when the folder is missing or refused.
    std::vector<std::string> list(std::string_view aFolder = {}) const;

    // The installed data folder, or, when the game runs from its build, the
    // build's asset folder. An installed game finds its data in
    // <folder of the program>/../share/rummi.
    static Folder application();

    // The player's storage folder (the XDG data folder, ~/.local/share/rummi/),
    // created when missing; or the folder set by setStorageOverride.
    static Folder storage();

    // Reads an environment variable; null when it is not set.
    using Environment = const char* (*)(const char*);
    // The storage folder's path as the environment gives it: $XDG_DATA_HOME/rummi/
    // when that holds an absolute path, else $HOME/.local/share/rummi/ (an empty or
    // relative XDG_DATA_HOME is ignored, as the base-directory convention says).
    // The text keeps the variable's own spelling, since stores were signed with
    // it. None without either variable.
    static std::optional<std::filesystem::path> storagePath(Environment aEnvironment);

    // Makes storage() answer aRoot (created when missing); none restores the
    // player's folder. Returns the override it replaces. Tests use
    // ScopedStorageFolder so that they never touch the real home folder.
    static std::optional<std::filesystem::path>
    setStorageOverride(std::optional<std::filesystem::path> aRoot);

private:
    enum class Reach
    {
        ENTRY,  // the name itself must lie inside the folder (read, list)
        PARENT, // only the folder holding the name must (write, delete)
    };

    std::optional<std::filesystem::path> resolve(std::string_view aName, Reach aReach,
                                                 std::string_view aAction) const;

    std::filesystem::path mRoot;
};

// Points the storage folder at a folder of the test for the lifetime of the guard.
class ScopedStorageFolder
{
public:
    explicit ScopedStorageFolder(const std::filesystem::path& aRoot)
        : mPrevious(Folder::setStorageOverride(aRoot))
    {
    }
    ~ScopedStorageFolder() { Folder::setStorageOverride(mPrevious); }
    ScopedStorageFolder(const ScopedStorageFolder&) = delete;
    ScopedStorageFolder& operator=(const ScopedStorageFolder&) = delete;

private:
    std::optional<std::filesystem::path> mPrevious;
};

} // namespace platform
