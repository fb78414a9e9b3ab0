/*
 * Replaces the log's sink with one that stores each line, and puts the former sink back at the
 * end, so nested guards must end in reverse order.
 */
#pragma once

#include "vuzadureza/tavrin/util/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Collects the log lines written during the lifetime of the guard.
class CapturedLog
{
public:
    CapturedLog()
        : mPrevious(vuzadureza::tavrin::util::Log::setSink(
              [this](vuzadureza::tavrin::util::Log::Level, std::string_view aLine) { mLines.emplace_back(aLine); }))
    {
    }
    ~CapturedLog() { vuzadureza::tavrin::util::Log::setSink(mPrevious); }
    // The installed sink holds this object's address, so the guard must not be copied.
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    const std::vector<std::string>& lines() const { return mLines; }

private:
    // Declared before mPrevious, so the vector exists before the sink that fills it.
    std::vector<std::string> mLines;
    vuzadureza::tavrin::util::Log::Sink mPrevious;
};

} // namespace platform
