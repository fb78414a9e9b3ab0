/*
 * Writes a small fixed picture with libpng in several pixel layouts, decodes each with
 * PictureCodec and compares the pixels with the source. encode() produces the PNG bytes,
 * expected() works out what a source pixel should look like after a layout has dropped its colour
 * or alpha, and close() allows for rounding. The last two tests damage the encoded bytes and
 * require an error with an empty picture.
 */
#include "platform/picture/PictureCodec.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace platform
{

namespace
{

// Straight 0xAARRGGBB colours of a 5 × 2 picture: opaque primaries, a grey, half
// and nearly transparent pixels, and a fully transparent one.
const std::vector<std::uint32_t> SOURCE = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF808080, 0x80FF8040,
                                           0x40204080, 0xFFFFFFFF, 0x00000000, 0xC0336699, 0x01FFFFFF};
// WIDTH * HEIGHT must equal the number of entries in SOURCE, because libpng reads that many pixels
// from the buffers built from it.
constexpr int WIDTH = 5;
constexpr int HEIGHT = 2;

// The source written by libpng in one of its layouts: 8 bits a channel, a
// palette (one entry per pixel), or 16 bits (which libpng takes premultiplied).
std::vector<std::uint8_t> encode(std::uint32_t aFormat)
{
    const bool palette = (aFormat & PNG_FORMAT_FLAG_COLORMAP) != 0;
    // Without the palette flag the format describes a single colour entry: 4 channels for RGBA, 3
    // for RGB, 2 for grey with alpha, 1 for grey.
    const std::uint32_t entryFormat = aFormat & ~static_cast<std::uint32_t>(PNG_FORMAT_FLAG_COLORMAP);
    const int channels = PNG_IMAGE_SAMPLE_CHANNELS(entryFormat);
    const bool alpha = (aFormat & PNG_FORMAT_FLAG_ALPHA) != 0;
    const bool wide = (aFormat & PNG_FORMAT_FLAG_LINEAR) != 0;
    std::vector<std::uint16_t> wideSamples;
    // Serves as the pixels themselves in the 8-bit layouts and as the colour table in the palette
    // ones.
    std::vector<std::uint8_t> samples;
    for (std::uint32_t argb : SOURCE)
    {
        std::vector<std::uint32_t> parts;
        if (channels >= 3)
        {
            parts = {(argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF};
        }
        else
        {
            parts = {(argb >> 8) & 0xFF}; // the green channel as the grey
        }
        if (alpha)
        {
            parts.push_back(argb >> 24);
        }
        const std::uint32_t a = alpha ? argb >> 24 : 0xFF;
        for (std::size_t i = 0; i < parts.size(); ++i)
        {
            samples.push_back(static_cast<std::uint8_t>(parts[i]));
            // With alpha present the last part is the alpha itself, which is widened but never
            // multiplied.
            const bool colour = !alpha || i + 1 < parts.size();
            // Multiplying by 257 widens 8 bits to 16 (255 becomes 65535), a / 255 applies the
            // alpha, and 127 rounds to nearest. For the green 0x80 of 0x80FF8040: 128 * 128 * 257
            // = 4210688, plus 127, divided by 255, gives 16513. The largest product, 255 * 255 *
            // 257, still fits in 32 bits.
            const std::uint32_t premultiplied = colour ? (parts[i] * a * 257 + 127) / 255 : parts[i] * 257;
            wideSamples.push_back(static_cast<std::uint16_t>(premultiplied));
        }
    }
    std::vector<std::uint8_t> indices;
    for (std::size_t i = 0; i < SOURCE.size(); ++i)
    {
        // Pixel i uses palette entry i, so the indices simply count up.
        indices.push_back(static_cast<std::uint8_t>(i));
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = WIDTH;
    image.height = HEIGHT;
    image.format = aFormat;
    const void* colormap = nullptr;
    if (palette)
    {
        image.colormap_entries = static_cast<png_uint_32>(SOURCE.size());
        colormap = samples.data();
    }
    png_alloc_size_t size = 0;
    const void* pixels = palette ? static_cast<const void*>(indices.data())
                         : wide  ? static_cast<const void*>(wideSamples.data())
                                 : samples.data();
    // The first call only measures, so that the buffer can be allocated for the second. A row
    // stride of 0 lets libpng derive it from the width.
    EXPECT_NE(png_image_write_get_memory_size(image, size, 0, pixels, 0, colormap), 0) << image.message;
    std::vector<std::uint8_t> bytes(size);
    EXPECT_NE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, colormap), 0) << image.message;
    // The write sets size to the number of bytes really used, so any excess is cut off.
    bytes.resize(size);
    return bytes;
}

// What a pixel of the source reads back as, through a layout with or without
// colour and alpha.
std::uint32_t expected(std::uint32_t aArgb, bool aColour, bool aAlpha)
{
    std::uint32_t a = aAlpha ? aArgb >> 24 : 0xFF;
    // A fully transparent pixel keeps no colour once premultiplied. In a layout without alpha this
    // is not reached, and the same pixel reads back as opaque black, 0xFF000000.
    if (a == 0)
    {
        return 0;
    }
    if (aColour)
    {
        return (a << 24) | (aArgb & 0xFFFFFF);
    }
    // Matches encode(), which takes green as the grey: pure red turns black, pure green white.
    const std::uint32_t grey = (aArgb >> 8) & 0xFF;
    return (a << 24) | (grey << 16) | (grey << 8) | grey;
}

// Channels may differ by the rounding of the premultiplied form, more where
// alpha is small.
bool close(std::uint32_t aShown, std::uint32_t aWanted)
{
    const int alpha = static_cast<int>(aWanted >> 24);
    // Undoing the premultiplication magnifies a rounding error by about 255 / alpha. The slack is
    // 0 at alpha 255, 1 at 128, 2 at 64 and 128 at 1. std::max avoids a division by zero for a
    // transparent pixel.
    const int slack = alpha == 255 ? 0 : 1 + 255 / std::max(alpha, 1) / 2;
    for (int shift = 0; shift < 32; shift += 8)
    {
        const int shown = static_cast<int>((aShown >> shift) & 0xFF);
        const int wanted = static_cast<int>((aWanted >> shift) & 0xFF);
        // Shift 24 is the alpha channel, which has to match exactly.
        if (std::abs(shown - wanted) > (shift == 24 ? 0 : slack))
        {
            return false;
        }
    }
    return true;
}

// One row of the test table. The two flags repeat what the format implies and tell expected()
// which parts of a pixel survive.
struct Layout
{
    const char* name;
    std::uint32_t format;
    bool colour;
    bool alpha;

    // Found by GoogleTest through argument-dependent lookup, so failures show the name instead of
    // the raw bytes.
    friend void PrintTo(const Layout& aLayout, std::ostream* aOut) { *aOut << aLayout.name; }
};

class PictureCodecLayoutTest : public ::testing::TestWithParam<Layout>
{
};

TEST_P(PictureCodecLayoutTest, DecodesToTheSourcePixelsPremultiplied)
{
    const Layout& layout = GetParam();
    const PictureCodec::Result result = PictureCodec::decode(encode(layout.format));
    ASSERT_FALSE(result.picture.isEmpty()) << result.error;
    ASSERT_EQ(result.picture.width(), WIDTH);
    ASSERT_EQ(result.picture.height(), HEIGHT);
    for (int y = 0; y < HEIGHT; ++y)
    {
        for (int x = 0; x < WIDTH; ++x)
        {
            // Pixels are stored row by row: x = 2, y = 1 is entry 1 * 5 + 2 = 7, the transparent
            // one.
            const std::uint32_t wanted = expected(SOURCE[y * WIDTH + x], layout.colour, layout.alpha);
            const std::uint32_t shown = result.picture.pixel(x, y);
            EXPECT_TRUE(close(shown, wanted)) << "at " << x << ", " << y << ": " << std::hex << shown << " for "
                                              << wanted;
        }
    }
    // Without translucent pixels the picture is kept without alpha, which cairo copies.
    EXPECT_EQ(result.picture.isOpaque(), !layout.alpha);
}

// The names end up in the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, PictureCodecLayoutTest,
    ::testing::Values(Layout{"rgba", PNG_FORMAT_RGBA, true, true}, Layout{"rgb", PNG_FORMAT_RGB, true, false},
                      Layout{"grey_alpha", PNG_FORMAT_GA, false, true}, Layout{"grey", PNG_FORMAT_GRAY, false, false},
                      Layout{"palette_with_alpha", PNG_FORMAT_RGBA | PNG_FORMAT_FLAG_COLORMAP, true, true},
                      Layout{"palette", PNG_FORMAT_RGB | PNG_FORMAT_FLAG_COLORMAP, true, false},
                      Layout{"sixteen_bits", PNG_FORMAT_LINEAR_RGB_ALPHA, true, true}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST(PictureCodecTest, ACutOffPictureIsAnErrorNotAPicture)
{
    std::vector<std::uint8_t> bytes = encode(PNG_FORMAT_RGBA);
    // A PNG ends with a 12-byte IEND chunk. Dropping 13 bytes removes it and the last checksum
    // byte of the chunk before, so nearly all the data is there and must still be rejected.
    for (std::size_t keep : {bytes.size() / 2, bytes.size() - 13})
    {
        const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(keep));
        const PictureCodec::Result result = PictureCodec::decode(cut);
        EXPECT_TRUE(result.picture.isEmpty()) << keep;
        EXPECT_FALSE(result.error.empty()) << keep;
    }
}

TEST(PictureCodecTest, ADamagedChecksumIsAnError)
{
    // The signature takes bytes 0 to 7, the header chunk's length and type 8 to 15, its data 16 to
    // 28 and its checksum 29 to 32, so the index below is 32.
    std::vector<std::uint8_t> bytes = encode(PNG_FORMAT_RGBA);
    // The last byte of the first chunk's checksum (the header's).
    bytes[8 + 8 + 13 + 3] ^= 0xFF;
    const PictureCodec::Result result = PictureCodec::decode(bytes);
    EXPECT_TRUE(result.picture.isEmpty());
    EXPECT_FALSE(result.error.empty());
}

} // namespace

} // namespace platform
