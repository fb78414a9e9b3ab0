/*
 * Computes the MD5 digest of a text as 32 lowercase hex digits. It pads a copy of the text to
 * whole 64-byte blocks, mixes each block into four running 32-bit words, then prints those words.
 * Nothing is kept between calls but the constant tables.
 */
#include "vuzadureza/backend/Md5StandIn.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace vuzadureza::tavrin::rummi {

std::string MD5::hash(std::string_view aText)
{
    static const std::array<std::uint32_t, 64> shifts = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                                         5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                                         4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                                         6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
    std::array<std::uint32_t, 64> k{};
    for (int i = 0; i < 64; ++i)
    {
        // The sine's magnitude stays below 1, so the product fits 32 bits.
        k[i] = static_cast<std::uint32_t>(std::floor(std::fabs(std::sin(i + 1.0)) * 4294967296.0));
    }
    std::vector<unsigned char> m(aText.begin(), aText.end());
    // Taken before padding, because the trailer holds the length of the text alone.
    const std::uint64_t bits = static_cast<std::uint64_t>(m.size()) * 8;
    m.push_back(0x80);
    // Leaves 8 bytes for the length: 3 bytes of text fill one block, while 56 bytes spill into a
    // second.
    while (m.size() % 64 != 56)
    {
        m.push_back(0);
    }
    for (int i = 0; i < 8; ++i)
    {
        m.push_back(static_cast<unsigned char>(bits >> (8 * i)));
    }
    std::uint32_t s[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    for (std::size_t off = 0; off < m.size(); off += 64)
    {
        std::uint32_t w[16];
        for (int i = 0; i < 16; ++i)
        {
            // Little-endian; the top byte is widened first so its shift can't reach an int's sign
            // bit.
            w[i] = m[off + 4 * i] | (m[off + 4 * i + 1] << 8) | (m[off + 4 * i + 2] << 16) |
                   (static_cast<std::uint32_t>(m[off + 4 * i + 3]) << 24);
        }
        std::uint32_t a = s[0], b = s[1], c = s[2], d = s[3];
        for (int i = 0; i < 64; ++i)
        {
            std::uint32_t f = 0;
            int g = 0;
            if (i < 16) { f = (b & c) | (~b & d); g = i; }
            else if (i < 32) { f = (d & b) | (~d & c); g = (5 * i + 1) % 16; }
            else if (i < 48) { f = b ^ c ^ d; g = (3 * i + 5) % 16; }
            else { f = c ^ (b | ~d); g = (7 * i) % 16; }
            const std::uint32_t t = d;
            d = c;
            c = b;
            const std::uint32_t x = a + f + k[i] + w[g];
            // Rotates left; shifts run from 4 to 23, so neither shift count reaches 32.
            b = b + ((x << shifts[i]) | (x >> (32 - shifts[i])));
            a = t;
        }
        s[0] += a; s[1] += b; s[2] += c; s[3] += d;
    }
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (const auto word : s)
    {
        for (int i = 0; i < 4; ++i)
        {
            // Low byte first: 0x67452301 would print as "01234567".
            const unsigned byte = (word >> (8 * i)) & 0xFF;
            out += digits[byte >> 4];
            out += digits[byte & 15];
        }
    }
    return out;
}

} // namespace vuzadureza::tavrin::rummi
