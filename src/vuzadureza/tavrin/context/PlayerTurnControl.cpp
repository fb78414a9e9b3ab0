/*
 * Referees the turn of one seat by keeping an account of the draws made and of where the cards lay
 * when the turn began. start() fills the account, the from and to hooks update it as cards move,
 * and the may predicates judge moves against it. Cards that lay in a hand or the stock at the
 * start count as loose; those on the table or a spare slot do not. endState() weighs the account
 * and the table into a verdict, and endTurn() finishes the turn when that verdict is IMMEDIATE.
 */
#include "vuzadureza/tavrin/context/PlayerTurnControl.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/MustPlayOracle.h"
#include "vuzadureza/tavrin/context/Session.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/rummi/GameType.h"

#include <algorithm>

namespace vuzadureza::tavrin::context {

namespace {

// Set while the must-play search runs. The search plays on copies of the context
// whose referees carry the asking referee's account, so each of them would ask the
// same question again, and their copies again, without end.
thread_local bool tMustPlaySearch = false;

// Scope guard, so the flag also falls when the search throws. It resets to false rather than to
// the previous value, which works because testMustPlay returns before making a second guard. The
// flag is per thread: copies notice it when they are played on the thread that asked.
class MustPlaySearch
{
public:
    MustPlaySearch() { tMustPlaySearch = true; }
    MustPlaySearch(const MustPlaySearch&) = delete;
    MustPlaySearch& operator=(const MustPlaySearch&) = delete;
    ~MustPlaySearch() { tMustPlaySearch = false; }
};

} // namespace

// jokerRules reads mGameType, so mGameType has to be declared before mJokers in the class.
PlayerTurnControl::PlayerTurnControl(Context& aContext, int aSeat)
    : TurnControl(aContext), mSeat(aSeat), mGameType(aContext.sharedGameType()), mJokers(jokerRules(*mGameType))
{
}

// Carries the whole account over, but takes the game type and the joker flags from the new
// context.
PlayerTurnControl::PlayerTurnControl(Context& aContext, const PlayerTurnControl& aOther)
    : TurnControl(aContext),
      mSeat(aOther.mSeat),
      mGameType(aContext.sharedGameType()),
      mJokers(jokerRules(*mGameType)),
      mDraws(aOther.mDraws),
      mLaid(aOther.mLaid),
      mHolding(aOther.mHolding),
      mPlayable(aOther.mPlayable),
      mPlayableStale(aOther.mPlayableStale),
      mNeedsOpening(aOther.mNeedsOpening),
      mLooseCards(aOther.mLooseCards),
      mSpareCards(aOther.mSpareCards),
      mOpeningCards(aOther.mOpeningCards),
      mFreedJokers(aOther.mFreedJokers)
{
}

std::unique_ptr<TurnControl> PlayerTurnControl::copyFor(Context& aContext) const
{
    return std::make_unique<PlayerTurnControl>(aContext, *this);
}

// --- account and hooks ---

void PlayerTurnControl::start()
{
    // The sets and mNeedsOpening must be ready before testMustPlay, because the copies searched
    // there inherit them.
    resetLoose();
    mNeedsOpening = !context().position().hand(mSeat).isOpened();
    testMustPlay(nullptr);
    context().refreshUndo();
    refreshLaid();
}

// Every hand and the whole stock go in, not just this seat's cards, so a card drawn or traded in
// later is already loose when it arrives.
void PlayerTurnControl::resetLoose()
{
    const position::Position& position = context().position();
    mLooseCards.clear();
    for (int seat = 0; seat < position::Position::SEATS; ++seat)
    {
        mLooseCards.addAll(position.hand(seat).cards());
    }
    mLooseCards.addAll(position.stock().cards());
    mSpareCards.clear();
    for (int slot = 0; slot < position::Position::SPARES; ++slot)
    {
        if (const cards::CardId* card = position.spare(slot).card())
        {
            mSpareCards.add(card);
        }
    }
    mFreedJokers.clear();
}

void PlayerTurnControl::releaseHeld()
{
    hold(false);
}

// Counts the draw first, so the tests below see it included. With more() at 1 and no pafd, the
// first draw makes mDraws 1 and the must-play question is skipped, since nothing may be played
// afterwards.
void PlayerTurnControl::fromStock(const cards::CardId* aCard)
{
    ++mDraws;
    if (mDraws < mGameType->more() || mGameType->pafd())
    {
        // The drawn card is not in the hand yet, so it is passed along to be counted as one of the
        // seat's cards.
        testMustPlay(aCard);
    }
    mHolding = true;
    // A draw cannot be undone.
    context().refreshUndo();
    refreshLaid();
}

void PlayerTurnControl::fromHand(int aSeat)
{
    // Cards leaving another seat's hand do not put this seat into the holding state.
    if (aSeat == context().turnSeat())
    {
        hold(true);
    }
}

void PlayerTurnControl::toHand(int aSeat)
{
    if (aSeat == context().turnSeat())
    {
        hold(false);
    }
}

void PlayerTurnControl::fromTable()
{
    hold(true);
}

void PlayerTurnControl::toTable()
{
    mHolding = false;
    // Runs before refreshLaid, whose changed() call should find the hand already marked as opened.
    testOpening();
    refreshLaid();
}

// While mHolding is set, mayDraw refuses without a message. The laid state is refreshed too,
// because lifting the last loose card off the table makes mLaid false again.
void PlayerTurnControl::hold(bool aHolding)
{
    mHolding = aHolding;
    refreshLaid();
}

void PlayerTurnControl::jokerFreed(const cards::CardId* aJoker)
{
    // A loose joker is free anyway, so just those that began the turn outside the hands and the
    // stock need recording.
    if (!mLooseCards.contains(aJoker))
    {
        mFreedJokers.add(aJoker);
    }
}

void PlayerTurnControl::fromSpare()
{
    hold(true);
}

void PlayerTurnControl::toSpare()
{
    hold(false);
}

// Any verdict but IMMEDIATE leaves the turn running; where endState recorded a reason, it stays
// pending.
void PlayerTurnControl::endTurn()
{
    if (endState() == IMMEDIATE)
    {
        finishTurn();
    }
}

void PlayerTurnControl::finishTurn()
{
    // From here on only this seat's cards count as loose and no joker as free, so the
    // final re-typing of the table treats every table joker as bound.
    mLooseCards.clear();
    mLooseCards.addAll(context().position().hand(mSeat).cards());
    mSpareCards.clear();
    mFreedJokers.clear();
    TurnControl::finishTurn();
}

bool PlayerTurnControl::acceptsInput()
{
    return context().session().humanSeat() == mSeat;
}

// --- queries ---

bool PlayerTurnControl::drawsExhausted()
{
    // With more() at 3 and no pafd, the third draw exhausts the draws. With pafd this stays false
    // however many were made, so cards can still be played after the last draw.
    return mDraws >= mGameType->more() && !mGameType->pafd();
}

bool PlayerTurnControl::mayAct()
{
    // Like the other refusals here, this returns what explain answers and so relies on that being
    // false.
    return !drawsExhausted() || context().explain(MoveMessageId::NO_PLAY_AFTER_DRAW);
}

bool PlayerTurnControl::wereLoose(cards::CardSpan aCards)
{
    return allLoose(aCards);
}

bool PlayerTurnControl::isJokerFree(const cards::CardId* aJoker)
{
    // Without the replace rule every joker is free.
    return !mJokers.replace || mLooseCards.contains(aJoker) || mSpareCards.contains(aJoker) ||
           mFreedJokers.contains(aJoker);
}

bool PlayerTurnControl::mustPlay()
{
    if (mPlayableStale)
    {
        // Cleared first because testMustPlay returns early while mPlayable is true and would keep
        // the outdated answer.
        mPlayable = false;
        testMustPlay(nullptr);
    }
    return mPlayable && !drawsExhausted();
}

// --- predicates ---

bool PlayerTurnControl::mayDraw()
{
    if (mHolding)
    {
        return false;
    }
    const int more = mGameType->more();
    // Laying a loose card closes the draws just as using them up does; both end in NO_MORE_DRAWS.
    if (mDraws < more && !mLaid)
    {
        const position::Position& position = context().position();
        if (mustPlay())
        {
            return context().explain(MoveMessageId::PLAY_BEFORE_DRAW);
        }
        // Concerns the last draw alone: with more() at 3 a newly parked card is tolerated for the
        // first two draws and refused at mDraws 2, because no play could follow to justify it.
        // Under pafd play can follow, so the test is skipped.
        if (mDraws == more - 1 && !mGameType->pafd() && cardParked())
        {
            return context().explain(MoveMessageId::SPARE_NEEDS_LAYING);
        }
        if (!position.tabletop().allComplete())
        {
            return context().explain(MoveMessageId::INCOMPLETE_MELDS);
        }
        if (position.stock().isEmpty())
        {
            return context().explain(MoveMessageId::STOCK_EMPTY);
        }
        return true;
    }
    return context().explain(MoveMessageId::NO_MORE_DRAWS);
}

bool PlayerTurnControl::mayDropOnHand(int aSeat, cards::CardSpan aCards)
{
    if (aSeat == mSeat)
    {
        // Comes before the looseness test, which an opening card that is still loose would pass.
        if (std::any_of(aCards.begin(), aCards.end(),
                        [this](const cards::CardId* aCard) { return mOpeningCards.contains(aCard); }))
        {
            return context().explain(MoveMessageId::OPENING_CARDS_STAY);
        }
        if (!allLoose(aCards))
        {
            return context().explain(MoveMessageId::TABLE_CARDS_STAY);
        }
        return true;
    }
    // The human's hand takes cards on another seat's turn (the card a trade returns).
    return aSeat == context().session().humanSeat();
}

bool PlayerTurnControl::mayTrade(const cards::CardId* aCard)
{
    if (mLaid)
    {
        return context().explain(MoveMessageId::TRADE_BEFORE_LAYING);
    }
    // A card that began the turn on the table or a spare slot is not loose and so cannot be
    // traded.
    if (!mLooseCards.contains(aCard) || !context().position().hand(mSeat).hasFace(aCard->face()))
    {
        return context().explain(MoveMessageId::NOT_TRADABLE);
    }
    return true;
}

bool PlayerTurnControl::mayPickFromTable(cards::CardSpan aCards)
{
    if (!mayAct())
    {
        return false;
    }
    // Before the opening, the seat can still rearrange the loose cards it laid itself.
    if (mNeedsOpening && !allLoose(aCards))
    {
        return explainOpening();
    }
    if (mJokers.replace)
    {
        for (const cards::CardId* card : aCards)
        {
            if (card->isJoker() && !mLooseCards.contains(card) && !mSpareCards.contains(card) &&
                !mFreedJokers.contains(card))
            {
                return context().explain(mJokers.repnw ? MoveMessageId::JOKER_HAND_CARD_ONLY
                                                                               : MoveMessageId::JOKER_REPLACE_ONLY);
            }
        }
    }
    return true;
}

bool PlayerTurnControl::mayMoveJokers(cards::CardSpan aCards)
{
    if (!mJokers.fix)
    {
        return true;
    }
    // Unlike the table pick, a joker that lay on a spare slot at the start is not exempt.
    for (const cards::CardId* card : aCards)
    {
        if (card->isJoker() && !mLooseCards.contains(card) && !mFreedJokers.contains(card))
        {
            return context().explain(MoveMessageId::JOKER_FIXED);
        }
    }
    return true;
}

bool PlayerTurnControl::mayDropOnTable(cards::CardSpan aCards)
{
    // Tested ahead of mayAct, so when both would refuse, the opening is the reason given.
    if (mNeedsOpening && !allLoose(aCards))
    {
        return explainOpening();
    }
    return mayAct();
}

bool PlayerTurnControl::maySwapJoker(const cards::CardId* aJoker, const cards::CardId* aReplacing)
{
    // One loose card of the pair is enough: a hand card may replace a table joker, while a card
    // from the table or a spare slot may not.
    if (!mJokers.repnw || mLooseCards.contains(aJoker) || mLooseCards.contains(aReplacing))
    {
        return true;
    }
    return context().explain(MoveMessageId::JOKER_HAND_CARD_ONLY);
}

bool PlayerTurnControl::mayCombine(cards::CardSpan aDropped, cards::CardSpan aExisting, CombineCheck aCheck)
{
    // Other checks skip the act and opening tests, but the freed-joker test below applies to them
    // as well.
    if (aCheck == CombineCheck::ALL_RULES)
    {
        if (!mayAct())
        {
            return false;
        }
        if (mNeedsOpening && (!allLoose(aDropped) || !allLoose(aExisting)))
        {
            return explainOpening();
        }
    }
    if (mJokers.reuse)
    {
        const auto freed = [this](const cards::CardId* aCard) { return mFreedJokers.contains(aCard); };
        const bool withFreed = std::any_of(aDropped.begin(), aDropped.end(), freed) ||
                               std::any_of(aExisting.begin(), aExisting.end(), freed);
        // A joker freed this turn goes only with cards from the hand.
        const auto ownOrFreed = [this](const cards::CardId* aCard) {
            return mFreedJokers.contains(aCard) || mLooseCards.contains(aCard);
        };
        // Both sides must qualify: a freed joker dropped with a hand card onto two loose cards
        // passes, but one bound table card among them refuses the move.
        if (withFreed && !(std::all_of(aDropped.begin(), aDropped.end(), ownOrFreed) &&
                           std::all_of(aExisting.begin(), aExisting.end(), ownOrFreed)))
        {
            return context().explain(MoveMessageId::FREED_JOKER_WITH_HAND);
        }
    }
    return true;
}

bool PlayerTurnControl::mayPickFromSpare()
{
    // Asks the hand rather than mNeedsOpening, so a seat that opens this turn can use the spare
    // slots at once, even where mNeedsOpening stays set until the next turn.
    if (mGameType->hasFmin() && !context().position().hand(mSeat).isOpened())
    {
        return explainOpening();
    }
    return mayAct();
}

bool PlayerTurnControl::mayDropOnSpare(cards::CardSpan aCards)
{
    if (!mayAct())
    {
        return false;
    }
    // A card that lay on a spare slot at the start may always go back.
    if (std::all_of(aCards.begin(), aCards.end(),
                    [this](const cards::CardId* aCard) { return mSpareCards.contains(aCard); }))
    {
        return true;
    }
    // A newly parked card needs a loose card on the table first.
    if (!mLaid)
    {
        return context().explain(MoveMessageId::SPARE_NEEDS_LAYING);
    }
    if (mJokers.reuse &&
        std::any_of(aCards.begin(), aCards.end(),
                    [this](const cards::CardId* aCard) { return mFreedJokers.contains(aCard); }))
    {
        return context().explain(MoveMessageId::FREED_JOKER_WITH_HAND);
    }
    return true;
}

// --- end state ---

int PlayerTurnControl::endState()
{
    const bool must = mustPlay();
    // Refusals below answer MUST_PLAY instead of BLOCKED while the seat still has to play.
    const int blocked = must ? MUST_PLAY : BLOCKED;
    const bool parked = cardParked();
    if (!mLaid && parked)
    {
        context().explain(MoveMessageId::SPARE_NEEDS_LAYING);
        return blocked;
    }
    if (!mLaid && sparesChanged())
    {
        context().explain(MoveMessageId::SPARE_CHANGED);
        return blocked;
    }

    const position::Position& position = context().position();
    const int more = mGameType->more();
    // Once the draws are used up, must can be true only under pafd, because mustPlay() is false
    // when drawsExhausted() holds.
    if (mLaid || (mDraws >= more && !must))
    {
        if (!position.tabletop().allComplete())
        {
            context().explain(MoveMessageId::INCOMPLETE_MELDS);
            return blocked;
        }
        // With fmin() at 30 and 24 points laid, the hand is still unopened and the turn is held
        // with 30 as the message's argument.
        if (mLaid && mGameType->hasFmin() && !position.hand(mSeat).isOpened())
        {
            context().explain(MoveMessageId::OPENING_TOO_LOW, {mGameType->fmin()});
            return blocked;
        }
        // Parking the last card does not count as emptying the hand.
        if (position.hand(mSeat).isEmpty() && parked)
        {
            context().explain(MoveMessageId::LAST_CARD_PARKED);
            return blocked;
        }
        return IMMEDIATE;
    }
    // One draw remains. With more() at 1 this holds from the start of the turn; with more() at 3,
    // after two draws, and before that the result is DRAW while the stock has cards.
    if (mDraws == more - 1 && !mGameType->pafd() && !must)
    {
        if (!position.tabletop().allComplete())
        {
            context().explain(MoveMessageId::INCOMPLETE_MELDS);
            return blocked;
        }
        return position.stock().isEmpty() ? IMMEDIATE : DRAW_LAST;
    }
    if (mDraws < more && position.stock().isEmpty())
    {
        return IMMEDIATE;
    }
    return must ? MUST_PLAY : DRAW;
}

// --- helpers ---

void PlayerTurnControl::testMustPlay(const cards::CardId* aExtraCard)
{
    // A positive answer is kept, so further draws start no new search. Inside a search, copies
    // leave mPlayable false, and the must-play rule does not bind them.
    if (!mGameType->must() || mPlayable || tMustPlaySearch)
    {
        return;
    }
    bool playable = false;
    if (MustPlayOracle* oracle = MustPlayOracle::current())
    {
        MustPlaySearch search;
        playable = oracle->canPlay(context(), aExtraCard);
    }
    mPlayable = playable;
    mPlayableStale = false;
}

void PlayerTurnControl::refreshLaid()
{
    // Derived from the table each time rather than counted, so taking every loose card back makes
    // mLaid false and reopens drawing.
    const auto table = context().position().tabletop().allCards();
    mLaid = std::any_of(table.begin(), table.end(),
                        [this](const cards::CardId* aCard) { return mLooseCards.contains(aCard); });
    context().changed();
}

void PlayerTurnControl::testOpening()
{
    if (!mNeedsOpening)
    {
        return;
    }
    mScratch.clear();
    const int points = context().position().tabletop().handMeldPoints(mScratch);
    // With fmin() at 30, melds worth 24 change nothing, while 33 open the hand and tie the
    // reported cards to the table.
    if (points >= mGameType->fmin())
    {
        mOpeningCards.addAll(mScratch);
        context().position().hand(mSeat).markOpened();
        // Without fman the flag stays set: cards that are not loose remain out of reach until the
        // next start(), and later melds this turn are added to mOpeningCards by the same test.
        if (mGameType->fman())
        {
            mNeedsOpening = false;
        }
    }
}

bool PlayerTurnControl::explainOpening()
{
    // Opened, yet still barred from the table this turn, which is the case testOpening leaves
    // without fman.
    if (mNeedsOpening && context().position().hand(mSeat).isOpened())
    {
        return context().explain(MoveMessageId::NO_TABLE_IN_OPENING_TURN);
    }
    const int fmin = mGameType->fmin();
    if (fmin > rummi::GameType::FMIN_ANY)
    {
        return context().explain(MoveMessageId::OPEN_FIRST_POINTS, {fmin});
    }
    return context().explain(MoveMessageId::OPEN_FIRST);
}

// True for an empty span.
bool PlayerTurnControl::allLoose(cards::CardSpan aCards) const
{
    return std::all_of(aCards.begin(), aCards.end(),
                       [this](const cards::CardId* aCard) { return mLooseCards.contains(aCard); });
}

// Parked means put on a spare slot this turn; cards that were there at the start do not count.
bool PlayerTurnControl::cardParked() const
{
    const position::Position& position = context().position();
    for (int slot = 0; slot < position::Position::SPARES; ++slot)
    {
        const cards::CardId* card = position.spare(slot).card();
        if (card != nullptr && !mSpareCards.contains(card))
        {
            return true;
        }
    }
    return false;
}

bool PlayerTurnControl::sparesChanged() const
{
    const position::Position& position = context().position();
    std::size_t held = 0;
    for (int slot = 0; slot < position::Position::SPARES; ++slot)
    {
        if (const cards::CardId* card = position.spare(slot).card())
        {
            if (!mSpareCards.contains(card))
            {
                return true;
            }
            ++held;
        }
    }
    // Catches removals: two cards at the start and one of them left gives 1 against 2. Cards that
    // merely switched slots count as unchanged.
    return held != mSpareCards.size();
}

// Read at construction, so a referee keeps the joker rules its context had then.
PlayerTurnControl::JokerRules PlayerTurnControl::jokerRules(const rummi::GameType& aGameType)
{
    return JokerRules{aGameType.hasJokerRule(rummi::GameType::REPLACE),
                      aGameType.hasJokerRule(rummi::GameType::JOKER_REPNW),
                      aGameType.hasJokerRule(rummi::GameType::JOKER_FIX),
                      aGameType.hasJokerRule(rummi::GameType::JOKER_REUSE)};
}

} // namespace vuzadureza::tavrin::context
