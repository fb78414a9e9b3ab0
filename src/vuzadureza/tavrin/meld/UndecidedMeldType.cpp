/*
 * Merges the answers of a run view and a set view: their positions are united, and points and free
 * jokers take the larger number. A merged position does not say which view offered it, so insert()
 * asks the set view again to find out. Both views cache what they read from the row, so refresh()
 * analyses both, or calls retype() once the row no longer matches.
 */
#include "vuzadureza/tavrin/meld/UndecidedMeldType.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/TurnControl.h"

#include <algorithm>

namespace vuzadureza::tavrin::meld {

UndecidedMeldType::UndecidedMeldType(Meld& aMeld) : MeldType(aMeld), mSetView(aMeld)
{
    // The run view has to be made here, since get() is nullptr until then and the other methods
    // use it unchecked.
    mRunView.make(aMeld);
    mSetView.analyse();
}

bool UndecidedMeldType::matches(const Meld& aMeld)
{
    context::TurnControl& referee = aMeld.context().turnControl();
    int naturals = 0;
    for (const cards::CardId* card : aMeld.row())
    {
        if (!card->isJoker())
        {
            ++naturals;
        }
        else if (!referee.isJokerFree(card))
        {
            return false;
        }
    }
    return naturals == 1;
}

void UndecidedMeldType::refresh()
{
    if (!matches(meld()))
    {
        retype();
        return;
    }
    mRunView.get()->analyse();
    mSetView.analyse();
}

void UndecidedMeldType::positionsForMeld(Meld& aAdded, Positions& aPositions)
{
    Positions positions;
    mSetView.positionsForMeld(aAdded, positions);
    Positions runPositions;
    mRunView.get()->positionsForMeld(aAdded, runPositions);
    for (double position : runPositions)
    {
        if (std::find(positions.begin(), positions.end(), position) == positions.end())
        {
            positions.push_back(position);
        }
    }
    std::sort(positions.begin(), positions.end());
    // One view's refusal must not stand as the explanation when the other view found a place.
    context().clearExplanation();
    if (positions.empty())
    {
        context().explain(context::MoveMessageId::NO_FIT);
    }
    aPositions.insert(aPositions.end(), positions.begin(), positions.end());
}

void UndecidedMeldType::insert(double aPosition, Meld& aAdded)
{
    Positions setPositions;
    mSetView.positionsForMeld(aAdded, setPositions);
    context().clearExplanation();
    // The set view wins a position that both views offer; a position it does not offer goes to the
    // run view.
    if (std::find(setPositions.begin(), setPositions.end(), aPosition) != setPositions.end())
    {
        mSetView.insert(aPosition, aAdded);
    }
    else
    {
        mRunView.get()->insert(aPosition, aAdded);
    }
}

int UndecidedMeldType::points() const
{
    return std::max(mSetView.points(), mRunView.get()->points());
}

int UndecidedMeldType::freeJokerCount() const
{
    return std::max(mSetView.freeJokerCount(), mRunView.get()->freeJokerCount());
}

void UndecidedMeldType::inquire(MeldInquirer& aInquirer) const
{
    mRunView.get()->inquire(aInquirer);
    mSetView.inquire(aInquirer);
}

} // namespace vuzadureza::tavrin::meld
