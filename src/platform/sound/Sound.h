#pragma once

#include <optional>

struct Mix_Chunk;

namespace platform {

// One decoded sound, ready to play. Made by Audio; a sound made while the game
// has no audio output is silent and plays nothing. Sounds should not outlive
// their Audio; one that does only stays silent.
class Sound
{
public:
    // A silent sound.
    Sound() = default;
    ~Sound();
    Sound(Sound&& aOther) noexcept;
    Sound& operator=(Sound&& aOther) noexcept;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Plays the sound once on a free channel: the channel, or none when it is
    // silent, no channel is free or the output is closed.
    std::optional<int> play() const;

    bool silent() const { return mChunk == nullptr; }

private:
    friend class Audio;
    explicit Sound(Mix_Chunk* aChunk) : mChunk(aChunk) {}

    Mix_Chunk* mChunk = nullptr;
};

} // namespace platform
