#pragma once

#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/util/OrderedSet.h"

#include <memory>

namespace vuzadureza::tavrin::rummi {
class GameType;
}

namespace vuzadureza::tavrin::context {

// The referee of one seat's turn, for the human and the computer players alike. It
// keeps an account of the turn from the hooks the containers call (what was drawn,
// whether own cards lie on the table, which cards were loose at the start, which
// made the opening, which jokers were freed), answers the predicates under the rules
// of the game type (draws and play after the final draw, the opening, the joker
// rules, spare slots, trading duplicates, must-play), records the reason of every
// refusal through Context::explain, and tells how the turn may end.
//
// A card is loose when it lay in a hand or in the stock at the start of the turn
// (cards drawn or received in a trade count; cards taken from the table or from a
// spare slot don't). The computer opponent judges its trials on copies of this
// control (copyFor takes the whole account).
class PlayerTurnControl : public TurnControl
{
public:
    using Cards = util::OrderedSet<const cards::CardId*, cards::CardId::COUNT>;
    using FewCards = util::OrderedSet<const cards::CardId*, 16>;

    PlayerTurnControl(Context& aContext, int aSeat);
    // A copy of aOther's account bound to aContext; the game type is aContext's.
    PlayerTurnControl(Context& aContext, const PlayerTurnControl& aOther);

    std::unique_ptr<TurnControl> copyFor(Context& aContext) const override;

    void start() override;
    void resetLoose() override;
    void releaseHeld() override;
    int seat() const override { return mSeat; }

    void fromStock(const cards::CardId* aCard) override;
    void fromHand(int aSeat) override;
    void toHand(int aSeat) override;
    void fromTable() override;
    void toTable() override;
    void jokerFreed(const cards::CardId* aJoker) override;
    void fromSpare() override;
    void toSpare() override;
    void endTurn() override;

    bool acceptsInput() override;
    bool mayDraw() override;
    bool mayPickFromHand(const cards::CardId* /*aCard*/) override { return true; }
    bool mayDropOnHand(int aSeat, cards::CardSpan aCards) override;
    bool mayTrade(const cards::CardId* aCard) override;
    bool mayPickFromTable(cards::CardSpan aCards) override;
    bool mayMoveJokers(cards::CardSpan aCards) override;
    bool mayDropOnTable(cards::CardSpan aCards) override;
    bool maySwapJoker(const cards::CardId* aJoker, const cards::CardId* aReplacing) override;
    bool mayCombine(cards::CardSpan aDropped, cards::CardSpan aExisting, CombineCheck aCheck) override;
    bool mayPickFromSpare() override;
    bool mayDropOnSpare(cards::CardSpan aCards) override;

    int endState() override;
    bool drawsExhausted() override;
    bool mayAct() override;
    bool hasLaid() override { return mLaid; }
    bool needsOpening() override { return mNeedsOpening; }
    bool wasLoose(const cards::CardId* aCard) override { return mLooseCards.contains(aCard); }
    bool wereLoose(cards::CardSpan aCards) override;
    bool isJokerFree(const cards::CardId* aJoker) override;

    // Must-play applies: the seat can play (asked again first while the answer is
    // stale) and its draws are not used up. Never without the rule.
    bool mustPlay();

    // The account, for the computer opponent and for tests.
    int draws() const { return mDraws; }
    bool holding() const { return mHolding; }
    bool playable() const { return mPlayable; }
    bool playableStale() const { return mPlayableStale; }
    const Cards& looseCards() const { return mLooseCards; }
    const FewCards& spareCards() const { return mSpareCards; }
    const FewCards& openingCards() const { return mOpeningCards; }
    const FewCards& freedJokers() const { return mFreedJokers; }

protected:
    void finishTurn() override;

private:
    // Asks whether the seat can play, with aExtraCard counted in its hand, unless
    // the rule is off or a true answer stands. Not asked again from inside its own
    // search: the copies the search plays on carry this account, stale flag and all.
    void testMustPlay(const cards::CardId* aExtraCard);
    // Cards were picked up (true) or put down; the laid flag follows.
    void hold(bool aHolding);
    // The laid flag follows the table: some loose card lies on it. Tells the context.
    void refreshLaid();
    // While the opening restricts the turn: own complete melds worth the opening
    // minimum open the hand.
    void testOpening();
    // Why a move is refused while the opening restricts the turn; always false.
    bool explainOpening();

    bool allLoose(cards::CardSpan aCards) const;
    // A spare slot holds a card that was not on a spare slot at the start of the turn.
    bool cardParked() const;
    // The spare slots no longer hold exactly the cards they held at the start of the turn.
    bool sparesChanged() const;
    // The joker rules of the game type, read once: the meld kinds ask often.
    struct JokerRules
    {
        bool replace = false;
        bool repnw = false;
        bool fix = false;
        bool reuse = false;
    };
    static JokerRules jokerRules(const rummi::GameType& aGameType);

    int mSeat;
    std::shared_ptr<const rummi::GameType> mGameType;
    JokerRules mJokers;
    int mDraws = 0;
    bool mLaid = false;
    bool mHolding = false;
    bool mPlayable = false;
    bool mPlayableStale = true;
    bool mNeedsOpening = false;
    Cards mLooseCards;
    FewCards mSpareCards;
    FewCards mOpeningCards;
    FewCards mFreedJokers;
    util::OrderedSet<const cards::CardId*> mScratch;
};

} // namespace vuzadureza::tavrin::context
