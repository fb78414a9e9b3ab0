/*
 * Makes a uniquely named folder when constructed and deletes the whole tree when destroyed, so a
 * test keeps the object alive while it uses path().
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace platform {

// A fresh folder under the system's temporary folder, removed with everything in it afterwards.
class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        // mkdtemp() overwrites the six X characters in place, so this needs a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "rummi-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
        {
            ADD_FAILURE() << "cannot make a temporary folder";
        }
        mPath = pattern;
    }

    ~TemporaryFolder()
    {
        // The overload taking an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

} // namespace platform
