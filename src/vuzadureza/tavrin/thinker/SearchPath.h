#pragma once

#include "vuzadureza/tavrin/meld/Meld.h"
#include "vuzadureza/tavrin/thinker/PlanStep.h"
#include "vuzadureza/tavrin/thinker/PlanValues.h"
#include "vuzadureza/tavrin/thinker/SearchParam.h"
#include "vuzadureza/tavrin/util/OrderedMap.h"

#include <memory>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::context {
class Context;
}
namespace vuzadureza::tavrin::position {
class Hand;
}
namespace vuzadureza::tavrin::server {
class MeldMove;
}

namespace vuzadureza::tavrin::thinker {

class PathExpansion;
class SearchJob;

// One node of the best-first search: a plan (the steps taken from the search
// root) with a private copy of the game context on which they were played. A
// child plays one more step on a fresh copy, notes the cards left lying in
// invalid table melds, decides whether the plan is finished (every table meld
// complete, the hand opened and smaller than at the root) and lets the job's
// strategy judge it. A child is complete when made; only its search parameter is
// set later.
//
// A path keeps what it needs of the root (hand size, free jokers) instead of a
// link to it, so the search can drop expanded paths.
class SearchPath
{
public:
    using Steps = std::vector<PlanStep>;
    // Each loose card with the depth at which it first became loose.
    using Loose = util::OrderedMap<const cards::CardId*, int, 16>;
    using Moves = std::vector<std::shared_ptr<server::MeldMove>>;

    // A root on the job's context, which it uses but never changes.
    SearchPath(SearchJob& aJob, context::Context& aContext);
    ~SearchPath();
    SearchPath(const SearchPath&) = delete;
    SearchPath& operator=(const SearchPath&) = delete;

    // The child that plays aStep; nullptr when it is rejected.
    static std::unique_ptr<SearchPath> child(const SearchPath& aParent, const PlanStep& aStep);
    // The child whatever its judgement, rated the parent's rating plus aRating.
    static std::unique_ptr<SearchPath> childWithRating(const SearchPath& aParent, const PlanStep& aStep,
                                                       double aRating);

    // Negative when aA goes first: finished first, then fewer loose cards, then
    // the higher rating. When the job's strategy prefers laying, equally rated
    // plans then go by the hand they leave (byHand), unfinished ones the shallower
    // first before that; the stable sorts of the search keep the plan found first
    // among full equals.
    static int compare(const SearchPath& aA, const SearchPath& aB);
    // Negative when aA leaves the seat the better hand: fewer cards, then fewer points.
    static int byHand(const SearchPath& aA, const SearchPath& aB);
    // Negative when aA has the higher rating.
    static int byRating(const SearchPath& aA, const SearchPath& aB);

    // Takes the parameter and starts an expansion of this path.
    std::unique_ptr<PathExpansion> expand(const SearchParam& aParam);
    // Whether an expansion of this path was started.
    bool wasExpanded() const { return mExpanded; }
    // A child that parks one hand card on the slot, or nullptr.
    std::unique_ptr<SearchPath> parkSpare(int aSlot);
    // One meld move per step, in order.
    Moves moves() const;
    // What the expansion of this path depends on, as one text: the seat's hand in
    // hand order and whether it is opened, the table melds in any order (each with
    // its kind), the loose cards with their depths and the cards the plan moved.
    // Plans with equal keys offer the same further steps and judge alike.
    std::string stateKey() const;
    PlanValues planValues() const;

    SearchJob& job() const { return *mJob; }
    context::Context& context() const { return *mContext; }
    const SearchParam& param() const { return mParam; }
    int depth() const { return mDepth; }
    int rootHandSize() const { return mRootHandSize; }
    int freeJokers() const { return mFreeJokers; }
    bool isFinished() const { return mFinished; }
    bool isFallback() const { return mFallback; }
    bool isRejected() const { return mRejected; }
    double rating() const { return mRating; }
    const Steps& steps() const { return mSteps; }
    const meld::CardSet& moved() const { return mMoved; }
    const Loose& loose() const { return mLoose; }
    // The hand of the seat in turn.
    const position::Hand& hand() const;
    bool isDeadEnd() const { return !mFinished && mDepth >= mParam.depthLimit(); }
    bool atDepthLimit() const { return mDepth == mParam.depthLimit(); }

private:
    SearchPath(const SearchPath& aParent, std::unique_ptr<context::Context> aContext);

    static std::unique_ptr<SearchPath> makeChild(const SearchPath& aParent, const PlanStep& aStep);
    // Records the cards of invalid table melds; rejects the child when one of them
    // shows a face the plan moves. Answers whether some table meld is invalid.
    bool collectLoose(const Loose& aParentLoose);
    void judge(bool aLaidBefore);

    SearchJob* mJob;
    std::unique_ptr<context::Context> mOwnedContext;
    context::Context* mContext;
    SearchParam mParam;
    int mDepth = 0;
    int mRootHandSize = 0;
    int mRootFreeJokers = 0;
    int mFreeJokers = 0;
    bool mFinished = true;
    bool mFallback = false;
    bool mRejected = false;
    // The step lost cards on the way (a target refused them): never played.
    bool mBroken = false;
    bool mExpanded = false;
    double mRating = 0;
    Steps mSteps;
    meld::CardSet mMoved;
    Loose mLoose;
};

} // namespace vuzadureza::tavrin::thinker
