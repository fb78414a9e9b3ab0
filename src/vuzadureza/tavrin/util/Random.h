#pragma once

#include <cstdint>

namespace vuzadureza::tavrin::util {

// The game's one source of uniform reals in [0, 1): the deal, random choices, the
// first player of the next game and the computer opponent's noise all draw from it.
// The running game seeds it from the system; tests and tools seed it to repeat a run.
class Random
{
public:
    explicit Random(std::uint64_t aSeed);
    // Seeded from the system's entropy.
    Random();

    // A uniform real in [0, 1).
    double next();
    // A uniform integer in [0, aBound); 0 when aBound <= 0.
    int nextInt(int aBound);

    void seed(std::uint64_t aSeed);

    // The source the running game uses.
    static Random& current();
    // Replaces the current source (nullptr restores the default). The caller keeps ownership.
    static void setCurrent(Random* aRandom);

private:
    std::uint64_t nextBits();

    std::uint64_t mState[4];
};

// Installs a random source for the lifetime of the guard (tests, tools).
class ScopedRandom
{
public:
    explicit ScopedRandom(Random& aRandom) : mPrevious(&Random::current()) { Random::setCurrent(&aRandom); }
    ~ScopedRandom() { Random::setCurrent(mPrevious); }
    ScopedRandom(const ScopedRandom&) = delete;
    ScopedRandom& operator=(const ScopedRandom&) = delete;

private:
    Random* mPrevious;
};

} // namespace vuzadureza::tavrin::util
