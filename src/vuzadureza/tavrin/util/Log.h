#pragma once

#include <functional>
#include <string_view>

namespace vuzadureza::tavrin::util {

// One line per event, to standard error unless a sink is installed (tests capture it).
// Failures of outside input are logged once here and the caller goes on with defaults.
class Log
{
public:
    enum class Level
    {
        INFO,
        WARNING,
        ERROR
    };

    using Sink = std::function<void(Level, std::string_view)>;

    // Diagnostic lines from hot paths (the search): dropped, without touching the sink, unless tracing is on.
    static void trace(std::string_view aMessage)
    {
        if (tracing())
        {
            write(Level::INFO, aMessage);
        }
    }
    static bool tracing();
    static void setTracing(bool aTracing);

    static void info(std::string_view aMessage) { write(Level::INFO, aMessage); }
    static void warning(std::string_view aMessage) { write(Level::WARNING, aMessage); }
    static void error(std::string_view aMessage) { write(Level::ERROR, aMessage); }
    static void write(Level aLevel, std::string_view aMessage);

    // Replaces the sink; an empty function restores standard error. Returns the previous sink.
    static Sink setSink(Sink aSink);
};

} // namespace vuzadureza::tavrin::util
