/*
 * Grows the children of one path in phases that share one card pool and one step builder. The pool
 * starts with loose and hand cards and later gains spare slots, spare table cards and
 * meld-breaking cards; new melds and extensions are tried again after each filling. A generator
 * restarts the builder under a constraint, feeds it faces from the pool, and lets makeChildren
 * turn the resulting steps into paths. The phases must run in order, as the later ones rely on the
 * pool and anchors left by the earlier ones.
 */
#include "vuzadureza/tavrin/thinker/PathExpansion.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/position/TableMeld.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/thinker/Constraint.h"
#include "vuzadureza/tavrin/thinker/SearchJob.h"
#include "vuzadureza/tavrin/thinker/SearchPath.h"
#include "vuzadureza/tavrin/thinker/Strategy.h"
#include "vuzadureza/tavrin/util/Random.h"

namespace vuzadureza::tavrin::thinker {

PathExpansion::PathExpansion(SearchPath& aPath, const SearchParam& aParam)
    : TableInquirer(aPath.context(), aPath.moved()), mPath(aPath), mParam(aParam), mBuilder(aPath.context())
{
}

bool PathExpansion::search()
{
    // The counter moves on before the work, so a call that returns false leads to the next phase
    // on the next call; past the last phase the default keeps answering true.
    switch (mPhase++)
    {
    case 0:
        fillFromPath();
        return pool().focus().empty() && !pool().hasLooseOrHandJoker();
    case 1:
        newMelds();
        // While the opening is still due, only new melds from loose and hand cards are tried;
        // nothing on the table is extended.
        return context().turnControl().needsOpening() || stopsEarly();
    case 2:
        collectAnchors();
        return false;
    case 3:
        extensions();
        return mParam.isCanPlay() || stopsEarly();
    case 4:
        addSpareSlots();
        addTableSpares();
        return false;
    case 5:
        // The focus is still made of loose or hand cards; the spare cards just added can now fill
        // the faces around them.
        newMelds();
        return false;
    case 6:
        extensions();
        return stopsEarly();
    case 7:
        placeLoneJoker();
        return stopsEarly();
    case 8:
        if (mPath.atDepthLimit() || !mPath.job().limits().mayBreakMelds())
        {
            return true;
        }
        addBreaking();
        return false;
    case 9:
        newMelds();
        return false;
    case 10:
        extensions();
        return false;
    case 11:
        jokerSwaps();
        return true;
    default:
        return true;
    }
}

bool PathExpansion::stopsEarly() const
{
    return mFinishedChild && (mParam.isCanPlay() || !mPath.job().strategy().prefersLaying());
}

void PathExpansion::fillFromPath()
{
    for (std::size_t i = 0; i < mPath.loose().size(); ++i)
    {
        pool().addLoose(mPath.loose().keyAt(i), mPath.loose().valueAt(i));
    }
    const position::Hand& hand = mPath.hand();
    for (const cards::CardId* card : hand.cards())
    {
        pool().addHand(card, hand.seat());
    }
    if (mParam.isCanPlay())
    {
        pool().dropHandJokers();
    }
}

void PathExpansion::newMelds()
{
    const CardPool::Focus focus = pool().focus();
    for (const CardSource& source : focus)
    {
        newRuns(source.card()->suit(), source.card()->value());
        newSets(source.card()->suit(), source.card()->value());
    }
}

// Tries starts from aValue downward, growing each run upward face by face. The minimum rises with
// each lower start so that the run reaches aValue: for 7, start 5 has minimum 3 and offers 5 6 7
// first, then 5 6 7 8.
void PathExpansion::newRuns(int aSuit, int aValue)
{
    bool first = true;
    int firstPriority = 0;
    int start = aValue;
    int minimum = 1;
    while (true)
    {
        // Jokers handed out for the previous start become available again.
        pool().reset();
        mBuilder.clear(Constraint::newRun());
        const CardSource* source = pool().get(aSuit, start);
        if (!mBuilder.add(source))
        {
            break;
        }
        if (first)
        {
            firstPriority = source->priority();
            first = false;
        }
        else if (source->priority() == firstPriority && !source->card()->isJoker())
        {
            // A focus face below: the run through both is made from that face. A joker
            // filler is no focus face, so a run that starts with it (J Q K with aces
            // low) is made from here.
            break;
        }
        for (int w = start + 1;; ++w)
        {
            if (!acesBoth() && w > 13)
            {
                break;
            }
            // With aces at both ends 14 becomes 1, so start 12 gives 12, 13, 1; coming back to the
            // start ends the circle.
            const int x = w > 13 ? w - 13 : w;
            if (x == start || !mBuilder.add(pool().get(aSuit, x)))
            {
                break;
            }
            if (mBuilder.size() >= 3 && mBuilder.size() >= minimum)
            {
                makeChildren();
            }
        }
        --start;
        ++minimum;
        if (acesBoth() && start < 1)
        {
            start += 13;
        }
        if (start == aValue)
        {
            break;
        }
    }
}

// Offers the four-card set, then the sets of three that leave out one suit other than aSuit, so
// the focus card's suit keeps its place. The constraint bars a fourth card next to a joker, so
// size 4 means four natural cards.
void PathExpansion::newSets(int aSuit, int aValue)
{
    pool().reset();
    mBuilder.clear(Constraint::newSet());
    for (int suit = 0; suit < 4; ++suit)
    {
        mBuilder.add(pool().get(suit, aValue));
    }
    if (mBuilder.size() == 4)
    {
        makeChildren();
    }
    for (int left = 0; left < 4; ++left)
    {
        if (left == aSuit)
        {
            continue;
        }
        pool().reset();
        mBuilder.clear(Constraint::newSet());
        for (int suit = 0; suit < 4; ++suit)
        {
            if (suit != left)
            {
                mBuilder.add(pool().get(suit, aValue));
            }
        }
        if (mBuilder.size() == 3)
        {
            makeChildren();
        }
    }
}

void PathExpansion::extensions()
{
    const CardPool::Focus focus = pool().focus();
    for (const CardSource& source : focus)
    {
        const int suit = source.card()->suit();
        const int value = source.card()->value();
        extend(suit, value, +1, aboveAnchors());
        extend(suit, value, -1, belowAnchors());
        insert(suit, value);
    }
}

void PathExpansion::extend(int aSuit, int aValue, int aDirection, const AnchorMap& aAnchors)
{
    // Round 0 starts at the anchors for aValue itself, round 1 one face closer to the meld. For 9
    // going up, round 1 starts at 8 and offers nothing until 8 and 9 are both in, so the step
    // reaches aValue.
    for (int k = 0; k <= 1; ++k)
    {
        int w = aValue - k * aDirection;
        if (w < 1 && acesBoth())
        {
            w += 13;
        }
        if (w > 13 && acesBoth())
        {
            w -= 13;
        }
        if (w < 1 || w > 13)
        {
            continue;
        }
        const AnchorMap::Anchors* anchors = aAnchors.get(aSuit, w);
        if (anchors == nullptr)
        {
            continue;
        }
        // The builder's steps are copied into the children, but the anchors stay put.
        for (const Anchor& anchor : *anchors)
        {
            pool().reset();
            mBuilder.clear(Constraint::runExtension());
            int x = w;
            for (int n = 0; n < anchor.number; ++n)
            {
                if (!mBuilder.add(pool().get(aSuit, x)))
                {
                    break;
                }
                if (mBuilder.size() > k)
                {
                    mBuilder.toMeld(anchor);
                    if (mBuilder.steps().empty())
                    {
                        break;
                    }
                    makeChildren();
                }
                x += aDirection;
                if (x > 13)
                {
                    x -= 13;
                }
                else if (x < 1)
                {
                    x += 13;
                }
            }
        }
    }
}

void PathExpansion::insert(int aSuit, int aValue)
{
    const AnchorMap::Anchors* anchors = insertAnchors().get(aSuit, aValue);
    if (anchors == nullptr)
    {
        return;
    }
    for (const Anchor& anchor : *anchors)
    {
        pool().reset();
        mBuilder.clear(Constraint::setExtension());
        if (mBuilder.add(pool().get(aSuit, aValue)))
        {
            mBuilder.toMeld(anchor);
            makeChildren();
        }
    }
}

// The extensions work from the focus, which is empty when jokers are the only loose or hand cards.
// Here the joker is tried at each position offered by each table meld that does not already hold
// it.
void PathExpansion::placeLoneJoker()
{
    const CardSource* joker = pool().loneJoker();
    if (joker == nullptr)
    {
        return;
    }
    if (context().gameType().hasJokerRule(rummi::GameType::JOKER_REUSE) &&
        !context().turnControl().wasLoose(joker->card()))
    {
        return;
    }
    const CardSource lone = *joker;
    const position::Tabletop& table = context().position().tabletop();
    for (std::size_t i = 0; i < table.size(); ++i)
    {
        position::TableMeld& meld = table.meldAt(i);
        if (meld.contains(lone.card()))
        {
            continue;
        }
        const meld::Positions positions = meld.positionsFor(lone.card());
        const cards::CardId* meldId = meld.first();
        for (const double index : positions)
        {
            mBuilder.clear(Constraint::any());
            mBuilder.add(&lone);
            mBuilder.toMeld({meldId, index, 1});
            makeChildren();
        }
    }
}

void PathExpansion::jokerSwaps()
{
    for (const AnchorMap::Entry& entry : jokerSwapAnchors().entries())
    {
        pool().reset();
        const CardSource* source = pool().get(entry.first->suit(), entry.first->value());
        if (source == nullptr)
        {
            continue;
        }
        for (const Anchor& anchor : entry.second)
        {
            mBuilder.clear(Constraint::jokerSwap());
            // The pool answers a missing face with a joker; the swap constraint refuses it, so a
            // joker does not replace a joker here.
            if (mBuilder.add(source))
            {
                mBuilder.toMeld(anchor);
                makeChildren();
            }
        }
    }
}

bool PathExpansion::keeps() const
{
    const double idiot = mParam.limits().idiotLevel();
    if (idiot == 0 || mParam.mustPlay())
    {
        return true;
    }
    // A level of 0.42 keeps a child when next() is above 0.4; the higher the level, the more
    // children are dropped at random.
    return util::Random::current().next() * 1.05 > idiot;
}

void PathExpansion::makeChildren()
{
    for (const PlanStep& step : mBuilder.steps())
    {
        ++mOffered;
        std::unique_ptr<SearchPath> child = SearchPath::child(mPath, step);
        // The filter comes last, so no random number is drawn for a child that is null or a dead
        // end.
        if (child == nullptr || child->isDeadEnd() || !keeps())
        {
            continue;
        }
        // Set just for children that survive the filter, so a dropped finished child does not end
        // the expansion early.
        mFinishedChild = mFinishedChild || child->isFinished();
        mResult.push_back(std::move(child));
    }
}

} // namespace vuzadureza::tavrin::thinker
