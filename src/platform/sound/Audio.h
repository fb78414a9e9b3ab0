#pragma once

#include "platform/sound/Sound.h"

#include <optional>
#include <string_view>

namespace platform {

class Folder;

// The game's audio output, through the mixer. One is opened for the run; when
// there is no audio device (a machine without sound, a test run) it is silent:
// sounds still load and play() does nothing, so nothing else has to care.
// Only one Audio owns the output at a time; a second one is silent.
class Audio
{
public:
    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool silent() const { return !mOpen; }

    // Whether any Audio owns the output now.
    static bool outputOpen();

    // A sound from the bytes of a sound file (MP3, OGG or WAV); aName only
    // names it in the log line when the bytes are not a sound, and then the
    // answer is none. While silent every answer is a silent sound.
    std::optional<Sound> decode(std::string_view aBytes, std::string_view aName) const;

    // The sound in the file of that name in a folder; none when the file is
    // missing or not a sound (logged).
    std::optional<Sound> load(const Folder& aFolder, std::string_view aName) const;

private:
    bool mSubsystem = false; // the audio part of SDL is started
    bool mOpen = false;      // this one owns the mixer's output
};

} // namespace platform
