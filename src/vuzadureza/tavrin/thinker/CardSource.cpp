/*
 * Decides from a source's priority which cards may share a step with it and which table melds it
 * may join; only cards drawn from a table meld are restricted.
 */
#include "vuzadureza/tavrin/thinker/CardSource.h"

namespace vuzadureza::tavrin::thinker {

void CardSource::setAlternate(const CardSource* aAlternate)
{
    if (mPriority == TABLE_BREAK)
    {
        mAlternate = aAlternate;
    }
}

CardSource CardSource::withoutAlternate() const
{
    CardSource copy = *this;
    copy.mAlternate = nullptr;
    return copy;
}

bool CardSource::admits(const CardSource& aOther) const
{
    switch (mPriority)
    {
    case TABLE_SPARE:
        return !fromSameMeld(aOther);
    case TABLE_BREAK:
        return isJoker() || aOther.isJoker() || !fromSameMeld(aOther);
    // Loose, hand and spare sources carry no meld id, so there is nothing to compare.
    default:
        return true;
    }
}

bool CardSource::mayGoTo(const cards::CardId* aMeldId) const
{
    if (mPriority == TABLE_SPARE || mPriority == TABLE_BREAK)
    {
        return mMeldId != aMeldId;
    }
    return true;
}

} // namespace vuzadureza::tavrin::thinker
