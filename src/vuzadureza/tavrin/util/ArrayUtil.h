#pragma once

#include "vuzadureza/tavrin/util/Random.h"

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vuzadureza::tavrin::util {

// Small list operations shared by the game: the shuffle of the deal, list
// equality, left filling of numbers to a width, and the wall time in seconds.
class ArrayUtil
{
public:
    ArrayUtil() = delete;

    // Forward Fisher-Yates on the current random source: for i from 0 to n - 2,
    // j = i + floor(r * (n - i)), swap i and j. Fewer than two elements draw nothing.
    template <typename List>
    static void shuffle(List& aArray)
    {
        const std::size_t n = aArray.size();
        if (n < 2)
        {
            return;
        }
        Random& random = Random::current();
        for (std::size_t i = 0; i + 1 < n; ++i)
        {
            auto offset = static_cast<std::size_t>(random.next() * static_cast<double>(n - i));
            if (offset >= n - i)
            {
                offset = n - i - 1;
            }
            using std::swap;
            swap(aArray[i], aArray[i + offset]);
        }
    }

    // Same length and equal elements (plain equality) at every index.
    template <typename A, typename B>
    static bool arraysEqual(const A& aA, const B& aB)
    {
        if (aA.size() != aB.size())
        {
            return false;
        }
        auto b = aB.begin();
        for (const auto& a : aA)
        {
            if (!(a == *b))
            {
                return false;
            }
            ++b;
        }
        return true;
    }

    // The text filled on the left with aChar to aLen characters; a longer text
    // keeps only its last aLen characters: pad(7, 3) is "007", pad(123, 2) is "23".
    static std::string pad(std::string_view aStr, int aLen, std::string_view aChar = "0");
    static std::string pad(std::integral auto aValue, int aLen, std::string_view aChar = "0")
    {
        return pad(std::string_view(std::to_string(aValue)), aLen, aChar);
    }
    // A real is written in its shortest form: 1.5 as "1.5", 2.0 as "2".
    static std::string pad(double aValue, int aLen, std::string_view aChar = "0");

    // The wall-clock time in whole seconds since the Unix epoch, from the game's clock.
    static double now();
};

} // namespace vuzadureza::tavrin::util
