#pragma once

#include "vuzadureza/tavrin/thinker/SearchJob.h"
#include "vuzadureza/tavrin/thinker/SearchParam.h"
#include "vuzadureza/tavrin/thinker/ThinkingLimits.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerHandle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace vuzadureza::tavrin::context {
class Context;
}
namespace vuzadureza::tavrin::server {
class MeldMove;
class Move;
}

namespace vuzadureza::tavrin::thinker {

class PathExpansion;
class SearchPath;
class SearchThinker;
class Strategy;

// One piece of the computer opponent's work on its own copy of the game context:
// a computer turn, a hint, or the referee's can-play check. A small phase machine
// runs a best-first search over plans (open list ordered finished first, then
// fewer loose cards, then rating; cut to the node budget after every merge) and
// acts on the result: it plays the best plan through the game server and searches
// again, shows it as a hint, or answers whether a one-step plan exists.
//
// Turn and hint jobs run as time-sliced tasks of the game view's scheduler; the
// can-play check runs to its end inside the call. Only search work counts against
// the time limits, and none happens while cards fly. A job never leaves a turn
// stuck: an internal error gives the turn up through the referee.
class Thinking final : public SearchJob
{
public:
    enum Phase
    {
        START = 1,
        TRADE = 3,
        SEARCH = 4,
        SELECT = 5,
        EXPAND = 6,
        MERGE = 7,
        PLAY_BEST = 10,
        FINISH = 11,
        END_TURN = 19,
        DONE = 9999,
    };

    // Plans one turn may play; beyond it the turn goes on as if none were found.
    static constexpr int MAX_PLANS_PER_TURN = 64;
    // Fallbacks kept in reserve (each holds a whole position).
    static constexpr std::size_t MAX_FALLBACKS = 16;
    // Fallbacks that lay no card from the hand one turn may play. Such a plan only rearranges the
    // table; under the must-play rule the search would otherwise find and play the same kind of
    // rearrangement again and again (a long show for the player that reaches nothing new).
    static constexpr int MAX_IDLE_FALLBACKS = 1;
    // The search time when the turn may simply go on with a draw.
    static constexpr double SHORT_SEARCH_SECONDS = 4;

    // A turn or hint job of the thinker (aThinker set), or a can-play job (none).
    Thinking(SearchThinker* aThinker, const ThinkingLimits& aLimits, Strategy& aStrategy,
             std::unique_ptr<context::Context> aContext);
    ~Thinking() override;
    Thinking(const Thinking&) = delete;
    Thinking& operator=(const Thinking&) = delete;

    // The order of fallbacks: the higher rating first; among equals the path order
    // (finished first), so that a plan that lays cards wins over one that lays none.
    static bool fallbackFirst(const SearchPath& aA, const SearchPath& aB);

    void startTurn();
    void hint();
    // Runs the can-play search to its end.
    bool canPlay();

    // The task body: works until the deadline (a time of the millisecond clock);
    // true when the job is done.
    bool slice(std::int64_t aDeadline);
    // Stops the job: its task and a start still waiting for the next frame.
    void cancel();

    Strategy& strategy() override { return *mStrategy; }
    const ThinkingLimits& limits() const override { return *mLimits; }

    int phase() const { return mPhase; }
    bool isDone() const { return mPhase == DONE; }
    bool isSlicing() const { return mSlicing; }
    context::Context& context() const { return *mContext; }
    int seat() const { return mSeat; }

    // Counts over the job's life, for the tools.
    struct Counts
    {
        int expansions = 0;
        int children = 0;
        int plans = 0;
        int draws = 0;
        int slices = 0;
    };
    const Counts& counts() const { return mCounts; }
    // The expansions of the current (or last) search.
    int searchExpansions() const { return mExpansions; }
    const std::vector<std::shared_ptr<SearchPath>>& open() const { return mOpen; }
    const std::vector<std::shared_ptr<SearchPath>>& fallbacks() const { return mFallbacks; }
    // The search time left of the current search, in seconds.
    double searchSecondsLeft() const { return mSearchLeft; }
    // Lowers the plans one turn may play (tests; MAX_PLANS_PER_TURN otherwise).
    void setMaxPlans(int aPlans) { mMaxPlans = aPlans; }

private:
    void start(Phase aPhase);
    void runPhase();
    void runSearchPhase(void (Thinking::*aHandler)());
    void startSearch(SearchParam aParam);
    void trade();
    void select();
    void expand();
    void merge();
    void playBest();
    void finish();
    void endTurn();
    void parkSpares();
    void pauseIfTimed();
    void draw();
    void play(std::shared_ptr<server::Move> aMove, bool aApply);
    // After a move of a plan failed: the plan's moves from aFrom on go onto the job's
    // context unsent. Giving the turn up hands that position in, so a plan broken
    // off half-way leaves no loose card on the table.
    void completeUnsent(const std::vector<std::shared_ptr<server::MeldMove>>& aMoves, std::size_t aFrom);
    void endHint(bool aWithPlan);
    // Gives the turn up through the referee after an internal error; the job ends.
    void giveUp(const char* aReason);
    bool timeLimitsOn() const;
    // Whether a plan of the current search already reached the child's state
    // (SearchPath::stateKey) in as few steps. Plans that reach one position by other
    // steps or in another order offer the same further steps; only the first (or a
    // shallower one) is kept, so the node budget goes to positions not seen yet.
    bool isRepeat(const SearchPath& aChild);
    // Whether the search goes on past a finished plan at the head, to find one that
    // leaves a smaller hand: only for a strategy that prefers laying, outside the
    // can-play check, within the node budget, and while some open plan is unfinished
    // or was not grown yet.
    bool mayLookFurther() const;

    SearchThinker* mThinker;
    const ThinkingLimits* mLimits;
    Strategy* mStrategy;
    std::unique_ptr<context::Context> mContext;
    int mSeat;
    bool mHint = false;
    int mPhase = START;
    bool mSlicing = false;
    SearchParam mParam;
    std::shared_ptr<SearchPath> mExpanding;
    std::unique_ptr<PathExpansion> mExpansion;
    std::vector<std::shared_ptr<SearchPath>> mOpen;
    std::vector<std::shared_ptr<SearchPath>> mFallbacks;
    int mExpansions = 0;
    // The state of every child kept in the current search, with its depth.
    std::unordered_map<std::string, int> mSeen;
    // A finished plan has reached the head of the open list in the current search.
    bool mFinishedFound = false;
    double mSearchLeft = 0;
    double mTurnLeft = 0;
    int mPlansThisTurn = 0;
    int mMaxPlans = MAX_PLANS_PER_TURN;
    int mIdleFallbacks = 0;
    Counts mCounts;
    util::zarvogui::SchedulerTask mTask;
    util::zarvogui::SchedulerCall mJoin;
};

} // namespace vuzadureza::tavrin::thinker
