#pragma once

#include "platform/text/FontLibrary.h"

namespace platform::test
{

// Registers the game's fonts from the build's asset folder once.
inline void useGameFonts()
{
    static const int sFound = FontLibrary::current().registerGameFonts(RUMMI_ASSET_DIR "/fonts");
    (void)sFound;
}

} // namespace platform::test
