/*
 * Compresses sample inputs and inflates them again, both with the class itself and with a separate
 * raw inflater, then feeds it damaged streams that must give no result.
 */
#include "vuzadureza/tavrin/rummi/RawDeflate.h"

#include "StoreFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vuzadureza::tavrin::rummi {
namespace {

TEST(RawDeflateTest, AStreamInflatesBackToItsBytesAndReadsWithZlib)
{
    // The last input passes its length because it begins with a zero byte, where a plain literal
    // would end.
    const std::vector<std::string> inputs{"", "a", std::string(100'000, 'x'), std::string("\0\1\2\xFF", 4)};
    for (const std::string& input : inputs)
    {
        const std::string stream = RawDeflate::compress(input);
        EXPECT_EQ(RawDeflate::inflate(stream, input.size()), input) << input.size() << " bytes";
        EXPECT_EQ(testing::inflateRaw(stream), input) << "a raw stream without header";
    }
}

TEST(RawDeflateTest, BrokenUnfinishedTrailedOrTooLargeStreamsGiveNone)
{
    const std::string input(5'000, 'y');
    const std::string stream = RawDeflate::compress(input);
    EXPECT_FALSE(RawDeflate::inflate(stream, input.size() - 1)) << "one byte above the limit";
    EXPECT_FALSE(RawDeflate::inflate(stream.substr(0, stream.size() - 2), input.size())) << "cut short";
    EXPECT_FALSE(RawDeflate::inflate(stream + "more", input.size())) << "bytes after the end";
    // The low bits of 0xFF announce a final block of type 3, which deflate reserves, so decoding
    // fails at the first byte.
    EXPECT_FALSE(RawDeflate::inflate("\xFF\xFF\xFF\xFF", input.size())) << "no stream";
    EXPECT_FALSE(RawDeflate::inflate("", input.size())) << "nothing";
}

} // namespace
} // namespace vuzadureza::tavrin::rummi
