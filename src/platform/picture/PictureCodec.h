#pragma once

#include "platform/picture/Picture.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace platform
{

// Decodes PNG and JPEG files into pictures and writes pictures as PNG files.
class PictureCodec
{
  public:
    struct Result
    {
        Picture picture; // empty on failure
        std::string error;
    };

    // The picture's size read from its header, without decoding; nothing for anything that
    // is not a well-formed PNG or JPEG header.
    struct Size
    {
        std::int64_t width;
        std::int64_t height;
    };
    static std::optional<Size> peekSize(std::span<const std::uint8_t> aBytes);

    // Decodes a PNG or JPEG. Pictures beyond the size caps of Picture are refused before they
    // are decoded.
    static Result decode(std::span<const std::uint8_t> aBytes);

    static bool writePng(const Picture& aPicture, const std::filesystem::path& aPath);
};

} // namespace platform
