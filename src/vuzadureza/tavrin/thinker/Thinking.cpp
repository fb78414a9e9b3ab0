/*
 * Drives a turn, a hint or a can-play check by letting each handler do one step and store the next
 * phase in mPhase. A turn goes from START through TRADE and SEARCH into the loop SELECT, EXPAND,
 * MERGE, which grows plans in mOpen and keeps fallback plans in mFallbacks. PLAY_BEST takes the
 * head of mOpen, plays it and returns to START, so the new position is searched afresh. With
 * nothing to play, FINISH either draws and returns to START or leads on to END_TURN. startSearch()
 * must run before the loop, since it resets the lists, counters and search time that the three
 * search phases share.
 */
#include "vuzadureza/tavrin/thinker/Thinking.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/Session.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/server/CurrentServer.h"
#include "vuzadureza/tavrin/server/MeldMove.h"
#include "vuzadureza/tavrin/server/PauseMove.h"
#include "vuzadureza/tavrin/thinker/FlightWatch.h"
#include "vuzadureza/tavrin/thinker/HintScreen.h"
#include "vuzadureza/tavrin/thinker/PathExpansion.h"
#include "vuzadureza/tavrin/thinker/SearchPath.h"
#include "vuzadureza/tavrin/thinker/SearchThinker.h"
#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/Log.h"
#include "vuzadureza/tavrin/util/Random.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerSource.h"

#include <algorithm>
#include <exception>
#include <string>

namespace vuzadureza::tavrin::thinker {

using context::TurnControl;

namespace {

bool byPathOrder(const std::shared_ptr<SearchPath>& aA, const std::shared_ptr<SearchPath>& aB)
{
    return SearchPath::compare(*aA, *aB) < 0;
}

bool byRatingThenOrder(const std::shared_ptr<SearchPath>& aA, const std::shared_ptr<SearchPath>& aB)
{
    return Thinking::fallbackFirst(*aA, *aB);
}

} // namespace

// Only a rating tie reaches the path order. Both comparisons put the plan with the negative result
// first.
bool Thinking::fallbackFirst(const SearchPath& aA, const SearchPath& aB)
{
    const int rating = SearchPath::byRating(aA, aB);
    return rating != 0 ? rating < 0 : SearchPath::compare(aA, aB) < 0;
}

// aLimits and aStrategy are kept as pointers, so both must outlive the job, while the context is
// owned. mSeat is read from mContext, which works because mContext is declared, and so
// initialised, before it.
Thinking::Thinking(SearchThinker* aThinker, const ThinkingLimits& aLimits, Strategy& aStrategy,
                   std::unique_ptr<context::Context> aContext)
    : mThinker(aThinker), mLimits(&aLimits), mStrategy(&aStrategy), mContext(std::move(aContext)),
      mSeat(mContext->turnSeat()), mParam(SearchParam::normal(aLimits)),
      mTask([this](std::int64_t aDeadline) { return slice(aDeadline); }),
      mJoin([this] {
          // A job that ended before its first frame must not enter the scheduler, and a can-play
          // job has no thinker to ask for one.
          if (mThinker != nullptr && mPhase != DONE)
          {
              mThinker->ports().scheduler.currentScheduler().addTask(mTask);
          }
      })
{
}

Thinking::~Thinking() = default;

// The turn time is set once here and shared by every search of the turn, whereas startSearch()
// renews the search time each time.
void Thinking::startTurn()
{
    mTurnLeft = mLimits->turnSeconds();
    start(START);
}

// A hint enters at SEARCH and so skips the trade. Input stays blocked until endHint() runs, so
// each way a hint finishes or fails has to pass through it.
void Thinking::hint()
{
    HintScreen& hints = mThinker->ports().hints;
    hints.stopHint();
    hints.setInputBlocked(true);
    hints.setThinking(true);
    mTurnLeft = ThinkingLimits::TURN_SECONDS;
    mHint = true;
    start(SEARCH);
}

void Thinking::start(Phase aPhase)
{
    mPhase = aPhase;
    // The first slice never runs inside the caller: the next frame fires mJoin, which then adds
    // mTask.
    mThinker->ports().scheduler.currentScheduler().nextFrame(mJoin);
}

// The job may be waiting in mJoin or already be running as mTask, so both are removed. DONE also
// stops a slice loop that is still under way.
void Thinking::cancel()
{
    mJoin.remove();
    mTask.remove();
    mPhase = DONE;
}

bool Thinking::timeLimitsOn() const
{
    return mThinker == nullptr || mThinker->timeLimits() == SearchThinker::TimeLimits::ON;
}

bool Thinking::slice(std::int64_t aDeadline)
{
    // At least one phase runs per slice, even with the deadline already past, because the clock is
    // read only after runPhase(). A single phase can therefore overrun the deadline by its own
    // length.
    mSlicing = true;
    ++mCounts.slices;
    const util::Clock& clock = util::Clock::current();
    while (mPhase != DONE)
    {
        // Only the three search phases wait for flying cards; trading, playing and ending the turn
        // go on.
        const bool searching = mPhase == SELECT || mPhase == EXPAND || mPhase == MERGE;
        if (searching && mThinker->ports().flights.cardsFlying())
        {
            // No search work while cards fly: nothing to do until the next frame.
            break;
        }
        runPhase();
        if (clock.millis() >= aDeadline)
        {
            break;
        }
    }
    mSlicing = false;
    return mPhase == DONE;
}

void Thinking::runPhase()
{
    try
    {
        switch (mPhase)
        {
        case START:
            mPhase = TRADE;
            break;
        case TRADE:
            trade();
            break;
        case SEARCH:
            if (mContext->turnControl().mayAct())
            {
                startSearch(SearchParam::normal(*mLimits));
            }
            else
            {
                mPhase = FINISH;
            }
            break;
        case SELECT:
            runSearchPhase(&Thinking::select);
            break;
        case EXPAND:
            runSearchPhase(&Thinking::expand);
            break;
        case MERGE:
            runSearchPhase(&Thinking::merge);
            break;
        case PLAY_BEST:
            playBest();
            break;
        case FINISH:
            finish();
            break;
        case END_TURN:
            endTurn();
            break;
        default:
            mPhase = DONE;
            break;
        }
    }
    catch (const std::exception& error)
    {
        // An exception from any phase ends up here, so the job reaches DONE instead of repeating
        // the failing phase in the next slice.
        giveUp(error.what());
    }
}

// Charges the time of one search step to both budgets. Time spent between slices or waiting for
// cards is never measured, as the clock is read just around the handler.
void Thinking::runSearchPhase(void (Thinking::*aHandler)())
{
    const util::Clock& clock = util::Clock::current();
    const std::int64_t before = clock.millis();
    (this->*aHandler)();
    if (timeLimitsOn())
    {
        const double spent = static_cast<double>(clock.millis() - before) / 1000.0;
        mSearchLeft -= spent;
        mTurnLeft -= spent;
    }
}

// Resets what belongs to one search. mPlansThisTurn and mIdleFallbacks are left alone, because
// they limit the whole turn across its searches.
void Thinking::startSearch(SearchParam aParam)
{
    mParam = aParam;
    mOpen.clear();
    mOpen.push_back(std::make_shared<SearchPath>(*this, *mContext));
    mFallbacks.clear();
    mSeen.clear();
    mExpansions = 0;
    mFinishedFound = false;
    mSearchLeft = mParam.limits().searchSeconds();
    TurnControl& referee = mContext->turnControl();
    if (!mContext->gameType().must())
    {
        // When the turn can go on with a draw, the fixed short time replaces the one from the
        // level: at level 4, 3 × √4 = 6 seconds become 4.
        const int endState = referee.endState();
        if (endState != TurnControl::DRAW_LAST && endState != TurnControl::IMMEDIATE && referee.mayDraw())
        {
            mSearchLeft = SHORT_SEARCH_SECONDS;
        }
    }
    else
    {
        mParam.setMustPlay(true);
    }
    mPhase = SELECT;
}

void Thinking::trade()
{
    // Set first, so that each early return below still goes on to the search.
    mPhase = SEARCH;
    if (!mContext->gameType().trade() || mContext->turnControl().hasLaid())
    {
        return;
    }
    using position::Hand;
    position::Position& position = mContext->position();
    context::Session& session = mContext->session();
    // No trade takes place while the human hand holds a duplicate other than jokers. Past this
    // point the human seat can't become a partner either, since partners need a duplicate and the
    // swaps touch only the other hands.
    if (position.hand(session.humanSeat()).hasDuplicates(Hand::Jokers::EXCLUDED))
    {
        return;
    }
    Hand& own = position.hand(mSeat);
    // Two decks: each swap leaves both hands one duplicate fewer.
    for (int swaps = 0; swaps < 32 && own.hasDuplicates(Hand::Jokers::EXCLUDED); ++swaps)
    {
        std::vector<int> partners;
        for (const int seat : session.seats())
        {
            if (seat != mSeat && position.hand(seat).hasDuplicates(Hand::Jokers::EXCLUDED))
            {
                partners.push_back(seat);
            }
        }
        if (partners.empty())
        {
            return;
        }
        // A single partner uses up no random number. With more, the choice is between the first
        // two in seat order.
        const int partner =
            partners.size() == 1 || util::Random::current().next() < 0.5 ? partners.front() : partners[1];
        Hand& other = position.hand(partner);
        const cards::CardId* ours = *own.duplicates(Hand::Jokers::EXCLUDED).random();
        const cards::CardId* theirs = *other.duplicates(Hand::Jokers::EXCLUDED).random();
        own.swapCards(ours, other, theirs);
        // The server gets a copy of the position after every swap, not once at the end.
        mThinker->ports().servers.server().setPosition(mContext->copyPosition(*mContext));
    }
}

// Chooses between playing, growing one more plan and falling back. mOpen must be in path order
// here, which merge() ensures, as the head is taken for the best plan.
void Thinking::select()
{
    TurnControl& referee = mContext->turnControl();
    // The root counts as finished (it changes nothing); only a merge puts a finished plan at the head.
    const bool finishedHead = mFinishedFound && !mOpen.empty() && mOpen.front()->isFinished();
    // The test is strict, so a budget of exactly 0 has not run out. canPlay() relies on this: it
    // starts with no turn time and charges none.
    const bool timedOut = timeLimitsOn() && (mTurnLeft < 0 || mSearchLeft < 0);
    if (finishedHead && (timedOut || !mayLookFurther()))
    {
        mPhase = PLAY_BEST;
        return;
    }
    if (timedOut)
    {
        // Out of time without a finished plan, the open plans are dropped only if the turn has
        // another way on: an end, a fallback or a draw. Otherwise the search continues past its
        // time, because finish() would have to give the turn up; the node budget still bounds it.
        const int endState = referee.endState();
        if (endState == TurnControl::IMMEDIATE || endState == TurnControl::DRAW_LAST || !mFallbacks.empty() ||
            referee.mayDraw())
        {
            mOpen.clear();
        }
    }
    if (!mOpen.empty())
    {
        ++mExpansions;
        ++mCounts.expansions;
        // While a finished plan waits at the head, the search grows the best unfinished
        // plan after it; when every open plan is finished, the best one not grown yet,
        // which stays in the list: a plan may go on laying after its first finished step.
        auto next = mOpen.begin();
        bool stays = false;
        if (finishedHead)
        {
            // One of the two searches must succeed: a finished head gets this far only if
            // mayLookFurther() found a plan that is unfinished or not yet grown.
            next = std::find_if(next, mOpen.end(),
                                [](const std::shared_ptr<SearchPath>& aPath) { return !aPath->isFinished(); });
            if (next == mOpen.end())
            {
                next = std::find_if(mOpen.begin(), mOpen.end(),
                                    [](const std::shared_ptr<SearchPath>& aPath) { return !aPath->wasExpanded(); });
                stays = true;
            }
        }
        // This reference keeps the plan alive during its expansion, after the erase below has
        // taken it off the list.
        mExpanding = *next;
        if (!stays)
        {
            mOpen.erase(next);
        }
        mExpansion = mExpanding->expand(mParam);
        mPhase = EXPAND;
        return;
    }
    if (!mFallbacks.empty())
    {
        std::stable_sort(mFallbacks.begin(), mFallbacks.end(), byRatingThenOrder);
        const std::shared_ptr<SearchPath>& fallback = mFallbacks.front();
        // With 9 cards in hand, a fallback that leaves 9 lays nothing and uses up the idle
        // allowance; one that leaves 7 is played without being counted. The counter rises only for
        // idle ones, thanks to the short circuit.
        const bool laysNothing = fallback->hand().size() >= mContext->position().hand(mSeat).size();
        if (!laysNothing || mIdleFallbacks++ < MAX_IDLE_FALLBACKS)
        {
            // The pointer has to be copied into mOpen before mFallbacks is cleared, as the
            // reference points into that list.
            mOpen.push_back(fallback);
        }
        mFallbacks.clear();
    }
    // If no fallback was taken, mOpen is empty and playBest() passes on to FINISH.
    mPhase = PLAY_BEST;
}

void Thinking::expand()
{
    // While search() returns false the phase stays EXPAND, so a long expansion is spread over
    // several calls and slices.
    if (mExpansion->search())
    {
        mPhase = MERGE;
    }
}

// Files the children of one expansion, then sorts and cuts the lists. A finished fallback goes
// only into the reserve, while an unfinished one goes into both lists, so it can still grow.
void Thinking::merge()
{
    mPhase = SELECT;
    std::vector<std::unique_ptr<SearchPath>> children = std::move(mExpansion->result());
    mCounts.children += mExpansion->offered();
    mExpansion.reset();
    mExpanding.reset();
    for (std::unique_ptr<SearchPath>& made : children)
    {
        if (isRepeat(*made))
        {
            continue;
        }
        std::shared_ptr<SearchPath> child = std::move(made);
        if (child->isFallback())
        {
            mFallbacks.push_back(child);
            if (child->isFinished())
            {
                continue;
            }
        }
        mOpen.push_back(std::move(child));
    }
    if (mFallbacks.size() > MAX_FALLBACKS)
    {
        std::stable_sort(mFallbacks.begin(), mFallbacks.end(), byRatingThenOrder);
        mFallbacks.resize(MAX_FALLBACKS);
    }
    // The stable sort leaves equal plans in the order they were found, so ties are settled the
    // same way each time.
    std::stable_sort(mOpen.begin(), mOpen.end(), byPathOrder);
    if (mOpen.empty())
    {
        return;
    }
    if (mOpen.front()->isFinished())
    {
        // Must be set before the call below, which returns false without it.
        mFinishedFound = true;
        if (!mayLookFurther())
        {
            mPhase = PLAY_BEST;
            return;
        }
    }
    const int budget = mLimits->nodeBudget();
    // Each open plan kept needs one expansion of the budget. At level 2 the budget is floor(40 ×
    // 1.69) = 67, so after 60 expansions 7 plans stay. At 0 the list empties and select() turns to
    // the fallbacks. A finished head is never cut, because going on past it requires some budget
    // to be left.
    const auto keep = static_cast<std::size_t>(std::max(0, budget - mExpansions));
    if (mOpen.size() > keep)
    {
        mOpen.resize(keep);
    }
}

// Also records the child, so it must be called once per child. If a state was seen at depth 3, a
// child at depth 2 is kept and lowers the entry to 2; the next one at depth 2 is a repeat.
bool Thinking::isRepeat(const SearchPath& aChild)
{
    auto [seen, fresh] = mSeen.emplace(aChild.stateKey(), aChild.depth());
    if (fresh || aChild.depth() < seen->second)
    {
        seen->second = aChild.depth();
        return false;
    }
    return true;
}

bool Thinking::mayLookFurther() const
{
    if (mParam.isCanPlay() || !mStrategy->prefersLaying() || !mFinishedFound ||
        mExpansions >= mLimits->nodeBudget())
    {
        return false;
    }
    return std::any_of(mOpen.begin(), mOpen.end(), [](const std::shared_ptr<SearchPath>& aPath) {
        return !aPath->isFinished() || !aPath->wasExpanded();
    });
}

void Thinking::playBest()
{
    if (mOpen.empty())
    {
        mPhase = FINISH;
        return;
    }
    // A copy of the pointer, since clearing the lists would otherwise release the plan before its
    // moves are used.
    const std::shared_ptr<SearchPath> best = mOpen.front();
    mOpen.clear();
    mFallbacks.clear();
    if (mHint)
    {
        std::vector<const cards::CardId*> moved = best->moved().items();
        endHint(true);
        mThinker->ports().hints.startHint(cards::CardSpan(moved.data(), moved.size()));
        return;
    }
    // The count goes up before the test, so with a limit of 64 the 65th plan is refused and the
    // turn goes on to FINISH.
    if (++mPlansThisTurn > mMaxPlans)
    {
        util::Log::warning("computer turn: seat " + std::to_string(mSeat) + " played " +
                           std::to_string(mMaxPlans) + " plans; it plays no more this turn");
        mPhase = FINISH;
        return;
    }
    ++mCounts.plans;
    const SearchPath::Moves moves = best->moves();
    for (std::size_t i = 0; i < moves.size(); ++i)
    {
        try
        {
            play(moves[i], true);
        }
        catch (const std::exception&)
        {
            // Move i has failed, so the ones after it are laid on the job's context only. The
            // rethrow then lets runPhase() give the turn up with that position.
            completeUnsent(moves, i + 1);
            throw;
        }
    }
    mPhase = START;
}

// Catches its own errors, so that the exception already being handled in playBest() is the one
// that gets reported.
void Thinking::completeUnsent(const SearchPath::Moves& aMoves, std::size_t aFrom)
{
    try
    {
        for (std::size_t i = aFrom; i < aMoves.size(); ++i)
        {
            aMoves[i]->apply(*mContext);
        }
    }
    catch (const std::exception& error)
    {
        util::Log::error(std::string("computer turn: the rest of a plan could not be laid: ") + error.what());
    }
}

// With a plan, the caller starts the hint itself afterwards; without one, an empty hint is shown
// here.
void Thinking::endHint(bool aWithPlan)
{
    HintScreen& hints = mThinker->ports().hints;
    if (!aWithPlan)
    {
        hints.startHint({});
    }
    hints.setInputBlocked(false);
    hints.setThinking(false);
    mPhase = DONE;
}

// Applies the move to the job's own context before handing the pointer to the server, as the move
// is given away in that call. Without aApply the context stays untouched, as for a pause.
void Thinking::play(std::shared_ptr<server::Move> aMove, bool aApply)
{
    if (aApply)
    {
        aMove->apply(*mContext);
    }
    mThinker->ports().servers.server().move(std::move(aMove), server::Echo::YES);
}

// Reached when no plan is left to play. The end state decides whether the turn draws and ends,
// ends at once, or draws and searches again with the new card.
void Thinking::finish()
{
    if (mHint)
    {
        endHint(false);
        return;
    }
    TurnControl& referee = mContext->turnControl();
    const int endState = referee.endState();
    if (endState == TurnControl::DRAW_LAST)
    {
        pauseIfTimed();
        draw();
        mPhase = END_TURN;
    }
    else if (endState == TurnControl::IMMEDIATE)
    {
        parkSpares();
        pauseIfTimed();
        mPhase = END_TURN;
    }
    else if (referee.mayDraw())
    {
        draw();
        mPhase = START;
    }
    else
    {
        giveUp("the turn can neither end nor go on with a draw");
    }
}

void Thinking::draw()
{
    const cards::CardId* top = mContext->position().stock().top();
    if (top == nullptr)
    {
        giveUp("a draw was allowed from an empty stock");
        return;
    }
    auto move = std::make_shared<server::MeldMove>();
    move->fromStock(top).toHand(*mContext, mSeat);
    ++mCounts.draws;
    play(move, true);
}

void Thinking::pauseIfTimed()
{
    if (mContext->gameType().timed() && !mContext->position().hand(mSeat).isEmpty())
    {
        // Lasts half a second plus up to two more: a random value of 0.25 gives 0.5 + 0.5 = 1.0.
        play(std::make_shared<server::PauseMove>(0.5 + 2 * util::Random::current().next()), false);
    }
}

// Tries the spare slots one after the other on search paths, then plays the moves of the best
// candidate. The first candidate parks nothing, so parking has to beat leaving the hand as it is.
void Thinking::parkSpares()
{
    if (mContext->position().hand(mSeat).isEmpty())
    {
        return;
    }
    std::vector<std::shared_ptr<SearchPath>> candidates{std::make_shared<SearchPath>(*this, *mContext)};
    if (mContext->turnControl().hasLaid() && mContext->gameType().spare())
    {
        for (int slot = 0; slot < position::Position::SPARES; ++slot)
        {
            std::vector<std::shared_ptr<SearchPath>> children;
            // Each slot extends every candidate found so far but adds only its best child. The
            // list thus grows by at most one per slot, and a later slot can be filled with or
            // without the earlier ones.
            const std::size_t tried = candidates.size();
            for (std::size_t i = 0; i < tried; ++i)
            {
                SearchPath& candidate = *candidates[i];
                // The last card in hand is never parked.
                if (candidate.hand().size() > 1 && candidate.context().position().spare(slot).isEmpty())
                {
                    if (std::unique_ptr<SearchPath> child = candidate.parkSpare(slot))
                    {
                        children.push_back(std::move(child));
                    }
                }
            }
            std::stable_sort(children.begin(), children.end(), byPathOrder);
            if (!children.empty())
            {
                candidates.push_back(children.front());
            }
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(), byPathOrder);
    if (candidates.size() > 1)
    {
        for (const std::shared_ptr<server::MeldMove>& move : candidates.front()->moves())
        {
            play(move, true);
        }
    }
}

void Thinking::endTurn()
{
    mPhase = DONE;
    mContext->turnControl().endTurn();
    // If the game still runs and the seat has not changed, the turn did not end, and giveUp()
    // forces it through finishNow().
    if (mContext->isRunning() && mContext->turnControl().seat() == mSeat)
    {
        giveUp("the referee did not end the turn");
    }
}

// Ends the job in each of its three forms: a hint only releases the screen, a can-play job only
// logs, and a turn is finished by the referee.
void Thinking::giveUp(const char* aReason)
{
    mPhase = DONE;
    util::Log::error(std::string("computer turn: seat ") + std::to_string(mSeat) + ": " + aReason +
                     "; the turn is given up");
    if (mHint)
    {
        endHint(false);
        return;
    }
    if (mThinker == nullptr)
    {
        return;
    }
    try
    {
        // The turn may already have passed on when the error occurred; the check keeps finishNow()
        // from ending another seat's turn.
        if (mContext->isRunning() && mContext->turnControl().seat() == mSeat)
        {
            mContext->turnControl().finishNow();
        }
    }
    catch (const std::exception& error)
    {
        // Swallowed on purpose: giveUp() is also called from the handler in runPhase(), where a
        // new exception would escape into the scheduler.
        util::Log::error(std::string("computer turn: the turn could not be given up: ") + error.what());
    }
}

// Runs the search phases directly instead of through slice(), so no time is charged and exceptions
// reach the caller. It stops before PLAY_BEST is carried out, so nothing is played.
bool Thinking::canPlay()
{
    if (!mContext->turnControl().mayAct())
    {
        return false;
    }
    startSearch(SearchParam::canPlay(ThinkingLimits(0, 0)));
    // Relies on the numeric order of the phases: the search phases 5 to 7 lie below PLAY_BEST at
    // 10.
    while (mPhase < PLAY_BEST)
    {
        switch (mPhase)
        {
        case SELECT:
            select();
            break;
        case EXPAND:
            expand();
            break;
        case MERGE:
            merge();
            break;
        default:
            mPhase = PLAY_BEST;
            break;
        }
    }
    // A plan left in mOpen, whether finished or taken from the fallbacks, means that the seat can
    // play.
    return mPhase == PLAY_BEST && !mOpen.empty();
}

} // namespace vuzadureza::tavrin::thinker
