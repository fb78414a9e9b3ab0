// Names from outside (a content server's picture names, names kept in saved
// files) must never reach a place outside their folder: every name that the
// folder accepts stays below its root once "." and ".." are worked out.
#include "platform/files/Folder.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    const std::string_view name(reinterpret_cast<const char*>(aData), aSize);
    if (!platform::Folder::isSafeName(name))
    {
        return 0;
    }
    const std::filesystem::path root("/home/player/.local/share/rummi");
    const auto full = platform::Folder(root).path(name);
    if (!full)
    {
        __builtin_trap(); // an accepted name must have a path
    }
    const std::filesystem::path inside = full->lexically_normal().lexically_relative(root);
    if (inside.empty() || inside.is_absolute() || *inside.begin() == ".." || *inside.begin() == ".")
    {
        __builtin_trap();
    }
    return 0;
}
