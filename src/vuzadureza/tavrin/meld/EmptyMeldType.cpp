/*
 * Accepts a first row of cards and then gives way: insert copies the row in, and the refresh that
 * Meld runs next calls retype.
 */
#include "vuzadureza/tavrin/meld/EmptyMeldType.h"

namespace vuzadureza::tavrin::meld {

void EmptyMeldType::refresh()
{
    if (!meld().isEmpty())
    {
        retype();
    }
}

void EmptyMeldType::positionsForMeld(Meld& /*aAdded*/, Positions& aPositions)
{
    aPositions.push_back(0);
}

void EmptyMeldType::insert(double /*aPosition*/, Meld& aAdded)
{
    row().assign(aAdded.row().begin(), aAdded.row().end());
}

bool EmptyMeldType::canRemoveAt(int /*aIndex*/)
{
    return false;
}

} // namespace vuzadureza::tavrin::meld
