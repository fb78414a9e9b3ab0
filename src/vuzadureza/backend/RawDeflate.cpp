/*
 * Packs and unpacks bytes as raw DEFLATE through zlib. Both directions must use the same negative
 * window size, since the data has no header to tell them apart from wrapped streams. Packing takes
 * one call into a buffer sized beforehand; unpacking goes chunk by chunk, because the final size
 * is unknown and must stay under the caller's limit.
 */
#include "vuzadureza/backend/RawDeflate.h"

#include <zlib.h>

#include <array>

namespace vuzadureza::backend {

namespace {
// A window of 2^15 bytes without the zlib wrapper.
constexpr int RAW_WINDOW_BITS = -15;
} // namespace

std::string deflateRaw(std::string_view aBytes)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, RAW_WINDOW_BITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    {
        return {};
    }
    std::string out;
    // The bound is large enough for the single Z_FINISH call below to complete the stream.
    out.resize(deflateBound(&stream, static_cast<uLong>(aBytes.size())));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(aBytes.data()));
    stream.avail_in = static_cast<uInt>(aBytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    // Empty means failure: even empty input packs to a few bytes.
    return result == Z_STREAM_END ? out : std::string{};
}

std::optional<std::string> inflateRaw(std::string_view aBytes, std::size_t aMaxBytes)
{
    z_stream stream{};
    if (inflateInit2(&stream, RAW_WINDOW_BITS) != Z_OK)
    {
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(aBytes.data()));
    stream.avail_in = static_cast<uInt>(aBytes.size());
    std::string out;
    std::array<char, 64 * 1024> chunk{};
    int result = Z_OK;
    while (result == Z_OK)
    {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END)
        {
            break;
        }
        const std::size_t produced = chunk.size() - stream.avail_out;
        // Tested before appending, so the result never outgrows the limit; exactly aMaxBytes is
        // still accepted.
        if (out.size() + produced > aMaxBytes)
        {
            result = Z_MEM_ERROR;
            break;
        }
        out.append(chunk.data(), produced);
        if (result == Z_OK && produced == 0 && stream.avail_in == 0)
        {
            // The input ended before the stream did.
            result = Z_BUF_ERROR;
        }
    }
    inflateEnd(&stream);
    // Only a stream that reached its end marker counts; partial output is discarded.
    if (result != Z_STREAM_END)
    {
        return std::nullopt;
    }
    return out;
}

} // namespace vuzadureza::backend
