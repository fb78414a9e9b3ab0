#pragma once

#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/util/OrderedSet.h"

namespace vuzadureza::tavrin::context {

// The referee while the turn belongs to no seat and the system moves cards itself:
// the deal, the refill of the spare slots and penalty draws. Cards may be drawn and
// dropped into hands and spare slots (and so combined in the cards being moved);
// nothing may be taken from a hand, the table or a spare slot.
class IdleTurnControl : public TurnControl
{
public:
    explicit IdleTurnControl(Context& aContext) : TurnControl(aContext) {}

    std::unique_ptr<TurnControl> copyFor(Context& aContext) const override;

    bool mayDraw() override { return true; }
    bool mayDropOnHand(int /*aSeat*/, cards::CardSpan /*aCards*/) override { return true; }
    bool mayCombine(cards::CardSpan /*aDropped*/, cards::CardSpan /*aExisting*/, CombineCheck /*aCheck*/) override
    {
        return true;
    }
    bool mayDropOnSpare(cards::CardSpan /*aCards*/) override { return true; }

    // A joker is free unless it lay in a table meld when first asked and the game type
    // binds table jokers (repl).
    bool isJokerFree(const cards::CardId* aJoker) override;

private:
    using TableJokers = util::OrderedSet<const cards::CardId*, cards::CardId::JOKERS>;

    // The jokers lying on the table, when the game type binds table jokers; else none.
    TableJokers collectTableJokers() const;

    bool mCollected = false;
    TableJokers mTableJokers;
};

} // namespace vuzadureza::tavrin::context
