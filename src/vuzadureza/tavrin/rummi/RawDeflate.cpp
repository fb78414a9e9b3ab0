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

// zlib counts in unsigned int; larger inputs are fed in pieces.
uInt pieceSize(std::size_t aLeft)
{
    return static_cast<uInt>(std::min<std::size_t>(aLeft, std::numeric_limits<uInt>::max()));
}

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
    const auto* next = reinterpret_cast<const Bytef*>(aBytes.data());
    std::size_t left = aBytes.size();
    int result = Z_OK;
    do
    {
        if (stream.avail_in == 0 && left > 0)
        {
            stream.next_in = const_cast<Bytef*>(next);
            stream.avail_in = pieceSize(left);
            next += stream.avail_in;
            left -= stream.avail_in;
        }
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        result = deflate(&stream, left == 0 ? Z_FINISH : Z_NO_FLUSH);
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
    const auto* next = reinterpret_cast<const Bytef*>(aStream.data());
    std::size_t left = aStream.size();
    int result = Z_OK;
    bool fits = true;
    while (true)
    {
        if (stream.avail_in == 0 && left > 0)
        {
            stream.next_in = const_cast<Bytef*>(next);
            stream.avail_in = pieceSize(left);
            next += stream.avail_in;
            left -= stream.avail_in;
        }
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
        if (produced == 0 && stream.avail_in == 0 && left == 0)
        {
            // Every byte was read and the stream has not ended.
            result = Z_BUF_ERROR;
            break;
        }
    }
    const bool trailing = stream.avail_in > 0 || left > 0;
    inflateEnd(&stream);
    if (!fits || result != Z_STREAM_END || trailing)
    {
        return std::nullopt;
    }
    return out;
}

} // namespace vuzadureza::tavrin::rummi
