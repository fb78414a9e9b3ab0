/*
 * Keeps one seat's cards, opened flag and skips, and moves cards between the hand and melds under
 * the turn control's rules. takeInto(), putBack() and trade() ask for permission themselves and
 * change nothing when refused; the first two report to the turn control once the cards have moved.
 * These moves need a context, although a hand can be built without one. serialize() and
 * deserialize() share a text form of flag, optional skip count and cards.
 */
#include "vuzadureza/tavrin/position/Hand.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/meld/Meld.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/position/CardCodes.h"
#include "vuzadureza/tavrin/position/ReadError.h"

#include <bitset>
#include <charconv>

namespace vuzadureza::tavrin::position {

using cards::CardId;
using cards::FaceId;
using context::MoveMessageId;

namespace {

// A dense index of a face: the 52 naturals, then the joker.
std::size_t faceIndex(const FaceId* aFace)
{
    if (aFace->isJoker())
    {
        return FaceId::SUIT_COUNT * FaceId::MAX_VALUE;
    }
    // Suit 0 with value 1 gives 0 and suit 3 with value 13 gives 3 * 13 + 12 = 51, so the joker's
    // 52 is free.
    return static_cast<std::size_t>(aFace->suit() * FaceId::MAX_VALUE + aFace->value() - 1);
}

} // namespace

// A hand starts opened when its game type has no fmin; without a context it starts unopened.
Hand::Hand(context::Context* aContext, int aSeat)
    : mContext(aContext), mSeat(aSeat), mOpened(aContext != nullptr && !aContext->gameType().hasFmin())
{
}

Hand::Hand(context::Context* aContext, const Hand& aOther)
    : mContext(aContext), mSeat(aOther.mSeat), mOpened(aOther.mOpened), mSkips(aOther.mSkips), mCards(aOther.mCards)
{
}

bool Hand::hasFace(const FaceId* aFace) const
{
    for (const CardId* card : mCards)
    {
        // Faces are compared by address, which relies on one shared object for each face.
        if (card->face() == aFace)
        {
            return true;
        }
    }
    return false;
}

void Hand::addCards(cards::CardSpan aCards)
{
    for (const CardId* card : aCards)
    {
        mCards.add(card);
    }
}

bool Hand::canTakeInto(const CardId* aCard, meld::Meld& aMeld)
{
    return mContext->turnControl().mayPickFromHand(aCard) && aMeld.canAddCard(aCard);
}

bool Hand::takeInto(const CardId* aCard, meld::Meld& aMeld)
{
    if (!mCards.contains(aCard) || !canTakeInto(aCard, aMeld))
    {
        return false;
    }
    aMeld.addCard(aCard);
    mCards.remove(aCard);
    mContext->turnControl().fromHand(mSeat);
    return true;
}

bool Hand::canPutBack(meld::Meld& aMeld)
{
    return mContext->turnControl().mayDropOnHand(mSeat, aMeld.span());
}

bool Hand::putBack(meld::Meld& aMeld)
{
    if (!canPutBack(aMeld))
    {
        return false;
    }
    // The span refers to the meld's own cards, so they must be added here before the meld is
    // cleared.
    addCards(aMeld.span());
    aMeld.clear();
    mContext->turnControl().toHand(mSeat);
    return true;
}

bool Hand::consumeSkip()
{
    if (mSkips <= 0)
    {
        return false;
    }
    --mSkips;
    return true;
}

// The first card of a face is kept out and each later one is listed, so three cards of one face
// give two duplicates. Jokers share one face index and count alike unless excluded. The result is
// a member that the next call overwrites, so a caller must not hold the reference across calls.
const Hand::Duplicates& Hand::duplicates(Jokers aJokers) const
{
    mDuplicates.clear();
    std::bitset<FaceId::SUIT_COUNT * FaceId::MAX_VALUE + 1> seen;
    for (const CardId* card : mCards)
    {
        if (card->isJoker() && aJokers == Jokers::EXCLUDED)
        {
            continue;
        }
        const std::size_t face = faceIndex(card->face());
        if (seen.test(face))
        {
            mDuplicates.add(card);
        }
        seen.set(face);
    }
    return mDuplicates;
}

bool Hand::mayTrade(meld::Meld& aMeld, Jokers aJokers)
{
    context::Context& context = *mContext;
    // The chain relies on explain() returning false, so that the first failing rule ends it and
    // gives the reason. The size test also has to come before cardAt(0).
    return (context.gameType().trade() || context.explain(MoveMessageId::NO_TRADING)) &&
           (aMeld.size() == 1 || context.explain(MoveMessageId::NOT_TRADABLE)) &&
           (hasDuplicates(aJokers) || context.explain(MoveMessageId::NO_DUPLICATES)) &&
           context.turnControl().mayTrade(aMeld.cardAt(0));
}

const CardId* Hand::trade(meld::Meld& aMeld, Jokers aJokers)
{
    if (!mayTrade(aMeld, aJokers))
    {
        return nullptr;
    }
    // The card to give is picked before the taken card joins the hand; otherwise the taken card
    // could itself become a duplicate and go straight back. mayTrade() has made sure that there is
    // a duplicate to pick.
    const CardId* given = *duplicates(aJokers).random();
    const CardId* taken = aMeld.cardAt(0);
    mCards.add(taken);
    aMeld.clear();
    mCards.remove(given);
    return given;
}

// Each card must be in its own hand beforehand; the turn control is neither asked nor told.
void Hand::swapCards(const CardId* aOurs, Hand& aOther, const CardId* aTheirs)
{
    mCards.remove(aOurs);
    mCards.add(aTheirs);
    aOther.mCards.remove(aTheirs);
    aOther.mCards.add(aOurs);
}

int Hand::points() const
{
    int points = 0;
    for (const CardId* card : mCards)
    {
        points += card->isJoker() ? JOKER_POINTS : card->value();
    }
    return points;
}

std::string Hand::serialize() const
{
    // An opened hand with two skips starts "1/2/" and one without skips "1/", each followed by the
    // card codes.
    std::string text = mOpened ? "1/" : "0/";
    if (mSkips > 0)
    {
        text += std::to_string(mSkips);
        text += '/';
    }
    for (const CardId* card : mCards)
    {
        text += card->serialize();
    }
    return text;
}

void Hand::deserialize(std::string_view aText)
{
    // The last slash ends the head in both forms. At index 1 there is no skip count; in "1/12/" it
    // is at 4, and substr(2, 2) gives "12".
    const std::size_t slash = aText.rfind('/');
    if (slash == std::string_view::npos)
    {
        throw ReadError("hand of seat " + std::to_string(mSeat) + " without \"/\": \"" + std::string(aText) + "\"");
    }
    int skips = 0;
    if (slash > 1)
    {
        const std::string_view digits = aText.substr(2, slash - 2);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), skips);
        // The number must fill the whole space between the slashes, so "1//" and "1/2x/" are both
        // errors.
        if (error != std::errc() || end != digits.data() + digits.size() || skips < 0)
        {
            throw ReadError("bad skip count in the hand of seat " + std::to_string(mSeat) + ": \"" +
                            std::string(aText) + "\"");
        }
    }
    const auto cards = CardCodes::decode(aText.substr(slash + 1), "hand of seat " + std::to_string(mSeat));
    // The cards go into a separate set first, so a repeated card throws before the flag, the skips
    // or the hand's cards change.
    Cards read;
    for (const CardId* card : cards)
    {
        if (!read.add(card))
        {
            throw ReadError("card " + card->serialize() + " twice in the hand of seat " + std::to_string(mSeat));
        }
    }
    mOpened = !aText.empty() && aText.front() == '1';
    mSkips = skips;
    for (const CardId* card : read)
    {
        mCards.add(card);
    }
}

} // namespace vuzadureza::tavrin::position
