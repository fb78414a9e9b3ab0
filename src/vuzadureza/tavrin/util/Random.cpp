/*
 * Turns a 64-bit seed into four state words and steps them to yield 64 bits at a time. Reals are
 * cut from those bits and integers from the reals, so each draw advances the state once. Callers
 * reach a shared generator through a replaceable pointer.
 */
#include "vuzadureza/tavrin/util/Random.h"

#include <random>

namespace vuzadureza::tavrin::util {

namespace {

// splitmix64 spreads one seed over the generator's state.
std::uint64_t splitMix(std::uint64_t& aX)
{
    std::uint64_t z = (aX += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t aX, int aK)
{
    return (aX << aK) | (aX >> (64 - aK));
}

std::uint64_t systemSeed()
{
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
}

Random* sCurrent = nullptr;

} // namespace

Random::Random(std::uint64_t aSeed)
{
    seed(aSeed);
}

Random::Random() : Random(systemSeed()) {}

void Random::seed(std::uint64_t aSeed)
{
    for (auto& word : mState)
    {
        // aSeed is this method's own copy, advanced by each call, so the four words come from
        // different inputs and cannot all be zero, even for seed 0.
        word = splitMix(aSeed);
    }
}

// xoshiro256**: fast, and the same sequence on every platform for a given seed.
std::uint64_t Random::nextBits()
{
    const std::uint64_t result = rotl(mState[1] * 5, 7) * 9;
    const std::uint64_t t = mState[1] << 17;
    mState[2] ^= mState[0];
    mState[3] ^= mState[1];
    mState[1] ^= mState[2];
    mState[0] ^= mState[3];
    mState[2] ^= t;
    mState[3] = rotl(mState[3], 45);
    return result;
}

double Random::next()
{
    // Keeps the top 53 bits, which a double holds exactly; the largest result is 1 - 2^-53, never
    // 1.
    return static_cast<double>(nextBits() >> 11) * 0x1.0p-53;
}

int Random::nextInt(int aBound)
{
    if (aBound <= 0)
    {
        return 0;
    }
    // Truncation maps 0.99 with bound 6 to 5.
    return static_cast<int>(next() * aBound);
}

Random& Random::current()
{
    static Random sDefault;
    return sCurrent != nullptr ? *sCurrent : sDefault;
}

void Random::setCurrent(Random* aRandom)
{
    sCurrent = aRandom;
}

} // namespace vuzadureza::tavrin::util
