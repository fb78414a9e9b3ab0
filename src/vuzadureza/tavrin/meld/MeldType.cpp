/*
 * Supplies the defaults and the joker rules that the kinds of meld share. detect tries the kinds
 * in a fixed order, and retype installs its result through the meld, which owns its kind. The game
 * type says which joker words hold, while the referee of the meld's context says which jokers are
 * free and whether they may move. No answer is cached here, so each follows the row as it stands
 * when asked.
 */
#include "vuzadureza/tavrin/meld/MeldType.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/meld/EmptyMeldType.h"
#include "vuzadureza/tavrin/meld/JokerMeldType.h"
#include "vuzadureza/tavrin/meld/MeldInfo.h"
#include "vuzadureza/tavrin/meld/RunMeldType.h"
#include "vuzadureza/tavrin/meld/SetMeldType.h"
#include "vuzadureza/tavrin/meld/SimpleMeld.h"
#include "vuzadureza/tavrin/meld/UndecidedMeldType.h"
#include "vuzadureza/tavrin/rummi/GameType.h"

#include <algorithm>
#include <stdexcept>

namespace vuzadureza::tavrin::meld {

MeldType::~MeldType() = default;

context::TurnControl& MeldType::referee() const
{
    return context().turnControl();
}

bool MeldType::hasJokerRule(std::string_view aWord) const
{
    return context().gameType().hasJokerRule(aWord);
}

bool MeldType::replaceRule() const
{
    return hasJokerRule(rummi::GameType::REPLACE);
}

void MeldType::positionsForMeld(Meld& /*aAdded*/, Positions& /*aPositions*/)
{
}

void MeldType::insert(double /*aPosition*/, Meld& /*aAdded*/)
{
}

void MeldType::insertCard(double aPosition, const cards::CardId* aCard)
{
    // The wrapper meld lives only until insert returns, so an insert override may keep the card
    // pointer but no reference to the meld.
    SimpleMeld card(context(), CardRow{aCard});
    insert(aPosition, card);
}

bool MeldType::canRemoveAt(int /*aIndex*/)
{
    return true;
}

void MeldType::takeableIndices(Takeable /*aTakeable*/, Indices& aIndices)
{
    // All or nothing: once the referee lets the jokers move, each index is listed, whichever
    // aTakeable is given.
    if (referee().mayMoveJokers(mMeld.span()))
    {
        for (int i = 0; i < mMeld.size(); ++i)
        {
            aIndices.push_back(i);
        }
    }
}

void MeldType::removeAt(int aIndex)
{
    row().erase(row().begin() + aIndex);
}

void MeldType::describe(MeldInfo& aInfo) const
{
    aInfo.clear();
}

std::unique_ptr<MeldType> MeldType::detect(Meld& aMeld)
{
    if (aMeld.isEmpty())
    {
        return std::make_unique<EmptyMeldType>(aMeld);
    }
    if (JokerMeldType::matches(aMeld))
    {
        return std::make_unique<JokerMeldType>(aMeld);
    }
    // This test has to come before the run test, because a lone 5 also passes the round run's
    // check.
    if (UndecidedMeldType::matches(aMeld))
    {
        return std::make_unique<UndecidedMeldType>(aMeld);
    }
    if (RunMeldType::matches(aMeld))
    {
        return RunMeldType::createInstance(aMeld);
    }
    if (SetMeldType::matches(aMeld))
    {
        return std::make_unique<SetMeldType>(aMeld);
    }
    throw std::invalid_argument("no meld kind fits the row " + aMeld.toString());
}

void MeldType::retype()
{
    mMeld.setType(detect(mMeld));
}

bool MeldType::canSwapJoker(int aIndex, const Meld& aAdded) const
{
    // The index is used unchecked, so callers test the range first. Under the replace rule the
    // freed joker becomes a meld of its own, which takes a meld that can split.
    return row()[static_cast<std::size_t>(aIndex)]->isJoker() && aAdded.size() == 1 && !aAdded.cardAt(0)->isJoker() &&
           (!replaceRule() || mMeld.canSplit());
}

bool MeldType::isBoundJoker(const cards::CardId* aCard) const
{
    // The referee is asked about jokers only; a natural card is never bound.
    return aCard->isJoker() && !referee().isJokerFree(aCard);
}

bool MeldType::canBreak() const
{
    if (!referee().mayMoveJokers(mMeld.span()))
    {
        return false;
    }
    const bool holdsBoundJoker =
        std::any_of(row().begin(), row().end(), [this](const cards::CardId* aCard) { return isBoundJoker(aCard); });
    if (!holdsBoundJoker)
    {
        return true;
    }
    return !hasJokerRule(rummi::GameType::JOKER_FIX) && mMeld.size() >= 3;
}

void MeldType::collectTakeable(CardSet& aCards, Takeable aTakeable)
{
    Indices indices;
    takeableIndices(aTakeable, indices);
    for (int index : indices)
    {
        aCards.add(mMeld.cardAt(index));
    }
}

} // namespace vuzadureza::tavrin::meld
