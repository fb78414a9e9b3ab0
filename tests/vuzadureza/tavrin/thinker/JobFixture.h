#pragma once

// The computer opponent's jobs on a scheduler of their own: a thinker whose ports
// are fakes (flights, hint screen), seat 0's turn under the fixture's rules, and
// frames driven one by one.

#include "ThinkerFixture.h"
#include "vuzadureza/tavrin/rummi/Roster.h"
#include "vuzadureza/tavrin/server/CurrentServer.h"
#include "vuzadureza/tavrin/thinker/FlightWatch.h"
#include "vuzadureza/tavrin/thinker/HintScreen.h"
#include "vuzadureza/tavrin/thinker/SearchThinker.h"
#include "vuzadureza/tavrin/thinker/Thinking.h"
#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/Log.h"
#include "vuzadureza/tavrin/util/Random.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerSource.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::thinker::testing {

using util::zarvogui::Scheduler;
using util::zarvogui::SchedulerQueue;

// A clock that moves a step (one millisecond unless given) every time it is read,
// so a slice meets its deadline, and a search its time, after a known amount of work.
class TickingClock final : public util::Clock
{
public:
    explicit TickingClock(std::int64_t aStep = 1) : mStep(aStep) {}

    std::int64_t millis() const override { return mMillis += mStep; }
    std::int64_t wallMillis() const override { return mMillis; }

private:
    std::int64_t mStep;
    mutable std::int64_t mMillis = 0;
};

class Flights final : public FlightWatch
{
public:
    bool flying = false;
    bool cardsFlying() const override { return flying; }
};

class Hints final : public HintScreen
{
public:
    std::vector<std::vector<const cards::CardId*>> shown;
    int stops = 0;
    bool blocked = false;
    bool thinking = false;

    void startHint(cards::CardSpan aCards) override { shown.emplace_back(aCards.begin(), aCards.end()); }
    void stopHint() override { ++stops; }
    void setInputBlocked(bool aBlocked) override { blocked = aBlocked; }
    void setThinking(bool aThinking) override { thinking = aThinking; }
};

// The error lines logged while it lives.
class ErrorLog
{
public:
    ErrorLog()
        : mPrevious(util::Log::setSink([this](util::Log::Level aLevel, std::string_view aText) {
              if (aLevel == util::Log::Level::ERROR)
              {
                  errors.emplace_back(aText);
              }
          }))
    {
    }
    ~ErrorLog() { util::Log::setSink(mPrevious); }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    std::vector<std::string> errors;

private:
    util::Log::Sink mPrevious;
};

class JobFixture : public ThinkerFixture, public util::zarvogui::SchedulerSource
{
protected:
    JobFixture() { thinker.setTimeLimits(SearchThinker::TimeLimits::OFF); }

    Scheduler& currentScheduler() override { return scheduler; }

    // Frames of the scheduler; with the fixture's clock standing still, a slice
    // works until its job is done or waits.
    void frames(int aCount)
    {
        for (int i = 0; i < aCount; ++i)
        {
            scheduler.onEnterFrame();
            scheduler.onExitFrame();
        }
    }

    // Seat 0's turn with strategy 2 at full strength.
    void think()
    {
        thinker.think(0, context.position(), *strategy, ThinkingLimits::FULL);
    }

    const Thinking& job() const
    {
        if (thinker.jobs().empty())
        {
            throw std::logic_error("no job was started");
        }
        return *thinker.jobs().back();
    }

    util::ManualClock clock;
    util::ScopedClock scopedClock{clock};
    context::testing::RecordingEngine engine;
    util::ScopedPort<context::TurnEngine> scopedEngine{&engine};
    util::Random random{21};
    util::ScopedRandom scopedRandom{random};
    Scheduler scheduler;
    server::CurrentServer servers;
    rummi::Roster roster;
    Flights flights;
    Hints hints;
    SearchThinker thinker{SearchThinker::Ports{context, servers, roster, *this, flights, hints}};
    std::unique_ptr<Strategy> strategy = Strategy::create(2);
    // A strategy that draws random numbers in its judgement.
    std::unique_ptr<Strategy> fuzzy = Strategy::create(4);
};

} // namespace vuzadureza::tavrin::thinker::testing
