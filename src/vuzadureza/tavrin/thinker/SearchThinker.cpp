/*
 * Starts, keeps and ends the thinking jobs for computer turns and hints, and answers the can-play
 * question directly. Each start first purges old jobs, then makes a private context, sets the
 * shared limits and stores the job before running it. Jobs stay in mJobs until a later purge finds
 * them done and outside their slice. The can-play check uses none of this shared state.
 */
#include "vuzadureza/tavrin/thinker/SearchThinker.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/Session.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/rummi/Roster.h"
#include "vuzadureza/tavrin/thinker/Bot.h"
#include "vuzadureza/tavrin/thinker/Thinking.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <algorithm>
#include <exception>
#include <string>

namespace vuzadureza::tavrin::thinker {

SearchThinker::SearchThinker(const Ports& aPorts) : mPorts(aPorts) {}

SearchThinker::~SearchThinker()
{
    // Cancelling in the destructor body happens while the limits and the default strategy that
    // jobs refer to still exist.
    cancelAll();
}

namespace {

// A private context of the live game (its session, rules and running flag) with
// the turn's position, the turn given to the seat; nullptr when no game runs or
// the seat does not get the turn. The live position is not copied: the turn's
// position replaces it, and the seat's turn starts with a referee of its own.
std::unique_ptr<context::Context> turnCopy(context::Context& aLive, int aSeat, const position::Position& aPosition)
{
    if (!aLive.isRunning())
    {
        return nullptr;
    }
    auto copy = std::make_unique<context::Context>();
    copy->setSession(aLive.sharedSession());
    copy->setGameType(aLive.sharedGameType());
    copy->setRunning(true);
    copy->setPosition(aPosition);
    copy->setTurn(aSeat);
    if (!copy->isRunning() || copy->turnControl().seat() != aSeat)
    {
        return nullptr;
    }
    return copy;
}

} // namespace

void SearchThinker::think(int aSeat, const position::Position& aPosition, Bot& aBot)
{
    purge();
    std::unique_ptr<context::Context> copy = turnCopy(mPorts.live, aSeat, aPosition);
    if (copy == nullptr)
    {
        return;
    }
    const position::Position& position = copy->position();
    // The bot adapts to its own and the human's hand size first, so that the limits made next can
    // reflect them.
    aBot.adapt(static_cast<int>(position.hand(aSeat).size()),
               static_cast<int>(position.hand(copy->session().humanSeat()).size()));
    mLimits = aBot.makeLimits();
    // A bot outside the roster plays with the thinker's own default strategy.
    Strategy& strategy = rummi::Roster::isRosterId(aBot.botId())
                             ? mPorts.roster.opponent(aBot.botId()).strategy()
                             : mDefaultStrategy;
    // Stored before it starts, so that a cancelAll during startTurn finds the job.
    mJobs.push_back(std::make_unique<Thinking>(this, mLimits, strategy, std::move(copy)));
    mJobs.back()->startTurn();
}

// The limits are copied into mLimits, but the strategy is passed by reference and has to live as
// long as the job that uses it.
void SearchThinker::think(int aSeat, const position::Position& aPosition, Strategy& aStrategy,
                          const ThinkingLimits& aLimits)
{
    purge();
    std::unique_ptr<context::Context> copy = turnCopy(mPorts.live, aSeat, aPosition);
    if (copy == nullptr)
    {
        return;
    }
    mLimits = aLimits;
    mJobs.push_back(std::make_unique<Thinking>(this, mLimits, aStrategy, std::move(copy)));
    mJobs.back()->startTurn();
}

void SearchThinker::hint()
{
    purge();
    // Copies the live context whole, position and turn included, where think builds one around a
    // given position.
    auto copy = std::make_unique<context::Context>(mPorts.live);
    mLimits = ThinkingLimits::FULL;
    mJobs.push_back(std::make_unique<Thinking>(this, mLimits, mDefaultStrategy, std::move(copy)));
    mJobs.back()->hint();
}

void SearchThinker::cancelAll()
{
    for (const std::unique_ptr<Thinking>& job : mJobs)
    {
        job->cancel();
    }
    // A job that triggers this from inside its own slice is cancelled but stays in mJobs until a
    // later purge.
    purge();
}

bool SearchThinker::canPlay(context::Context& aContext, const cards::CardId* aExtraCard)
{
    static const ThinkingLimits sFull = ThinkingLimits::FULL;
    // The strategy is local and the job gets no thinker, so the check leaves running jobs and
    // their limits untouched.
    Strategy strategy;
    // Copying the context re-judges its table melds, which can fail as the search can.
    try
    {
        auto copy = std::make_unique<context::Context>(aContext);
        // The extra card goes into the copy's hand only; with no seat in turn it is ignored.
        if (aExtraCard != nullptr && copy->turnSeat() >= 0)
        {
            const cards::CardId* extra[] = {aExtraCard};
            copy->position().addCards(copy->turnSeat(), extra);
        }
        Thinking job(nullptr, sFull, strategy, std::move(copy));
        return job.canPlay();
    }
    catch (const std::exception& error)
    {
        util::Log::error(std::string("must-play check failed: ") + error.what());
        // A failed check counts as "cannot play" instead of passing the exception to the caller.
        return false;
    }
}

std::size_t SearchThinker::runningJobs() const
{
    // Done jobs still waiting for a purge are left out, so three kept jobs with one done give 2.
    return static_cast<std::size_t>(
        std::count_if(mJobs.begin(), mJobs.end(), [](const std::unique_ptr<Thinking>& job) { return !job->isDone(); }));
}

void SearchThinker::purge()
{
    // A job inside its slice is still on the call stack, and erasing it would destroy the object
    // whose method is running.
    std::erase_if(mJobs, [](const std::unique_ptr<Thinking>& job) { return job->isDone() && !job->isSlicing(); });
}

} // namespace vuzadureza::tavrin::thinker
