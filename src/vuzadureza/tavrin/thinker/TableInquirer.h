#pragma once

#include "vuzadureza/tavrin/meld/Meld.h"
#include "vuzadureza/tavrin/meld/MeldInquirer.h"
#include "vuzadureza/tavrin/thinker/AnchorMap.h"
#include "vuzadureza/tavrin/thinker/CardPool.h"

namespace vuzadureza::tavrin::context {
class Context;
}

namespace vuzadureza::tavrin::thinker {

// Gathers what a path's position offers beyond the hand: it fills the card pool
// from the spare slots and the table melds, and collects the places where table
// melds accept cards by acting as their inquirer. The common base of the path
// expansion and the spare chooser.
class TableInquirer : public meld::MeldInquirer
{
public:
    // aMoved are the cards the plan has moved so far; they are never offered again
    // as table cards, and melds holding them are never broken.
    TableInquirer(context::Context& aContext, const meld::CardSet& aMoved);

    CardPool& pool() { return mPool; }
    bool acesBoth() const { return mAcesBoth; }

    const AnchorMap& aboveAnchors() const { return mAbove; }
    const AnchorMap& belowAnchors() const { return mBelow; }
    const AnchorMap& insertAnchors() const { return mInsert; }
    const AnchorMap& jokerSwapAnchors() const { return mJokerSwap; }

    void addTableSpares();
    void addSpareSlots();
    void addBreaking();
    void collectAnchors();

    void offerBelow(int aSuit, int aValue, const cards::CardId* aTag, double aPosition, int aCount) override;
    void offerAbove(int aSuit, int aValue, const cards::CardId* aTag, double aPosition, int aCount) override;
    void offerInsert(int aSuit, int aValue, const cards::CardId* aTag, double aPosition) override;
    void offerJokerSwap(int aSuit, int aValue, const cards::CardId* aTag, double aPosition) override;

protected:
    context::Context& context() const { return mContext; }

    // A value brought back into 1 to 13 under aces both, or left as it is.
    int wrap(int aValue) const;

private:
    context::Context& mContext;
    const meld::CardSet& mMoved;
    bool mAcesBoth;
    CardPool mPool;
    AnchorMap mAbove;
    AnchorMap mBelow;
    AnchorMap mInsert;
    AnchorMap mJokerSwap;
};

} // namespace vuzadureza::tavrin::thinker
