#pragma once

#include "vuzadureza/tavrin/util/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace vuzadureza::tavrin::util {

// Collects the log lines written while it lives, instead of printing them.
class LogCapture
{
public:
    LogCapture()
        : mPrevious(Log::setSink([this](Log::Level, std::string_view aLine) { mLines.emplace_back(aLine); }))
    {
    }
    ~LogCapture() { Log::setSink(mPrevious); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return mLines; }

private:
    std::vector<std::string> mLines;
    Log::Sink mPrevious;
};

} // namespace vuzadureza::tavrin::util
