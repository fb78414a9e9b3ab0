/*
 * Routes each message to the one sink shared by the whole program or, while that is empty, to
 * stderr as a single line.
 */
#include "vuzadureza/tavrin/util/Log.h"

#include <cstdio>
#include <utility>

namespace vuzadureza::tavrin::util {

namespace {

Log::Sink& sink()
{
    // Built on first use, so logging during static initialisation finds it constructed.
    static Log::Sink sSink;
    return sSink;
}

const char* levelName(Log::Level aLevel)
{
    switch (aLevel)
    {
    case Log::Level::INFO:
        return "info";
    case Log::Level::WARNING:
        return "warning";
    case Log::Level::ERROR:
        return "error";
    }
    return "?";
}

bool sTracing = false;

} // namespace

bool Log::tracing()
{
    return sTracing;
}

void Log::setTracing(bool aTracing)
{
    sTracing = aTracing;
}

void Log::write(Level aLevel, std::string_view aMessage)
{
    if (sink())
    {
        sink()(aLevel, aMessage);
        return;
    }
    // The precision bounds the print, since a string_view need not end in a null character.
    std::fprintf(stderr, "rummi %s: %.*s\n", levelName(aLevel), static_cast<int>(aMessage.size()),
                 aMessage.data());
}

Log::Sink Log::setSink(Sink aSink)
{
    return std::exchange(sink(), std::move(aSink));
}

} // namespace vuzadureza::tavrin::util
