// Decodes arbitrary bytes as a picture file: downloaded table pictures and shipped card sheets
// go through this parser.
#include "platform/picture/PictureCodec.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    const platform::PictureCodec::Result result = platform::PictureCodec::decode(std::span(aData, aSize));
    if (!result.picture.isEmpty())
    {
        (void)result.picture.pixel(result.picture.width() - 1, result.picture.height() - 1);
    }
    return 0;
}
