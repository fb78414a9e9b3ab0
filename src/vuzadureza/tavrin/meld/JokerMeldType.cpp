/*
 * Keeps a row of free jokers and gives it up through retype once the row no longer matches. Added
 * cards are offered positions according to their own kind, and insert puts them in at the chosen
 * one; Meld refreshes the kind afterwards.
 */
#include "vuzadureza/tavrin/meld/JokerMeldType.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/TurnControl.h"

#include <algorithm>

namespace vuzadureza::tavrin::meld {

bool JokerMeldType::matches(const Meld& aMeld)
{
    context::TurnControl& referee = aMeld.context().turnControl();
    // all_of is true for an empty row, so emptiness needs its own test.
    return !aMeld.isEmpty() && std::all_of(aMeld.row().begin(), aMeld.row().end(), [&referee](const cards::CardId* aCard) {
               return aCard->isJoker() && referee.isJokerFree(aCard);
           });
}

void JokerMeldType::refresh()
{
    if (!matches(meld()))
    {
        retype();
    }
}

RunMeldType* JokerMeldType::asRun()
{
    return &mRunView.make(meld());
}

// The returned view lives in mSetView until the next call, which destroys it and builds another.
SetMeldType* JokerMeldType::asSet()
{
    mSetView.emplace(meld());
    return &*mSetView;
}

void JokerMeldType::positionsForMeld(Meld& aAdded, Positions& aPositions)
{
    const int size = meld().size();
    switch (aAdded.type().kind())
    {
    case MeldKind::RUN:
        // Where the run could take these jokers, read from this meld's side.
        for (double position : aAdded.positionsForMeld(meld()))
        {
            // Jokers before the run mean that the run goes after them, and the reverse; positions
            // inside the run are dropped. With two jokers and a run of three, 0 becomes 2 and 3
            // becomes 0.
            if (position == 0)
            {
                aPositions.push_back(size);
            }
            else if (position == aAdded.size())
            {
                aPositions.push_back(0);
            }
        }
        break;
    case MeldKind::SET:
        if (size + aAdded.size() <= SetMeldType::MAX_SIZE)
        {
            aPositions.push_back(0);
            // The end is offered last because Meld takes the last position when none is asked for.
            aPositions.push_back(size);
        }
        else
        {
            context().explainIfNone(context::MoveMessageId::NO_FIT);
        }
        break;
    default:
        for (int position = 0; position <= size; ++position)
        {
            aPositions.push_back(position);
        }
        break;
    }
}

void JokerMeldType::insert(double aPosition, Meld& aAdded)
{
    CardRow& cards = row();
    cards.insert(cards.begin() + static_cast<int>(aPosition), aAdded.row().begin(), aAdded.row().end());
}

} // namespace vuzadureza::tavrin::meld
