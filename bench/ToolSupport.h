#pragma once

// Small pieces the headless tools share.

#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerSource.h"

#include <sstream>
#include <string>
#include <vector>

namespace tools {

// The parts of aText between separators, empty ones included (also after a trailing separator).
inline std::vector<std::string> split(const std::string& aText, char aSeparator)
{
    std::vector<std::string> parts;
    std::stringstream stream(aText);
    std::string part;
    while (std::getline(stream, part, aSeparator))
    {
        parts.push_back(part);
    }
    if (!aText.empty() && aText.back() == aSeparator)
    {
        parts.emplace_back();
    }
    return parts;
}

// The game view's scheduler as the thinking jobs reach it: one scheduler the tool drives itself.
class FixedScheduler final : public vuzadureza::tavrin::util::zarvogui::SchedulerSource
{
public:
    vuzadureza::tavrin::util::zarvogui::Scheduler scheduler;
    vuzadureza::tavrin::util::zarvogui::Scheduler& currentScheduler() override { return scheduler; }
};

} // namespace tools
