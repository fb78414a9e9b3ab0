#pragma once

namespace vuzadureza::tavrin::thinker {

class Strategy;
class ThinkingLimits;

// What a search path needs of the job it works for: the strategy that judges its
// plans and the thinker's current limits (read live: node budget, meld breaking).
class SearchJob
{
public:
    virtual ~SearchJob() = default;

    virtual Strategy& strategy() = 0;
    virtual const ThinkingLimits& limits() const = 0;
};

} // namespace vuzadureza::tavrin::thinker
