/*
 * Carries a plan step: its card sources in order and the place they go to. While the step grows,
 * the constraints question it about its sources; toMeld or toSpare can then set the destination.
 * Normalising turns a new meld that swallows a whole table meld into an extension of that meld
 * where the rest fits, and reorders the cards. The server move is filled in the order of the
 * sources, so normalise has to run before toMeldMove to have an effect on it.
 */
#include "vuzadureza/tavrin/thinker/PlanStep.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/position/TableMeld.h"
#include "vuzadureza/tavrin/server/MeldMove.h"
#include "vuzadureza/tavrin/thinker/Anchor.h"

#include <algorithm>

namespace vuzadureza::tavrin::thinker {

// All sources are asked before a field changes, so a refusal leaves the earlier destination in
// place.
bool PlanStep::toMeld(const Anchor& aAnchor)
{
    for (const CardSource& source : mSources)
    {
        if (!source.mayGoTo(aAnchor.meldId))
        {
            return false;
        }
    }
    mDestination = Destination::MELD;
    mMeldId = aAnchor.meldId;
    mIndex = aAnchor.index;
    return true;
}

void PlanStep::toSpare(int aSlot)
{
    mDestination = Destination::SPARE;
    mSlot = aSlot;
}

bool PlanStep::admits(const CardSource& aSource) const
{
    // The sources already held judge the newcomer; an empty step admits any source.
    return std::all_of(mSources.begin(), mSources.end(), [&](const CardSource& s) { return s.admits(aSource); });
}

bool PlanStep::hasLooseOrHand() const
{
    return std::any_of(mSources.begin(), mSources.end(), [](const CardSource& s) { return s.isLooseOrHand(); });
}

bool PlanStep::allLooseOrHand() const
{
    return std::all_of(mSources.begin(), mSources.end(), [](const CardSource& s) { return s.isLooseOrHand(); });
}

bool PlanStep::firstIsLooseOrHand() const
{
    return mSources.empty() || mSources.front().isLooseOrHand();
}

bool PlanStep::hasJoker() const
{
    return std::any_of(mSources.begin(), mSources.end(), [](const CardSource& s) { return s.isJoker(); });
}

// Jokers for which wasLoose is false count as foreign. Two of them are refused; one is accepted if
// wasLoose holds for every natural card. A foreign joker with 5 and 6 passes when both were loose,
// but not when the 6 was not.
bool PlanStep::jokerReuseAllowed(context::Context& aContext, const CardSource& aSource) const
{
    if (!hasJoker() && !aSource.isJoker())
    {
        return true;
    }
    context::TurnControl& referee = aContext.turnControl();
    int foreignJokers = 0;
    bool allNaturalsOwn = true;
    auto look = [&](const CardSource& aLooked) {
        const bool own = referee.wasLoose(aLooked.card());
        if (aLooked.isJoker())
        {
            foreignJokers += own ? 0 : 1;
        }
        else
        {
            allNaturalsOwn = allNaturalsOwn && own;
        }
    };
    for (const CardSource& source : mSources)
    {
        look(source);
    }
    look(aSource);
    if (foreignJokers >= 2)
    {
        return false;
    }
    return foreignJokers == 0 || allNaturalsOwn;
}

// Two natural cards of different value make the step a run; anything else is treated as a set, so
// 5 joker joker is ordered like a set. A firstValue of 0 means that no natural card has been seen
// yet.
void PlanStep::normalise(context::Context& aContext)
{
    if (mSources.size() < 2)
    {
        return;
    }
    int firstValue = 0;
    bool runLike = false;
    for (const CardSource& source : mSources)
    {
        if (source.isJoker())
        {
            continue;
        }
        if (firstValue == 0)
        {
            firstValue = source.card()->value();
        }
        else if (source.card()->value() != firstValue)
        {
            runLike = true;
            break;
        }
    }
    if (runLike)
    {
        normaliseRun(aContext);
    }
    else
    {
        normaliseSet(aContext);
    }
}

namespace {

// The table meld of the card, when the sources from aFrom on (or back from the end)
// hold exactly its cards; its size, else 0.
int wholeMeldAt(const position::Tabletop& aTable, const PlanStep::Sources& aSources, bool aFromFront,
                const cards::CardId*& aMeldId)
{
    const CardSource& end = aFromFront ? aSources.front() : aSources.back();
    const position::TableMeld* meld = aTable.meldOf(end.card());
    // A meld with more cards than the step cannot lie wholly inside it.
    if (meld == nullptr || meld->size() > static_cast<int>(aSources.size()))
    {
        return 0;
    }
    const auto k = static_cast<std::size_t>(meld->size());
    for (std::size_t i = 0; i < k; ++i)
    {
        const CardSource& source = aFromFront ? aSources[i] : aSources[aSources.size() - 1 - i];
        if (!meld->contains(source.card()))
        {
            return 0;
        }
    }
    aMeldId = meld->first();
    return meld->size();
}

} // namespace

void PlanStep::normaliseRun(context::Context& aContext)
{
    if (mDestination == Destination::NEW_MELD)
    {
        const position::Tabletop& table = aContext.position().tabletop();
        const cards::CardId* front = nullptr;
        const cards::CardId* back = nullptr;
        const int frontSize = wholeMeldAt(table, mSources, true, front);
        const int backSize = wholeMeldAt(table, mSources, false, back);
        if (frontSize > 0 || backSize > 0)
        {
            // Table run 3 4 5 followed by hand 6 7 becomes 6 7 added to that meld. With whole
            // melds at both ends the longer one is the target, the front one on a tie.
            rewriteOnto(aContext, frontSize >= backSize ? front : back);
        }
    }

    // Middle-out: blocks of one class (from the hand or not) taken alternately from
    // the end and the front of the row, each put in front of those taken before.
    Sources row = mSources;
    // Take H5 T6 T7 H8, with H for hand cards. The first round takes nothing, the second H8 and
    // then H5, the third T7 and then T6, giving T6 T7 H5 H8. A block taken from the front comes
    // out reversed, so its cards run from the middle outward.
    Sources ordered;
    std::size_t begin = 0;
    std::size_t end = row.size();
    bool takeHand = false;
    while (begin < end)
    {
        while (begin < end && row[end - 1].isHand() == takeHand)
        {
            ordered.insert(ordered.begin(), row[--end]);
        }
        while (begin < end && row[begin].isHand() == takeHand)
        {
            ordered.insert(ordered.begin(), row[begin++]);
        }
        takeHand = !takeHand;
    }
    mSources = std::move(ordered);
}

void PlanStep::normaliseSet(context::Context& aContext)
{
    if (mDestination == Destination::NEW_MELD)
    {
        const position::TableMeld* best = nullptr;
        for (const CardSource& source : mSources)
        {
            const position::TableMeld* meld = aContext.position().tabletop().meldOf(source.card());
            // A meld no larger than the best so far is skipped, so of two equally large ones the
            // first met wins.
            if (meld == nullptr || (best != nullptr && meld->size() <= best->size()))
            {
                continue;
            }
            const bool allInStep = std::all_of(meld->row().begin(), meld->row().end(), [&](const cards::CardId* c) {
                return std::any_of(mSources.begin(), mSources.end(),
                                   [c](const CardSource& s) { return s.card() == c; });
            });
            if (allInStep)
            {
                best = meld;
            }
        }
        if (best != nullptr)
        {
            rewriteOnto(aContext, best->first());
        }
    }
    // Hand cards go first; the order within both groups is kept.
    std::stable_partition(mSources.begin(), mSources.end(), [](const CardSource& s) { return s.isHand(); });
}

// Removes the meld's own cards from the step and sends the rest to it. The fields change only
// after the tests have passed, so an early return leaves the step as it was.
void PlanStep::rewriteOnto(context::Context& aContext, const cards::CardId* aMeldId)
{
    position::TableMeld* meld = aContext.position().tabletop().meldOf(aMeldId);
    if (meld == nullptr)
    {
        return;
    }
    Sources rest;
    for (const CardSource& source : mSources)
    {
        if (!meld->contains(source.card()))
        {
            rest.push_back(source);
        }
    }
    if (rest.empty())
    {
        return;
    }
    meld::HeldMeld held(aContext);
    for (const CardSource& source : rest)
    {
        held.addCard(source.card());
    }
    const meld::Positions positions = meld->positionsForMeld(held);
    // The rest must fit in one go as a single held meld that counts as many cards as were put in.
    if (positions.empty() || held.size() != static_cast<int>(rest.size()))
    {
        // No place for the rest: the step stays a new meld of all its cards.
        return;
    }
    mSources = std::move(rest);
    mDestination = Destination::MELD;
    mMeldId = meld->first();
    mIndex = positions.front();
}

std::shared_ptr<server::MeldMove> PlanStep::toMeldMove() const
{
    auto move = std::make_shared<server::MeldMove>();
    for (const CardSource& source : mSources)
    {
        if (source.isHand())
        {
            move->fromHand(source.card(), source.place());
        }
        else if (source.priority() == CardSource::SPARE)
        {
            move->fromSpare(source.card(), source.place());
        }
        else
        {
            // Loose cards, spare table cards and meld-breaking cards all lie in table melds, so no
            // seat or slot is passed.
            move->fromTable(source.card());
        }
    }
    switch (mDestination)
    {
    case Destination::NEW_MELD:
        move->toTable();
        break;
    case Destination::MELD:
        move->toMeld(mMeldId, mIndex);
        break;
    case Destination::SPARE:
        move->toSpare(mSlot);
        break;
    }
    return move;
}

void PlanStep::collectFaces(Faces& aFaces) const
{
    // A face held by two sources is added twice.
    for (const CardSource& source : mSources)
    {
        aFaces.add(source.face());
    }
}

} // namespace vuzadureza::tavrin::thinker
