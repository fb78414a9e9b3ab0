#pragma once

#include "vuzadureza/tavrin/cards/CardId.h"
#include "vuzadureza/tavrin/thinker/CardSource.h"
#include "vuzadureza/tavrin/util/OrderedSet.h"
#include "vuzadureza/tavrin/util/SmallVector.h"

#include <memory>

namespace vuzadureza::tavrin::context {
class Context;
}
namespace vuzadureza::tavrin::server {
class MeldMove;
}

namespace vuzadureza::tavrin::thinker {

struct Anchor;

// One step of a plan: which cards to take, from where and in which order, and
// where to put them: as a new table meld, into a table meld at an insert index,
// or onto a spare slot. Table melds are named by their first card, and cards are
// pooled, so a step made on one copy of a position plays unchanged on another.
// The order of the sources is the order in which the cards are laid together.
class PlanStep
{
public:
    using Sources = util::SmallVector<CardSource, 16>;
    using Faces = util::OrderedSet<const cards::FaceId*, 32>;

    enum class Destination
    {
        NEW_MELD,
        MELD,
        SPARE,
    };

    PlanStep() = default;

    const Sources& sources() const { return mSources; }
    int size() const { return static_cast<int>(mSources.size()); }
    void add(const CardSource& aSource) { mSources.push_back(aSource.withoutAlternate()); }

    Destination destination() const { return mDestination; }
    const cards::CardId* meldId() const { return mMeldId; }
    double index() const { return mIndex; }
    int slot() const { return mSlot; }

    // Points the step at the anchor's meld when every source may go there; false
    // and no change otherwise.
    bool toMeld(const Anchor& aAnchor);
    void toSpare(int aSlot);

    // Every source already in the step admits aSource.
    bool admits(const CardSource& aSource) const;
    bool hasLooseOrHand() const;
    bool allLooseOrHand() const;
    // True for an empty step too.
    bool firstIsLooseOrHand() const;
    bool hasJoker() const;
    // Under the joker option "reuse": a new meld takes at most one joker that was on
    // the table or a spare slot at turn start, and then only with natural cards that
    // were all in a hand or the stock.
    bool jokerReuseAllowed(context::Context& aContext, const CardSource& aSource) const;

    // Puts the step into the form in which it is played on aContext: a new meld that
    // holds a whole table meld becomes an addition to that meld, and the cards are
    // ordered so that each one lies next to those taken before it.
    void normalise(context::Context& aContext);

    // The move that plays the step: the taking verb of each source in order, then the
    // destination's verb.
    std::shared_ptr<server::MeldMove> toMeldMove() const;

    template <typename Out> void cards(Out& aCards) const
    {
        for (const CardSource& source : mSources)
        {
            aCards.push_back(source.card());
        }
    }
    void collectFaces(Faces& aFaces) const;

private:
    void normaliseRun(context::Context& aContext);
    void normaliseSet(context::Context& aContext);
    // Rewrites the step as an addition to the table meld of that first card; keeps
    // it as it is when the meld offers no place for the rest.
    void rewriteOnto(context::Context& aContext, const cards::CardId* aMeldId);

    Sources mSources;
    Destination mDestination = Destination::NEW_MELD;
    const cards::CardId* mMeldId = nullptr;
    double mIndex = 0;
    int mSlot = 0;
};

} // namespace vuzadureza::tavrin::thinker
