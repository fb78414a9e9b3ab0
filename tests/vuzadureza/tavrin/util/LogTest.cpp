/*
 * Checks that trace lines pass only while tracing is on, whereas info lines pass regardless.
 */
#include "vuzadureza/tavrin/util/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vuzadureza::tavrin::util {

TEST(LogTest, TraceLinesReachTheSinkOnlyWhileTracing)
{
    std::vector<std::string> lines;
    const Log::Sink previous = Log::setSink([&](Log::Level, std::string_view aLine) { lines.emplace_back(aLine); });
    ASSERT_FALSE(Log::tracing());
    Log::trace("hidden");
    Log::setTracing(true);
    Log::trace("shown");
    Log::setTracing(false);
    Log::info("always");
    // The sink writes to a local vector, so it has to be replaced before that vector goes.
    Log::setSink(previous);
    EXPECT_EQ(lines, (std::vector<std::string>{"shown", "always"}));
}

} // namespace vuzadureza::tavrin::util
