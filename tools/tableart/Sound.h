#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The game's four sounds, made from sine tones under envelopes, and the WAV file
// they are written to: 44.1 kHz, 16-bit, mono.
namespace tableart
{

constexpr int SAMPLE_RATE = 44100;

struct Sound
{
    // The asset name, which is also the file name without its extension.
    std::string name;
    std::vector<std::int16_t> samples;
};

// Turn, won, lost and refused, in that order.
std::vector<Sound> sounds();

// A RIFF WAVE file of 16-bit mono samples.
void writeWav(const Sound& aSound, const std::string& aPath);

} // namespace tableart
