#include "vuzadureza/tavrin/rummi/MD5.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace vuzadureza::tavrin::rummi {

namespace {

constexpr std::array<std::uint32_t, 64> SINES{
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

constexpr std::array<int, 64> SHIFTS{7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                     5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                     4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                     6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

constexpr std::string_view DIGITS = "0123456789abcdef";

struct State
{
    std::array<std::uint32_t, 4> words{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};

    void block(const unsigned char* aBlock)
    {
        std::array<std::uint32_t, 16> m{};
        for (std::size_t i = 0; i < 16; ++i)
        {
            m[i] = static_cast<std::uint32_t>(aBlock[i * 4]) | static_cast<std::uint32_t>(aBlock[i * 4 + 1]) << 8 |
                   static_cast<std::uint32_t>(aBlock[i * 4 + 2]) << 16 |
                   static_cast<std::uint32_t>(aBlock[i * 4 + 3]) << 24;
        }
        std::uint32_t a = words[0];
        std::uint32_t b = words[1];
        std::uint32_t c = words[2];
        std::uint32_t d = words[3];
        for (std::size_t i = 0; i < 64; ++i)
        {
            std::uint32_t f = 0;
            std::size_t g = 0;
            switch (i / 16)
            {
            case 0:
                f = (b & c) | (~b & d);
                g = i;
                break;
            case 1:
                f = (d & b) | (~d & c);
                g = (5 * i + 1) % 16;
                break;
            case 2:
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
                break;
            default:
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
                break;
            }
            const std::uint32_t rotated = std::rotl(a + f + SINES[i] + m[g], SHIFTS[i]);
            a = d;
            d = c;
            c = b;
            b += rotated;
        }
        words[0] += a;
        words[1] += b;
        words[2] += c;
        words[3] += d;
    }

    std::string hex() const
    {
        std::string text;
        text.reserve(32);
        for (const std::uint32_t word : words)
        {
            for (int byte = 0; byte < 4; ++byte)
            {
                const unsigned value = (word >> (8 * byte)) & 0xFF;
                text += DIGITS[value >> 4];
                text += DIGITS[value & 0xF];
            }
        }
        return text;
    }
};

} // namespace

std::string MD5::hash(std::string_view aText)
{
    return hashBytes({reinterpret_cast<const unsigned char*>(aText.data()), aText.size()});
}

std::string MD5::hashBytes(std::span<const unsigned char> aBytes)
{
    State state;
    std::size_t whole = aBytes.size() - aBytes.size() % 64;
    for (std::size_t at = 0; at < whole; at += 64)
    {
        state.block(aBytes.data() + at);
    }
    // The last bytes, the 1 bit, zeros and the length in bits: one or two blocks.
    std::array<unsigned char, 128> tail{};
    const std::size_t rest = aBytes.size() - whole;
    if (rest > 0)
    {
        std::memcpy(tail.data(), aBytes.data() + whole, rest);
    }
    tail[rest] = 0x80;
    const std::size_t tailSize = rest < 56 ? 64 : 128;
    const std::uint64_t bits = static_cast<std::uint64_t>(aBytes.size()) * 8;
    for (std::size_t byte = 0; byte < 8; ++byte)
    {
        tail[tailSize - 8 + byte] = static_cast<unsigned char>(bits >> (8 * byte));
    }
    for (std::size_t at = 0; at < tailSize; at += 64)
    {
        state.block(tail.data() + at);
    }
    return state.hex();
}

} // namespace vuzadureza::tavrin::rummi
