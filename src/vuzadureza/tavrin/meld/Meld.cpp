/*
 * Holds a row of cards and leaves the rules about it to the current kind, mType. Adding keeps a
 * fixed order: ask the kind for positions, insert at one, refresh the kind, then call onAdded. A
 * refresh may replace the kind while a method of the old one is still running, so setType retires
 * the old kind instead of freeing it, and the outermost Operation on the meld frees what was
 * retired.
 */
#include "vuzadureza/tavrin/meld/Meld.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/meld/EmptyMeldType.h"
#include "vuzadureza/tavrin/meld/MeldType.h"
#include "vuzadureza/tavrin/meld/SimpleMeld.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vuzadureza::tavrin::meld {

// Counts the nesting of operations on one meld; the outermost one frees the kinds
// that were replaced while it ran.
class Meld::Operation
{
public:
    explicit Operation(Meld& aMeld) : mMeld(aMeld) { ++mMeld.mDepth; }
    ~Operation()
    {
        // With setType called inside addCard the depth goes 1, 2, 1, 0, and only the step to 0
        // frees.
        if (--mMeld.mDepth == 0)
        {
            mMeld.mRetired.reset();
        }
    }
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

private:
    Meld& mMeld;
};

Meld::Meld(context::Context& aContext, Splitting aSplitting)
    : mContext(aContext), mSplitting(aSplitting), mType(std::make_unique<EmptyMeldType>(*this))
{
}

Meld::Meld(context::Context& aContext, Splitting aSplitting, CardRow aCards)
    : mContext(aContext), mSplitting(aSplitting), mCards(std::move(aCards))
{
    const Operation operation(*this);
    if (mCards.empty())
    {
        mType = std::make_unique<EmptyMeldType>(*this);
    }
    else
    {
        setType(MeldType::detect(*this));
    }
}

Meld::Meld(context::Context& aContext, Splitting aSplitting, const Meld& aOther)
    : mContext(aContext), mSplitting(aSplitting), mCards(aOther.mCards)
{
    const Operation operation(*this);
    // The other meld's kind may supply the kind for this copy, which spares the detection; on null
    // it is worked out from the cards.
    std::unique_ptr<MeldType> carried = aOther.mType->carryOver(*this);
    if (carried)
    {
        setType(std::move(carried));
    }
    else if (mCards.empty())
    {
        mType = std::make_unique<EmptyMeldType>(*this);
    }
    else
    {
        setType(MeldType::detect(*this));
    }
}

Meld::~Meld() = default;

// Chains the replaced kinds through mNextRetired, newest first, so that mRetired owns them all.
// Null is ignored because two constructors reach setType before there is any kind.
void Meld::retire(std::unique_ptr<MeldType> aType)
{
    if (aType)
    {
        aType->mNextRetired = std::move(mRetired);
        mRetired = std::move(aType);
    }
}

void Meld::setType(std::unique_ptr<MeldType> aType)
{
    const Operation operation(*this);
    // The new kind is in place before the old one is retired, so the refresh below runs on the new
    // one and may replace it in turn.
    retire(std::exchange(mType, std::move(aType)));
    mType->refresh();
}

bool Meld::contains(const cards::CardId* aCard) const
{
    return std::find(mCards.begin(), mCards.end(), aCard) != mCards.end();
}

bool Meld::sameAs(const Meld& aOther) const
{
    // Order does not count: A B is the same as B A. With equal sizes, looking one way is enough as
    // long as no row holds the same card pointer twice.
    return size() == aOther.size() &&
           std::all_of(mCards.begin(), mCards.end(), [&aOther](const cards::CardId* aCard) {
               return aOther.contains(aCard);
           });
}

int Meld::points() const
{
    return mType->points();
}

int Meld::freeJokerCount() const
{
    return mType->freeJokerCount();
}

bool Meld::canBreak() const
{
    return mType->canBreak();
}

Positions Meld::positionsFor(const cards::CardId* aCard)
{
    SimpleMeld probe(mContext, CardRow{aCard});
    return positionsForMeld(probe);
}

Positions Meld::positionsForMeld(Meld& aMeld)
{
    Positions positions;
    if (mayAccept(aMeld))
    {
        mType->positionsForMeld(aMeld, positions);
    }
    return positions;
}

bool Meld::canAddCard(const cards::CardId* aCard)
{
    // mMovedWhole is tested here as well because an override of mayAccept may leave it out, as
    // HeldMeld's does.
    return !mMovedWhole && !positionsFor(aCard).empty();
}

bool Meld::canAddMeld(Meld& aMeld)
{
    return !mMovedWhole && !aMeld.mMovedWhole && !positionsForMeld(aMeld).empty();
}

bool Meld::canRemoveAt(int aIndex)
{
    return aIndex >= 0 && aIndex < size() && mType->canRemoveAt(aIndex);
}

void Meld::describe(MeldInfo& aInfo) const
{
    mType->describe(aInfo);
}

void Meld::inquire(MeldInquirer& aInquirer) const
{
    mType->inquire(aInquirer);
}

void Meld::collectTakeable(CardSet& aCards, Takeable aTakeable) const
{
    mType->collectTakeable(aCards, aTakeable);
}

void Meld::refresh()
{
    const Operation operation(*this);
    mType->refresh();
}

void Meld::clear()
{
    const Operation operation(*this);
    mCards.clear();
    mMovedWhole = false;
    mType->refresh();
}

bool Meld::addCard(const cards::CardId* aCard)
{
    if (mMovedWhole)
    {
        return false;
    }
    const Operation operation(*this);
    SimpleMeld probe(mContext, CardRow{aCard});
    const Positions positions = positionsForMeld(probe);
    if (positions.empty())
    {
        return false;
    }
    // The last position offered is the default. It must be used before the refresh, which can
    // replace the kind that worked it out.
    mType->insert(positions.back(), probe);
    mType->refresh();
    onAdded();
    return true;
}

bool Meld::addMeld(Meld& aMeld, double aPosition)
{
    if (mMovedWhole || aMeld.mMovedWhole)
    {
        return false;
    }
    const Operation operation(*this);
    const Positions positions = positionsForMeld(aMeld);
    if (positions.empty())
    {
        return false;
    }
    // A negative position asks for the default, the last one offered. Any other must equal an
    // offered one exactly, so a caller should pass back a value it got from positionsForMeld.
    if (aPosition < 0)
    {
        aPosition = positions.back();
    }
    else if (std::find(positions.begin(), positions.end(), aPosition) == positions.end())
    {
        return false;
    }
    mType->insert(aPosition, aMeld);
    mType->refresh();
    onAdded();
    return true;
}

bool Meld::removeAt(int aIndex)
{
    if (aIndex < 0 || aIndex >= size())
    {
        return false;
    }
    const Operation operation(*this);
    if (!mType->canRemoveAt(aIndex))
    {
        return false;
    }
    mType->removeAt(aIndex);
    // The cards left may no longer form the same kind.
    mType->refresh();
    return true;
}

Meld* Meld::splitAt(int aIndex)
{
    // aIndex must lie in 0 to size(). Cutting A B C D at 2 keeps A B and hands C D to splitOff;
    // the kind is not refreshed here.
    const auto cut = mCards.begin() + aIndex;
    CardRow cutOff(cut, mCards.end());
    mCards.erase(cut, mCards.end());
    return splitOff(std::move(cutOff));
}

std::string Meld::toString() const
{
    std::string text;
    for (const cards::CardId* card : mCards)
    {
        if (!text.empty())
        {
            text += ' ';
        }
        text += card->toString();
    }
    return text;
}

bool Meld::mayAccept(const Meld& aCards)
{
    return !mMovedWhole &&
           mContext.turnControl().mayCombine(aCards.span(), span(), context::CombineCheck::ALL_RULES);
}

Meld* Meld::splitOff(CardRow /*aCards*/)
{
    throw std::logic_error("a meld that is not on the table cannot split: " + toString());
}

} // namespace vuzadureza::tavrin::meld
