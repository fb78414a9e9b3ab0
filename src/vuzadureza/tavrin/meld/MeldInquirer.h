#pragma once

#include "vuzadureza/tavrin/cards/CardId.h"

namespace vuzadureza::tavrin::meld {

// Told by a meld which faces it could take and where. The meld tag is the meld's
// first card, by which moves and plans name a table meld; the position is where
// the face would go (n + 0.5 for a joker swap). The same face may be offered at
// several positions.
class MeldInquirer
{
public:
    virtual ~MeldInquirer() = default;

    // A face that extends a run downwards or upwards; aCount bounds how many cards the
    // run could grow by in that direction, starting with this face.
    virtual void offerBelow(int aSuit, int aValue, const cards::CardId* aTag, double aPosition, int aCount) = 0;
    virtual void offerAbove(int aSuit, int aValue, const cards::CardId* aTag, double aPosition, int aCount) = 0;
    // A face that could go inside a meld: splitting a run, or completing a set.
    virtual void offerInsert(int aSuit, int aValue, const cards::CardId* aTag, double aPosition) = 0;
    // A face that could take a joker's place.
    virtual void offerJokerSwap(int aSuit, int aValue, const cards::CardId* aTag, double aPosition) = 0;
};

} // namespace vuzadureza::tavrin::meld
