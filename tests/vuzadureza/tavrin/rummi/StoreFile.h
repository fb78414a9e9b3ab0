#pragma once

// Reads and makes store files the way the tests see them, with zlib itself rather
// than the game's own helpers, so that the format is checked from outside.

#include <zlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace vuzadureza::tavrin::rummi::testing {

inline std::string readBytes(const std::filesystem::path& aPath)
{
    std::ifstream in(aPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& aPath, const std::string& aBytes)
{
    std::ofstream out(aPath, std::ios::binary | std::ios::trunc);
    out << aBytes;
}

// The raw DEFLATE stream's bytes, or none when it does not inflate.
inline std::optional<std::string> inflateRaw(const std::string& aStream)
{
    z_stream stream{};
    if (inflateInit2(&stream, -15) != Z_OK)
    {
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(aStream.data()));
    stream.avail_in = static_cast<uInt>(aStream.size());
    std::string out;
    char buffer[4096];
    int result = Z_OK;
    while (result == Z_OK)
    {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - stream.avail_out);
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END ? std::optional<std::string>(out) : std::nullopt;
}

inline std::string deflateRaw(const std::string& aBytes)
{
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(aBytes.data()));
    stream.avail_in = static_cast<uInt>(aBytes.size());
    std::string out(deflateBound(&stream, stream.avail_in), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(out.size() - stream.avail_out);
    deflateEnd(&stream);
    return out;
}

// A signed file's two parts: the stored digest and the entity text.
struct SignedContent
{
    std::string digest;
    std::string text;
};

inline std::optional<SignedContent> readSigned(const std::filesystem::path& aPath)
{
    const std::string bytes = readBytes(aPath);
    if (bytes.empty() || bytes.front() != '=')
    {
        ADD_FAILURE() << aPath << " is not in the signed form";
        return std::nullopt;
    }
    const std::optional<std::string> content = inflateRaw(bytes.substr(1));
    if (!content || content->size() < 32)
    {
        ADD_FAILURE() << aPath << " does not inflate to a digest and a text";
        return std::nullopt;
    }
    return SignedContent{content->substr(0, 32), content->substr(32)};
}

} // namespace vuzadureza::tavrin::rummi::testing
