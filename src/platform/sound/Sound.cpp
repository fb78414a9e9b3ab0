/*
 * Owns one mixer chunk per sound: moves hand it over and leave the source silent, and the last
 * holder frees it.
 */
#include "platform/sound/Sound.h"

#include "platform/sound/Audio.h"

#include <SDL_mixer.h>

#include <utility>

namespace platform {

Sound::~Sound()
{
    if (mChunk != nullptr)
    {
        Mix_FreeChunk(mChunk); // also stops the channels that play it
    }
}

Sound::Sound(Sound&& aOther) noexcept : mChunk(std::exchange(aOther.mChunk, nullptr)) {}

Sound& Sound::operator=(Sound&& aOther) noexcept
{
    if (this != &aOther)
    {
        // Takes over the old chunk and frees it at the end of this block, once mChunk already
        // holds the new one.
        Sound gone(std::move(*this));
        mChunk = std::exchange(aOther.mChunk, nullptr);
    }
    return *this;
}

std::optional<int> Sound::play() const
{
    if (mChunk == nullptr || !Audio::outputOpen())
    {
        return std::nullopt;
    }
    const int channel = Mix_PlayChannel(-1, mChunk, 0);
    if (channel < 0)
    {
        return std::nullopt;
    }
    return channel;
}

} // namespace platform
