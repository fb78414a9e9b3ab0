/*
 * Turns PNG and JPEG bytes into pictures and writes pictures as PNG. decode recognises the format
 * by its first bytes, reads the size from the header and checks it against the picture limits
 * before any pixels are decoded. PNG files then try a direct libpng path; JPEG files, and PNG
 * files that path declines, go through SDL_image. Both paths end in premultiplied cairo pixels,
 * stored without alpha where every pixel is opaque.
 */
#include "platform/picture/PictureCodec.h"

#include "platform/picture/Pixels.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>
#include <png.h>

#include <bit>
#include <cstring>
#include <limits>

namespace platform
{

namespace
{

constexpr std::uint8_t PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool isPng(std::span<const std::uint8_t> aBytes)
{
    return aBytes.size() >= 8 && std::memcmp(aBytes.data(), PNG_SIGNATURE, 8) == 0;
}

// The start marker FF D8 plus the FF that opens the next marker.
bool isJpeg(std::span<const std::uint8_t> aBytes)
{
    return aBytes.size() >= 3 && aBytes[0] == 0xFF && aBytes[1] == 0xD8 && aBytes[2] == 0xFF;
}

// Each byte is widened before its shift, as a byte of 0x80 or more shifted by 24 would not fit a
// signed int. 00 00 04 00 gives 1024.
std::uint32_t bigEndian32(const std::uint8_t* aBytes)
{
    return (std::uint32_t{aBytes[0]} << 24) | (std::uint32_t{aBytes[1]} << 16) |
           (std::uint32_t{aBytes[2]} << 8) | aBytes[3];
}

std::uint32_t bigEndian16(const std::uint8_t* aBytes)
{
    return (std::uint32_t{aBytes[0]} << 8) | aBytes[1];
}

// Walks from marker to marker, without decoding, until a frame header gives the size. Nothing
// comes back when the data ends first or a marker is not where the lengths say it should be.
std::optional<PictureCodec::Size> jpegSize(std::span<const std::uint8_t> aBytes)
{
    // Starts behind the two-byte start marker that isJpeg has matched.
    std::size_t at = 2;
    // Four bytes hold a marker and its length, so both can be read below without further checks.
    while (at + 4 <= aBytes.size())
    {
        if (aBytes[at] != 0xFF)
        {
            return std::nullopt;
        }
        const std::uint8_t marker = aBytes[at + 1];
        if (marker == 0xFF)
        {
            ++at; // fill byte
            continue;
        }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01)
        {
            at += 2; // markers without a length
            continue;
        }
        const std::uint32_t length = bigEndian16(&aBytes[at + 2]);
        // The length counts its own two bytes, so a smaller value is damage.
        if (length < 2)
        {
            return std::nullopt;
        }
        // Start-of-frame markers (not DHT C4, JPG C8, DAC CC) carry the size.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame)
        {
            // From the marker on: two bytes of marker, two of length, one of precision, two of
            // height, two of width. That makes nine, with the height before the width.
            if (at + 9 > aBytes.size())
            {
                return std::nullopt;
            }
            return PictureCodec::Size{bigEndian16(&aBytes[at + 7]), bigEndian16(&aBytes[at + 5])};
        }
        if (marker == 0xDA || marker == 0xD9)
        {
            return std::nullopt; // scan data before any frame header
        }
        // The length leaves out the two marker bytes. FF E0 00 10 at position 2 has length 16, so
        // the next marker is at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

// Straight colour to the premultiplied form cairo draws with, in place; answers
// whether every pixel was opaque.
bool premultiplyRows(unsigned char* aData, int aStride, int aWidth, int aHeight)
{
    std::uint32_t allAlpha = 0xFF000000u;
    for (int y = 0; y < aHeight; ++y)
    {
        auto* row = reinterpret_cast<std::uint32_t*>(aData + static_cast<std::ptrdiff_t>(y) * aStride);
        for (int x = 0; x < aWidth; ++x)
        {
            const std::uint32_t pixel = row[x];
            allAlpha &= pixel;
            // An opaque pixel is the same in both forms, so it is left as it is.
            if ((pixel >> 24) != 0xFF)
            {
                row[x] = pixels::premultiply(pixel);
            }
        }
    }
    return (allAlpha >> 24) == 0xFF;
}

// PNG files of up to 8 bits a channel go straight from libpng into the picture's
// pixels, without the intermediate surfaces of the general path below: start-up
// decodes every shipped picture. Deeper files, and anything this path cannot
// read, are left to the general path, which reports the errors.
std::optional<PictureCodec::Result> decodePng(std::span<const std::uint8_t> aBytes, const PictureCodec::Size& aSize)
{
    constexpr std::size_t BIT_DEPTH_AT = 24;
    // The bit depth follows the 8-byte signature, 4 bytes each of chunk length and type, and 4
    // bytes each of width and height: 8 + 8 + 8 = 24. A depth of 16 is left to the general path.
    if (aBytes.size() <= BIT_DEPTH_AT || aBytes[BIT_DEPTH_AT] > 8)
    {
        return std::nullopt;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, aBytes.data(), aBytes.size()) == 0)
    {
        png_image_free(&image);
        return std::nullopt;
    }
    // The limits were checked against aSize, so libpng must agree with it before its numbers are
    // used to make a surface.
    if (image.width != aSize.width || image.height != aSize.height)
    {
        png_image_free(&image);
        return std::nullopt;
    }
    // Read before the format is overwritten below, as this is the file's own format.
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // BGRA bytes are cairo's 32-bit pixels on a little-endian machine.
    image.format = PNG_FORMAT_BGRA;
    const int width = static_cast<int>(image.width);
    const int height = static_cast<int>(image.height);
    // A file without alpha goes straight into pixels stored without it (the alpha
    // bytes libpng fills in are ignored there); one with alpha is premultiplied.
    cairo_surface_t* surface =
        cairo_image_surface_create(alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(surface);
        png_image_free(&image);
        return PictureCodec::Result{{}, "out of memory for the picture"};
    }
    // From here on the picture owns the surface, so the returns below need not destroy it.
    Picture picture = Picture::adopt(surface);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    if (png_image_finish_read(&image, nullptr, data, stride, nullptr) == 0)
    {
        png_image_free(&image);
        return std::nullopt;
    }
    // False for a file without alpha too: its surface is RGB24 already and needs neither
    // premultiplying nor a further conversion.
    const bool opaque = alpha && premultiplyRows(data, stride, width, height);
    cairo_surface_mark_dirty(surface);
    PictureCodec::Result result;
    // An alpha channel that turned out all opaque is dropped as well.
    result.picture = opaque ? picture.opaqueIfPossible() : picture;
    return result;
}

} // namespace

std::optional<PictureCodec::Size> PictureCodec::peekSize(std::span<const std::uint8_t> aBytes)
{
    if (isPng(aBytes))
    {
        // The IHDR chunk comes first: length, "IHDR", width, height.
        if (aBytes.size() < 24 || std::memcmp(&aBytes[12], "IHDR", 4) != 0)
        {
            return std::nullopt;
        }
        return Size{bigEndian32(&aBytes[16]), bigEndian32(&aBytes[20])};
    }
    if (isJpeg(aBytes))
    {
        return jpegSize(aBytes);
    }
    return std::nullopt;
}

PictureCodec::Result PictureCodec::decode(std::span<const std::uint8_t> aBytes)
{
    const bool png = isPng(aBytes);
    if (!png && !isJpeg(aBytes))
    {
        return {{}, "not a PNG or JPEG picture"};
    }
    const std::optional<Size> size = peekSize(aBytes);
    if (!size)
    {
        return {{}, "damaged picture header"};
    }
    // Tested before decoding, so a small file whose header claims 20000 x 20000 pixels is refused
    // without memory being taken for them.
    if (!Picture::sizeAllowed(size->width, size->height))
    {
        return {{},
                "picture of " + std::to_string(size->width) + " x " + std::to_string(size->height) +
                    " pixels is too large"};
    }
    // SDL takes the length as an int, so the cast below needs this limit.
    if (aBytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    {
        return {{}, "picture file is too large"};
    }
    // The direct path writes BGRA bytes, which form 0xAARRGGBB pixels only in little-endian order.
    if constexpr (std::endian::native == std::endian::little)
    {
        if (png)
        {
            if (std::optional<Result> direct = decodePng(aBytes, *size))
            {
                return std::move(*direct);
            }
        }
    }
    // The stream reads from aBytes itself, which must stay valid until the image is loaded.
    SDL_RWops* stream = SDL_RWFromConstMem(aBytes.data(), static_cast<int>(aBytes.size()));
    if (stream == nullptr)
    {
        return {{}, SDL_GetError()};
    }
    SDL_Surface* decoded = png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream);
    SDL_RWclose(stream);
    if (decoded == nullptr)
    {
        return {{}, std::string("cannot decode picture: ") + IMG_GetError()};
    }
    // Brings whatever layout the loader chose to 0xAARRGGBB values, the form premultiply takes.
    // Sources without alpha come out fully opaque.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (argb == nullptr)
    {
        return {{}, std::string("cannot convert picture: ") + SDL_GetError()};
    }
    Result result;
    // Checked again on the decoded surface, because its own size, not the header's, drives the
    // copy below.
    if (!Picture::sizeAllowed(argb->w, argb->h))
    {
        result.error = "decoded picture is too large";
        SDL_FreeSurface(argb);
        return result;
    }
    Picture picture = Picture::create(argb->w, argb->h);
    if (picture.isEmpty())
    {
        SDL_FreeSurface(argb);
        return {{}, "out of memory for the picture"};
    }
    cairo_surface_t* surface = picture.mutableSurface();
    cairo_surface_flush(surface);
    unsigned char* target = cairo_image_surface_get_data(surface);
    const int targetStride = cairo_image_surface_get_stride(surface);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y)
    {
        // Rows are located separately on each side, since SDL's pitch and cairo's stride may
        // differ.
        const auto* from = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch);
        auto* to = reinterpret_cast<std::uint32_t*>(target + static_cast<std::ptrdiff_t>(y) * targetStride);
        for (int x = 0; x < argb->w; ++x)
        {
            to[x] = pixels::premultiply(from[x]);
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    cairo_surface_mark_dirty(surface);
    // A JPEG has no alpha, so it ends up stored without it unless there is no memory for the copy.
    result.picture = picture.opaqueIfPossible();
    return result;
}

// False for an empty picture, which has no surface to write, and for any failure cairo reports;
// nothing is logged here.
bool PictureCodec::writePng(const Picture& aPicture, const std::filesystem::path& aPath)
{
    if (aPicture.isEmpty())
    {
        return false;
    }
    return cairo_surface_write_to_png(aPicture.surface(), aPath.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace platform
