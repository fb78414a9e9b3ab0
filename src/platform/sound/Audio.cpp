#include "platform/sound/Audio.h"

#include "platform/files/Folder.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <string>

namespace platform {

namespace {

using vuzadureza::tavrin::util::Log;

constexpr int FREQUENCY = 44100;
constexpr int CHANNELS = 2;
constexpr int CHUNK_SIZE = 1024;

bool sOutputOpen = false;

} // namespace

Audio::Audio()
{
    if (sOutputOpen)
    {
        Log::warning("sound: the audio output is already in use; this one stays silent");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        Log::info(std::string("sound: no audio (") + SDL_GetError() + "); the game is silent");
        return;
    }
    mSubsystem = true;
    if (Mix_OpenAudio(FREQUENCY, MIX_DEFAULT_FORMAT, CHANNELS, CHUNK_SIZE) != 0)
    {
        Log::info(std::string("sound: no audio device (") + Mix_GetError() + "); the game is silent");
        return;
    }
    // The sounds that ship are WAV, which needs no decoder; the MP3 and OGG decoders serve sounds
    // of those formats, and a missing one shows up when such a sound fails to load.
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    mOpen = true;
    sOutputOpen = true;
}

Audio::~Audio()
{
    if (mOpen)
    {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        sOutputOpen = false;
    }
    if (mSubsystem)
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool Audio::outputOpen()
{
    return sOutputOpen;
}

std::optional<Sound> Audio::decode(std::string_view aBytes, std::string_view aName) const
{
    if (!mOpen)
    {
        return Sound();
    }
    SDL_RWops* stream = aBytes.size() <= static_cast<std::size_t>(INT_MAX)
                            ? SDL_RWFromConstMem(aBytes.data(), static_cast<int>(aBytes.size()))
                            : nullptr;
    // The stream is closed here: the mixer leaves it open on some decode errors.
    Mix_Chunk* chunk = stream != nullptr ? Mix_LoadWAV_RW(stream, 0) : nullptr;
    if (stream != nullptr)
    {
        SDL_RWclose(stream);
    }
    if (chunk == nullptr)
    {
        Log::warning("sound: cannot decode '" + std::string(aName) + "': " + Mix_GetError());
        return std::nullopt;
    }
    return Sound(chunk);
}

std::optional<Sound> Audio::load(const Folder& aFolder, std::string_view aName) const
{
    const std::optional<std::string> bytes = aFolder.read(aName);
    if (!bytes)
    {
        Log::warning("sound: cannot read '" + std::string(aName) + "'");
        return std::nullopt;
    }
    return decode(*bytes, aName);
}

} // namespace platform
