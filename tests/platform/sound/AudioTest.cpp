/*
 * Checks that sound degrades to silence, not to errors, when there is no output, and that decoding
 * and playing work when there is one. Each test picks SDL's driver through an environment guard
 * before it creates an Audio, since the choice has to stand when the output is opened. waveFile()
 * builds the input in memory, and LogCapture counts the messages. Guards are declared before the
 * Audio, so the output closes before the variable is restored.
 */
#include "platform/sound/Audio.h"

#include "platform/files/Folder.h"
#include "platform/files/TemporaryFolder.h"
#include "vuzadureza/tavrin/util/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace platform {

namespace {

using vuzadureza::tavrin::util::LogCapture;

// Sets an environment variable for the lifetime of the guard.
class ScopedVariable
{
public:
    ScopedVariable(const char* aName, const char* aValue) : mName(aName)
    {
        if (const char* previous = std::getenv(aName))
        {
            // Copied into a string because setenv may invalidate the pointer that getenv returned.
            mPrevious = previous;
        }
        ::setenv(aName, aValue, 1);
    }

    ~ScopedVariable()
    {
        // An empty optional means the variable was not set before, which differs from set to an
        // empty text, so it is removed and not blanked.
        if (mPrevious)
        {
            ::setenv(mName, mPrevious->c_str(), 1);
        }
        else
        {
            ::unsetenv(mName);
        }
    }

    // A copy would restore the variable a second time, possibly after another guard has changed
    // it.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Not copied, so the name must outlive the guard; the callers pass literals.
    const char* mName;
    std::optional<std::string> mPrevious;
};

// Chooses SDL's audio driver: "dummy" mixes into nothing.
class ScopedAudioDriver : public ScopedVariable
{
public:
    explicit ScopedAudioDriver(const char* aDriver) : ScopedVariable("SDL_AUDIODRIVER", aDriver) {}
};

// Shifts make the result independent of the machine's byte order: 22050 is 0x5622 and is written
// in four bytes as 22 56 00 00.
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
        // Read as signed 16-bit values these are 8192 and -8192. The level flips every 50 samples,
        // so one period is 100 samples, or 220.5 Hz at this rate.
        appendLittleEndian(data, (i / 50) % 2 == 0 ? 0x2000 : 0xE000, 2);
    }
    std::string file = "RIFF";
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header, then the samples. With 2205 samples of 2 bytes that is 36 +
    // 4410 = 4446.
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

// A machine without audio: SDL knows no such driver, or the driver finds no
// device (ALSA without a configuration, as on a CI machine).
TEST(AudioTest, WithoutAnAudioDeviceTheGameIsSilentNotFailing)
{
    struct Case
    {
        const char* driver;
        const char* alsaConfiguration;
    };
    for (const Case& c : {Case{"no-such-audio-driver", ""}, Case{"alsa", "/dev/null"}})
    {
        SCOPED_TRACE(c.driver);
        // Created anew in each round, so one case's settings and log lines are gone before the
        // next begins.
        ScopedAudioDriver driver(c.driver);
        ScopedVariable alsa("ALSA_CONFIG_PATH", c.alsaConfiguration);
        LogCapture log;
        Audio audio;
        EXPECT_TRUE(audio.silent());
        EXPECT_FALSE(Audio::outputOpen());

        const std::optional<Sound> sound = audio.decode(waveFile(), "turn");
        // Without an output decoding still gives a Sound, one that plays nothing, so callers need
        // no special case for a silent machine.
        ASSERT_TRUE(sound.has_value());
        EXPECT_TRUE(sound->silent());
        EXPECT_EQ(sound->play(), std::nullopt);
        EXPECT_EQ(log.lines().size(), 1u); // one line says the game is silent
    }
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
    // Moving out of the value leaves the optional filled, so it can still be asked; the moved-from
    // Sound reports silence.
    EXPECT_TRUE(sound->silent());
    EXPECT_TRUE(moved.play().has_value());
}

TEST(AudioTest, BytesThatAreNoSoundGiveNone)
{
    ScopedAudioDriver driver("dummy");
    LogCapture log;
    Audio audio;
    ASSERT_FALSE(audio.silent());
    // With an open output, bytes that cannot be decoded give no Sound at all, unlike the silent
    // Sound of a machine without audio.
    EXPECT_EQ(audio.decode("not a sound at all", "broken"), std::nullopt);
    EXPECT_EQ(audio.decode("", "empty"), std::nullopt);
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST(AudioTest, OnlyOneAudioOwnsTheOutput)
{
    ScopedAudioDriver driver("dummy");
    LogCapture log;
    Audio first;
    ASSERT_FALSE(first.silent());
    {
        Audio second;
        EXPECT_TRUE(second.silent());
    }
    // Asked after the second Audio is gone: its destructor must not close an output it does not
    // own.
    EXPECT_TRUE(Audio::outputOpen());
    EXPECT_FALSE(first.silent());
}

TEST(AudioTest, SoundsLoadByNameFromAFolder)
{
    ScopedAudioDriver driver("dummy");
    LogCapture log;
    const TemporaryFolder temporary;
    const Folder folder(temporary.path());
    ASSERT_TRUE(folder.write("won.wav", waveFile()));

    Audio audio;
    const std::optional<Sound> won = audio.load(folder, "won.wav");
    ASSERT_TRUE(won.has_value());
    EXPECT_FALSE(won->silent());
    EXPECT_EQ(audio.load(folder, "lost.wav"), std::nullopt);
    // The single line belongs to the missing file; the successful load logs nothing.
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
    // The Audio closed at the end of the inner block, so play() has to notice that its output is
    // gone.
    EXPECT_EQ(sound->play(), std::nullopt);
}

} // namespace

} // namespace platform
