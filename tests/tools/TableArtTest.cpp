// Checks on the table textures, the panel texture and the sounds that the asset
// build makes: the same files on every run, ten textures that differ and tile
// without a seam, and sounds that the game can play as they are.

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

const fs::path SHIPPED = fs::path(RUMMI_ASSET_DIR) / "media";

// Names carry no extension; the code that uses them adds .png or .wav.
const std::vector<std::string> TEXTURES = {"table01", "table02", "table03", "table04", "table05",
                                           "table06", "table07", "table08", "table09", "table10"};
const std::vector<std::string> SOUNDS = {"sound-turn", "sound-won", "sound-lost", "sound-invalid"};

struct SurfaceDeleter
{
    void operator()(cairo_surface_t* aSurface) const { cairo_surface_destroy(aSurface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// The grey values of a picture, row by row.
struct GreyPicture
{
    // A width of 0 marks a picture that could not be loaded. Otherwise values holds width * height
    // entries, and at(2, 1) in a picture 256 wide reads entry 258. The position is not checked.
    int width = 0;
    int height = 0;
    std::vector<int> values;
    int at(int aX, int aY) const { return values[std::size_t(aY) * width + aX]; }
};

GreyPicture load(const std::string& aName)
{
    const Surface surface(cairo_image_surface_create_from_png((SHIPPED / (aName + ".png")).c_str()));
    GreyPicture picture;
    // A failed load returns the empty picture instead of reporting an error, so the tests assert
    // on the width before they use the values.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
    {
        return picture;
    }
    picture.width = cairo_image_surface_get_width(surface.get());
    picture.height = cairo_image_surface_get_height(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < picture.height; ++y)
    {
        for (int x = 0; x < picture.width; ++x)
        {
            const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
            // Only the green channel, bits 8 to 15, stands for the grey value: 0xFF402010 gives
            // 0x20.
            picture.values.push_back(static_cast<int>((pixel >> 8) & 0xFF));
        }
    }
    return picture;
}

// A file that cannot be opened gives an empty result, the same as an empty file.
std::vector<char> bytes(const fs::path& aPath)
{
    std::ifstream in(aPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The mean step between neighbouring columns x and x + 1 (the last one across the wrap).
std::vector<double> columnSteps(const GreyPicture& aPicture)
{
    std::vector<double> steps;
    for (int x = 0; x < aPicture.width; ++x)
    {
        // The modulo joins the right edge to the left: at width 256, step 255 compares column 255
        // with column 0, the pair that meets when the texture is repeated.
        const int next = (x + 1) % aPicture.width;
        double sum = 0;
        for (int y = 0; y < aPicture.height; ++y)
        {
            sum += std::abs(aPicture.at(next, y) - aPicture.at(x, y));
        }
        steps.push_back(sum / aPicture.height);
    }
    return steps;
}

// Swaps rows and columns, so that columnSteps can measure from top to bottom as well.
GreyPicture transposed(const GreyPicture& aPicture)
{
    GreyPicture result{aPicture.height, aPicture.width, {}};
    for (int y = 0; y < result.height; ++y)
    {
        for (int x = 0; x < result.width; ++x)
        {
            result.values.push_back(aPicture.at(y, x));
        }
    }
    return result;
}

TEST(TableArtTest, EveryRunMakesTheSameFiles)
{
    // The process id keeps runs at the same time apart, and the removal clears what an earlier
    // process with the same id may have left.
    const fs::path again = fs::temp_directory_path() / ("rummi-tableart-" + std::to_string(::getpid()));
    fs::remove_all(again);
    const std::string command =
        std::string(RUMMI_TABLEART) + " " + (again / "assets").string() + " " + (again / "contact").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    // A copy, so that adding the extension leaves the shared list unchanged. With textures and
    // panel, 4 + 10 + 1 = 15 files are compared.
    std::vector<std::string> names = SOUNDS;
    for (std::string& name : names)
    {
        name += ".wav";
    }
    for (const std::string& texture : TEXTURES)
    {
        names.push_back(texture + ".png");
    }
    names.push_back("table-panel.png");
    for (const std::string& name : names)
    {
        const std::vector<char> built = bytes(SHIPPED / name);
        // Without this, a file missing from both folders would compare as equal, since both reads
        // would be empty.
        ASSERT_FALSE(built.empty()) << name;
        EXPECT_EQ(built, bytes(again / "assets" / name)) << name;
    }
    fs::remove_all(again);
}

TEST(TableArtTest, TheTenTexturesDifferFromEachOther)
{
    std::vector<GreyPicture> pictures;
    for (const std::string& name : TEXTURES)
    {
        pictures.push_back(load(name));
        // Equal sizes are needed below, where one index k runs through the values of two pictures.
        ASSERT_EQ(pictures.back().width, 256) << name;
        ASSERT_EQ(pictures.back().height, 256) << name;
    }
    for (std::size_t i = 0; i < pictures.size(); ++i)
    {
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
        {
            double sum = 0;
            for (std::size_t k = 0; k < pictures[i].values.size(); ++k)
            {
                sum += std::abs(pictures[i].values[k] - pictures[j].values[k]);
            }
            // The mean difference per pixel must exceed 10 of 255 grey levels, for each of the 45
            // pairs.
            EXPECT_GT(sum / pictures[i].values.size(), 10) << TEXTURES[i] << " and " << TEXTURES[j];
        }
    }
}

TEST(TableArtTest, TexturesTileWithoutASeam)
{
    std::vector<std::string> names = TEXTURES;
    names.push_back("table-panel");
    for (const std::string& name : names)
    {
        const GreyPicture picture = load(name);
        // Also keeps the lists of steps from being empty, as back() and the maximum need an
        // element.
        ASSERT_GT(picture.width, 0) << name;
        for (const GreyPicture& way : {picture, transposed(picture)})
        {
            const std::vector<double> steps = columnSteps(way);
            const double across = steps.back();
            // Leaves out the last step, the one across the wrap, which may be no greater than the
            // largest step inside. With 1, 3 and 2 inside, a wrap of 2.5 passes and one of 3.5
            // fails.
            const double inside = *std::max_element(steps.begin(), steps.end() - 1);
            EXPECT_LE(across, inside) << name;
        }
        // Some texture at all: neighbouring pixels differ across or down.
        const std::vector<double> across = columnSteps(picture);
        const std::vector<double> down = columnSteps(transposed(picture));
        // A flat picture has only steps of 0 and would pass the seam check, so a mean step above 1
        // is required somewhere.
        EXPECT_GT(std::max(*std::max_element(across.begin(), across.end()),
                           *std::max_element(down.begin(), down.end())),
                  1.0)
            << name;
    }
}

// A 16-bit mono PCM WAV file, read the simple way our generator writes it.
struct Wav
{
    // All zero when readWav did not recognise the header; the test's assertion on the rate catches
    // that.
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;
};

// Reads a number stored with its lowest byte first, so it starts at the last one. The bytes 44 AC
// 00 00 give 0xAC44 = 44100. The unsigned cast keeps bytes from 0x80 up from turning negative. The
// caller ensures that the bytes exist.
std::uint32_t little(const std::vector<char>& aBytes, std::size_t aAt, int aCount)
{
    std::uint32_t value = 0;
    for (int i = aCount - 1; i >= 0; --i)
    {
        value = (value << 8) | static_cast<unsigned char>(aBytes[aAt + i]);
    }
    return value;
}

Wav readWav(const fs::path& aPath)
{
    const std::vector<char> data = bytes(aPath);
    Wav wav;
    // The size is tested first, so the header bytes read here and below are known to exist.
    if (data.size() < 44 || std::string(data.begin(), data.begin() + 4) != "RIFF" ||
        std::string(data.begin() + 8, data.begin() + 16) != "WAVEfmt ")
    {
        return wav;
    }
    // Fixed offsets: they hold for a 16-byte format chunk followed directly by the data chunk,
    // whose samples then begin at byte 44.
    wav.channels = static_cast<int>(little(data, 22, 2));
    wav.rate = static_cast<int>(little(data, 24, 4));
    wav.bits = static_cast<int>(little(data, 34, 2));
    const std::size_t size = little(data, 40, 4);
    // Ends at the declared size or the end of the file, whichever comes first, and skips a lone
    // last byte. The cast restores the sign: 0xFFFF becomes -1.
    for (std::size_t at = 44; at + 1 < data.size() && at < 44 + size; at += 2)
    {
        wav.samples.push_back(static_cast<std::int16_t>(little(data, at, 2)));
    }
    return wav;
}

TEST(TableArtTest, SoundsAreShortQuietAtTheEdgesAndBelowFullScale)
{
    for (const std::string& name : SOUNDS)
    {
        const Wav wav = readWav(SHIPPED / (name + ".wav"));
        ASSERT_EQ(wav.rate, 44100) << name;
        EXPECT_EQ(wav.channels, 1) << name;
        EXPECT_EQ(wav.bits, 16) << name;
        // Samples over rate gives seconds only because there is a single channel; 1.5 seconds are
        // 66150 samples.
        const double seconds = static_cast<double>(wav.samples.size()) / wav.rate;
        EXPECT_GE(seconds, 0.1) << name;
        EXPECT_LE(seconds, 1.5) << name;
        int peak = 0;
        for (const std::int16_t sample : wav.samples)
        {
            // Taken as int, since the magnitude of -32768 does not fit in 16 bits.
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        EXPECT_LT(peak, 32767 * 0.9) << name;
        EXPECT_GT(peak, 32767 * 0.2) << name;
        // Silent at both ends: no click when it starts or stops.
        const std::size_t edge = static_cast<std::size_t>(wav.rate / 2000);
        // At 44100 samples a second the edge is 44100 / 2000 = 22 samples, about half a
        // millisecond. Both ends are walked inwards together and may reach 1638 at most.
        for (std::size_t i = 0; i < edge; ++i)
        {
            EXPECT_LE(std::abs(wav.samples[i]), 32767 * 0.05) << name << " start " << i;
            EXPECT_LE(std::abs(wav.samples[wav.samples.size() - 1 - i]), 32767 * 0.05)
                << name << " end " << i;
        }
        EXPECT_EQ(wav.samples.front(), 0) << name;
        EXPECT_EQ(wav.samples.back(), 0) << name;
    }
}

} // namespace
