#include "vuzadureza/tavrin/rummi/RawDeflate.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

namespace vuzadureza::tavrin::rummi {

namespace {

// Raw streams: negative window bits leave out the header and the trailer.
constexpr int WINDOW_BITS = -15;
constexpr int MEMORY_LEVEL = 8;
constexpr std::size_t CHUNK = 64 * 1024;

// What is left of the input, handed to zlib in pieces, since it counts in unsigned int.
struct Input
{
    const Bytef* next;
    std::size_t left;

    explicit Input(std::string_view aBytes) : next(reinterpret_cast<const Bytef*>(aBytes.data())), left(aBytes.size()) {}

    // Gives the stream the next piece once it has used up the last one.
    void feed(z_stream& aStream)
    {
        if (aStream.avail_in == 0 && left > 0)
        {
            aStream.next_in = const_cast<Bytef*>(next);
            aStream.avail_in = static_cast<uInt>(std::min<std::size_t>(left, std::numeric_limits<uInt>::max()));
            next += aStream.avail_in;
            left -= aStream.avail_in;
        }
    }
};

} // namespace

std::string RawDeflate::compress(std::string_view aBytes)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
    {
        return {};
    }
    std::string out;
    std::array<unsigned char, CHUNK> buffer{};
    Input input(aBytes);
    int result = Z_OK;
    do
    {
        input.feed(stream);
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        result = deflate(&stream, input.left == 0 ? Z_FINISH : Z_NO_FLUSH);
        out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - stream.avail_out);
    } while (result == Z_OK || result == Z_BUF_ERROR);
    deflateEnd(&stream);
    return out;
}

std::optional<std::string> RawDeflate::inflate(std::string_view aStream, std::size_t aLimit)
{
    z_stream stream{};
    if (inflateInit2(&stream, WINDOW_BITS) != Z_OK)
    {
        return std::nullopt;
    }
    std::string out;
    std::array<unsigned char, CHUNK> buffer{};
    Input input(aStream);
    int result = Z_OK;
    bool fits = true;
    while (true)
    {
        input.feed(stream);
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        result = ::inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = buffer.size() - stream.avail_out;
        if (out.size() + produced > aLimit)
        {
            fits = false;
            break;
        }
        out.append(reinterpret_cast<const char*>(buffer.data()), produced);
        if (result != Z_OK)
        {
            break;
        }
        if (produced == 0 && stream.avail_in == 0 && input.left == 0)
        {
            // Every byte was read and the stream has not ended.
            result = Z_BUF_ERROR;
            break;
        }
    }
    const bool trailing = stream.avail_in > 0 || input.left > 0;
    inflateEnd(&stream);
    if (!fits || result != Z_STREAM_END || trailing)
    {
        return std::nullopt;
    }
    return out;
}

} // namespace vuzadureza::tavrin::rummi
