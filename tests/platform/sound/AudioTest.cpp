#include "platform/sound/Audio.h"

#include "platform/files/Folder.h"
#include "platform/files/TemporaryFolder.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace platform
{

namespace
{

using vuzadureza::tavrin::util::Log;

// Sets SDL's audio driver for the lifetime of the guard: "dummy" mixes into
// nothing, a name SDL does not know stands for a machine without audio.
class ScopedAudioDriver
{
  public:
    explicit ScopedAudioDriver(const char* aDriver)
    {
        if (const char* previous = std::getenv("SDL_AUDIODRIVER"))
        {
            mPrevious = previous;
        }
        ::setenv("SDL_AUDIODRIVER", aDriver, 1);
    }

    ~ScopedAudioDriver()
    {
        if (mPrevious)
        {
            ::setenv("SDL_AUDIODRIVER", mPrevious->c_str(), 1);
        }
        else
        {
            ::unsetenv("SDL_AUDIODRIVER");
        }
    }

  private:
    std::optional<std::string> mPrevious;
};

// Captures the log for the lifetime of the guard.
class CapturedLog
{
  public:
    CapturedLog()
        : mPrevious(Log::setSink([this](Log::Level, std::string_view aLine) { mLines.emplace_back(aLine); }))
    {
    }
    ~CapturedLog() { Log::setSink(mPrevious); }

    const std::vector<std::string>& lines() const { return mLines; }

  private:
    std::vector<std::string> mLines;
    Log::Sink mPrevious;
};

void appendLittleEndian(std::string& aOut, std::uint32_t aValue, int aBytes)
{
    for (int i = 0; i < aBytes; ++i)
    {
        aOut += static_cast<char>((aValue >> (8 * i)) & 0xFF);
    }
}

// A short mono 16-bit WAV file: a tenth of a second of a square wave.
std::string waveFile()
{
    constexpr std::uint32_t RATE = 22050;
    constexpr std::uint32_t SAMPLES = RATE / 10;
    std::string data;
    for (std::uint32_t i = 0; i < SAMPLES; ++i)
    {
        appendLittleEndian(data, (i / 50) % 2 == 0 ? 0x2000 : 0xE000, 2);
    }
    std::string file = "RIFF";
    appendLittleEndian(file, static_cast<std::uint32_t>(36 + data.size()), 4);
    file += "WAVEfmt ";
    appendLittleEndian(file, 16, 4);       // format chunk size
    appendLittleEndian(file, 1, 2);        // PCM
    appendLittleEndian(file, 1, 2);        // mono
    appendLittleEndian(file, RATE, 4);     // frames per second
    appendLittleEndian(file, RATE * 2, 4); // bytes per second
    appendLittleEndian(file, 2, 2);        // bytes per frame
    appendLittleEndian(file, 16, 2);       // bits per sample
    file += "data";
    appendLittleEndian(file, static_cast<std::uint32_t>(data.size()), 4);
    return file + data;
}

TEST(AudioTest, WithoutAnAudioDeviceTheGameIsSilentNotFailing)
{
    ScopedAudioDriver driver("no-such-audio-driver");
    CapturedLog log;
    Audio audio;
    EXPECT_TRUE(audio.silent());
    EXPECT_FALSE(Audio::outputOpen());

    const std::optional<Sound> sound = audio.decode(waveFile(), "turn");
    ASSERT_TRUE(sound.has_value());
    EXPECT_TRUE(sound->silent());
    EXPECT_EQ(sound->play(), std::nullopt);
    EXPECT_EQ(log.lines().size(), 1u); // one line says the game is silent
}

TEST(AudioTest, SoundsDecodeAndPlayOnAnOpenOutput)
{
    ScopedAudioDriver driver("dummy");
    Audio audio;
    ASSERT_FALSE(audio.silent());
    EXPECT_TRUE(Audio::outputOpen());

    std::optional<Sound> sound = audio.decode(waveFile(), "turn");
    ASSERT_TRUE(sound.has_value());
    EXPECT_FALSE(sound->silent());
    const std::optional<int> channel = sound->play();
    EXPECT_TRUE(channel.has_value());

    Sound moved = std::move(*sound);
    EXPECT_TRUE(sound->silent());
    EXPECT_TRUE(moved.play().has_value());
}

TEST(AudioTest, BytesThatAreNoSoundGiveNone)
{
    ScopedAudioDriver driver("dummy");
    CapturedLog log;
    Audio audio;
    ASSERT_FALSE(audio.silent());
    EXPECT_EQ(audio.decode("not a sound at all", "broken"), std::nullopt);
    EXPECT_EQ(audio.decode("", "empty"), std::nullopt);
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST(AudioTest, OnlyOneAudioOwnsTheOutput)
{
    ScopedAudioDriver driver("dummy");
    CapturedLog log;
    Audio first;
    ASSERT_FALSE(first.silent());
    {
        Audio second;
        EXPECT_TRUE(second.silent());
    }
    EXPECT_TRUE(Audio::outputOpen());
    EXPECT_FALSE(first.silent());
}

TEST(AudioTest, SoundsLoadByNameFromAFolder)
{
    ScopedAudioDriver driver("dummy");
    CapturedLog log;
    const TemporaryFolder temporary;
    const Folder folder(temporary.path());
    ASSERT_TRUE(folder.write("won.wav", waveFile()));

    Audio audio;
    const std::optional<Sound> won = audio.load(folder, "won.wav");
    ASSERT_TRUE(won.has_value());
    EXPECT_FALSE(won->silent());
    EXPECT_EQ(audio.load(folder, "lost.wav"), std::nullopt);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(AudioTest, ASoundThatOutlivesItsOutputStaysSilent)
{
    ScopedAudioDriver driver("dummy");
    std::optional<Sound> sound;
    {
        Audio audio;
        sound = audio.decode(waveFile(), "turn");
    }
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->play(), std::nullopt);
}

} // namespace

} // namespace platform
