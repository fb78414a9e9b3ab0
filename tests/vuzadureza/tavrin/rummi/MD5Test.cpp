#include "vuzadureza/tavrin/rummi/MD5.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vuzadureza::tavrin::rummi {
namespace {

struct DigestCase
{
    std::string text;
    std::string digest;
};

// RFC 1321's suite, a text of 9 UTF-8 bytes, and the lengths around the 56-byte
// limit where the length count no longer fits into the last block.
const std::vector<DigestCase> CASES{
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
    {"Fran\xC3\xA7" "ais", "e0545693906575b04aa1650abd60faba"},
    {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
    {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
    {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
};

TEST(MD5Test, DigestsMatchTheKnownValues)
{
    for (const DigestCase& c : CASES)
    {
        EXPECT_EQ(MD5::hash(c.text), c.digest) << c.text.size() << " bytes: " << c.text;
        const std::vector<unsigned char> bytes(c.text.begin(), c.text.end());
        EXPECT_EQ(MD5::hashBytes(bytes), c.digest) << c.text.size() << " bytes";
    }
}

TEST(MD5Test, ANonAsciiTextIsDigestedAsItsNineBytes)
{
    // "Français" in UTF-8: the c with cedilla is the two bytes C3 A7.
    const std::string text = "Fran\xC3\xA7" "ais";
    const std::vector<unsigned char> nineBytes{'F', 'r', 'a', 'n', 0xC3, 0xA7, 'a', 'i', 's'};
    EXPECT_EQ(MD5::hash(text), MD5::hashBytes(nineBytes));
    EXPECT_EQ(MD5::hash(text), "e0545693906575b04aa1650abd60faba");
    // Neither its eight characters of one byte each, nor bytes read as signed.
    EXPECT_NE(MD5::hash(text), MD5::hash("Fran\xE7" "ais"));
    std::string high;
    for (int i = 0; i < 3; ++i)
    {
        for (int byte = 128; byte < 256; ++byte)
        {
            high += static_cast<char>(byte);
        }
    }
    EXPECT_EQ(MD5::hash(high), "5c2909580463b64ba3126eef813849d4");
}

} // namespace
} // namespace vuzadureza::tavrin::rummi
