#pragma once

#include "platform/files/Folder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <optional>
#include <string>

namespace vuzadureza::tavrin::util
{

// A folder of its own for the running test (ctest runs tests side by side), emptied at the
// start and removed at the end, that also stands in for the player's storage folder.
class ScratchFolder
{
  public:
    ScratchFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
        {
            c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '-';
        }
        mRoot = std::filesystem::path(RUMMI_TEST_OUTPUT_DIR) / "scratch" / name;
        std::filesystem::remove_all(mRoot);
        std::filesystem::create_directories(mRoot / "storage");
        mStorage.emplace(mRoot / "storage");
    }
    ~ScratchFolder()
    {
        mStorage.reset();
        std::filesystem::remove_all(mRoot);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& root() const { return mRoot; }
    std::filesystem::path storage() const { return mRoot / "storage"; }

  private:
    std::filesystem::path mRoot;
    std::optional<platform::ScopedStorageFolder> mStorage;
};

} // namespace vuzadureza::tavrin::util
