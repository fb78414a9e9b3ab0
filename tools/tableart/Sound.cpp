/*
 * Synthesises short sounds by adding up decaying notes and stores them as WAV files. The note
 * lists are in seconds and hertz; render converts them to sample positions, mixes in floating
 * point and only then scales and rounds to 16 bits, so overlapping notes cannot overflow. writeWav
 * puts a fixed header in front of the samples and writes every number byte by byte, low byte
 * first.
 */
#include "Sound.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace tableart
{

namespace
{

constexpr double TAU = 2 * std::numbers::pi;
// The loudest sample, well below full scale.
constexpr double PEAK = 0.6;
// Every sound fades in and out over this many seconds, so it starts and ends silent.
constexpr double EDGE = 0.008;

// One note: a tone with a few overtones, a quick attack and an exponential decay.
struct Note
{
    double start;    // seconds
    double length;   // seconds
    double pitch;    // Hz
    // At 5 the level falls to about 37 % in 0.2 s.
    double decay;    // per second
    // Counts only relative to the other notes of the same sound, because render rescales the
    // finished mix.
    double loudness; // 0 to 1
    // Strength of the second harmonic; the third gets half its square, so 0.3 adds 0.3 and 0.045.
    double brightness = 0.3;
};

double midi(int aNote)
{
    // Equal temperament with note 69 at 440 Hz: twelve steps double the pitch, so 81 is 880 Hz.
    return 440.0 * std::pow(2.0, (aNote - 69) / 12.0);
}

Sound render(std::string aName, double aSeconds, const std::vector<Note>& aNotes)
{
    const int count = static_cast<int>(std::lround(aSeconds * SAMPLE_RATE));
    std::vector<double> mix(static_cast<std::size_t>(count), 0.0);
    for (const Note& note : aNotes)
    {
        const int first = static_cast<int>(std::lround(note.start * SAMPLE_RATE));
        // A note running past the end of the sound is cut there, and its release then leads up to
        // the cut.
        const int last = std::min(count, first + static_cast<int>(std::lround(note.length * SAMPLE_RATE)));
        for (int i = first; i < last; ++i)
        {
            const double t = static_cast<double>(i - first) / SAMPLE_RATE;
            // A 4 ms rise here and a 10 ms fall below keep the note from clicking where it begins
            // and ends inside the mix.
            const double attack = std::min(1.0, t / 0.004);
            const double release = std::min(1.0, (last - i) / (0.01 * SAMPLE_RATE));
            const double envelope = attack * release * std::exp(-note.decay * t);
            const double phase = TAU * note.pitch * t;
            const double tone = std::sin(phase) + note.brightness * std::sin(2 * phase) +
                                0.5 * note.brightness * note.brightness * std::sin(3 * phase);
            mix[static_cast<std::size_t>(i)] += note.loudness * envelope * tone;
        }
    }
    // Starts above zero so that a silent mix does not divide by zero.
    double loudest = 1e-9;
    for (const double value : mix)
    {
        loudest = std::max(loudest, std::abs(value));
    }
    Sound sound{std::move(aName), {}};
    sound.samples.reserve(mix.size());
    const int edge = static_cast<int>(EDGE * SAMPLE_RATE);
    for (int i = 0; i < count; ++i)
    {
        // The edge is 352 samples, and the factor is 0 at both the first and the last sample.
        const double fade =
            std::min({1.0, static_cast<double>(i) / edge, static_cast<double>(count - 1 - i) / edge});
        const double value = mix[static_cast<std::size_t>(i)] / loudest * PEAK * fade;
        // Values reach at most 0.6, so the largest sample is 19660, well inside 16 bits.
        sound.samples.push_back(static_cast<std::int16_t>(std::lround(value * 32767)));
    }
    return sound;
}

void put16(std::ofstream& aOut, std::uint16_t aValue)
{
    const char bytes[2] = {static_cast<char>(aValue & 0xFF), static_cast<char>(aValue >> 8)};
    aOut.write(bytes, 2);
}

void put32(std::ofstream& aOut, std::uint32_t aValue)
{
    put16(aOut, static_cast<std::uint16_t>(aValue & 0xFFFF));
    put16(aOut, static_cast<std::uint16_t>(aValue >> 16));
}

} // namespace

// The last note of each sound ends together with it, as 0.36 + 0.94 = 1.3 s; a longer note needs a
// longer total too.
std::vector<Sound> sounds()
{
    return {
        // Two soft bell notes, a fourth apart.
        render("sound-turn", 0.7, {{0.0, 0.7, midi(76), 5.0, 0.8}, {0.12, 0.58, midi(81), 5.0, 0.7}}),
        // A rising major arpeggio with a held top note.
        render("sound-won", 1.3,
               {{0.0, 0.5, midi(72), 4.0, 0.7},
                {0.12, 0.5, midi(76), 4.0, 0.7},
                {0.24, 0.5, midi(79), 4.0, 0.7},
                {0.36, 0.94, midi(84), 2.5, 0.8}}),
        // Two falling notes, darker and slower.
        render("sound-lost", 1.0,
               {{0.0, 0.45, midi(67), 3.0, 0.8, 0.5}, {0.3, 0.7, midi(62), 3.0, 0.8, 0.5}}),
        // A short low knock.
        render("sound-invalid", 0.18, {{0.0, 0.18, midi(45), 22.0, 1.0, 0.8}}),
    };
}

void writeWav(const Sound& aSound, const std::string& aPath)
{
    std::ofstream out(aPath, std::ios::binary);
    if (!out)
    {
        throw std::runtime_error("cannot write " + aPath);
    }
    const std::uint32_t bytes = static_cast<std::uint32_t>(aSound.samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own eight-byte header: 4 for WAVE, 24 for the format chunk and
    // 8 for the data header make 36.
    put32(out, 36 + bytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, SAMPLE_RATE);
    // Bytes per second, then bytes per sample and bits per sample; these must change together with
    // the sample type.
    put32(out, SAMPLE_RATE * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    for (const std::int16_t sample : aSound.samples)
    {
        // The cast keeps the two's complement bits, so -1 is written as FF FF.
        put16(out, static_cast<std::uint16_t>(sample));
    }
    // A stream stays failed after an error, so one check here covers the writes above.
    if (!out)
    {
        throw std::runtime_error("cannot write " + aPath);
    }
}

} // namespace tableart
