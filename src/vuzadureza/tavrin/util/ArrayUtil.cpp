/*
 * Pads text by writing the full width of filler in front of it and cutting from the left, and
 * reads the wall time in seconds.
 */
#include "vuzadureza/tavrin/util/ArrayUtil.h"

#include "vuzadureza/tavrin/util/Clock.h"

#include <charconv>

namespace vuzadureza::tavrin::util {

std::string ArrayUtil::pad(std::string_view aStr, int aLen, std::string_view aChar)
{
    if (aLen <= 0)
    {
        return {};
    }
    const auto length = static_cast<std::size_t>(aLen);
    std::string filled;
    filled.reserve(length * aChar.size() + aStr.size());
    for (std::size_t i = 0; i < length; ++i)
    {
        filled += aChar;
    }
    filled += aStr;
    // pad("7", 3) builds "0007" and keeps the last three, "007". Widths count bytes, not letters.
    return filled.size() <= length ? filled : filled.substr(filled.size() - length);
}

std::string ArrayUtil::pad(double aValue, int aLen, std::string_view aChar)
{
    char buffer[64];
    // The shortest form of a double fits easily into 64 characters.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, aValue);
    return pad(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), aLen, aChar);
}

double ArrayUtil::now()
{
    // The integer division drops the milliseconds: 1999 gives 1.
    return static_cast<double>(Clock::current().wallMillis() / 1000);
}

} // namespace vuzadureza::tavrin::util
