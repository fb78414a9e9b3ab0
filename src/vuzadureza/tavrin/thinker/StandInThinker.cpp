/*
 * Plays a computer seat's turn by drawing while that is allowed and then ending the turn. think()
 * queues a job with its own copy of the context, the scheduler runs work(), and play() steps
 * through one job until the seat is no longer on turn or the step limit is reached.
 */
#include "vuzadureza/tavrin/thinker/StandInThinker.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/server/CurrentServer.h"
#include "vuzadureza/tavrin/server/MeldMove.h"
#include "vuzadureza/tavrin/util/Log.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"

#include <string>

namespace vuzadureza::tavrin::thinker {

using context::TurnControl;

StandInThinker::StandInThinker(context::Context& aLive, server::CurrentServer& aServers,
                               util::zarvogui::Scheduler& aScheduler)
    : mLive(aLive), mServers(aServers), mScheduler(aScheduler), mTask([this](std::int64_t) { return work(); })
{
}

// Defined here because the jobs own contexts, a type the header only declares.
StandInThinker::~StandInThinker() = default;

void StandInThinker::think(int aSeat, const position::Position& aPosition, Bot& /*aBot*/)
{
    auto copy = std::make_unique<context::Context>(mLive);
    copy->setPosition(std::make_unique<position::Position>(*copy, aPosition));
    copy->setTurn(aSeat);
    if (!copy->isRunning() || copy->turnControl().seat() != aSeat)
    {
        return;
    }
    mJobs.push_back({aSeat, std::move(copy)});
    mScheduler.addTask(mTask);
}

void StandInThinker::cancelAll()
{
    mJobs.clear();
    mTask.remove();
}

bool StandInThinker::work()
{
    // Ending a turn starts the next computer's turn through the server, which
    // adds a job for the next pass; the jobs of this pass are taken out first.
    std::vector<Job> jobs = std::move(mJobs);
    mJobs.clear();
    for (Job& job : jobs)
    {
        play(job);
    }
    // Only jobs added during this pass are left here, so true means that no turn waits for another
    // one.
    return mJobs.empty();
}

void StandInThinker::play(Job& aJob)
{
    context::Context& context = *aJob.context;
    for (int step = 0; step < MAX_STEPS; ++step)
    {
        if (!context.isRunning() || context.turnControl().seat() != aJob.seat)
        {
            return;
        }
        TurnControl& control = context.turnControl();
        if (control.endState() != TurnControl::IMMEDIATE && control.mayDraw())
        {
            if (const cards::CardId* card = context.position().stock().top())
            {
                auto draw = std::make_shared<server::MeldMove>();
                draw->fromStock(card).toHand(context, aJob.seat);
                // The copy must take the draw as well as the server, since the next step reads the
                // stock and the right to draw from the copy.
                draw->apply(context);
                mServers.server().move(draw, server::Echo::YES);
                continue;
            }
        }
        // Reached when drawing is not allowed or the stock is empty. If the turn goes on
        // regardless, the loop tries again.
        control.endTurn();
    }
    // The last step may have ended the turn, so the seat is checked once more before the turn
    // counts as stuck.
    if (context.isRunning() && context.turnControl().seat() == aJob.seat)
    {
        ++mStuckTurns;
        util::Log::warning("stand-in player: seat " + std::to_string(aJob.seat) + " cannot end its turn");
    }
}

} // namespace vuzadureza::tavrin::thinker
