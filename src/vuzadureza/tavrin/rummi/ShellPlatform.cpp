/*
 * Takes the desktop's application folder from the root of the platform library's application
 * folder.
 */
#include "vuzadureza/tavrin/rummi/ShellPlatform.h"

#include "platform/files/Folder.h"

namespace vuzadureza::tavrin::rummi {

std::filesystem::path StandInDesktopPlatform::appFolder() const
{
    return platform::Folder::application().root();
}

} // namespace vuzadureza::tavrin::rummi
