/*
 * Judges a row as a set by the value and suits that analyse() takes from its natural cards.
 * positionsForMeld() offers numbers that insert() reads back: the row's size appends, and the
 * bound joker's index plus 0.5 swaps that joker out. insert() does not update the cached suits, so
 * refresh() has to follow it before the next question.
 */
#include "vuzadureza/tavrin/meld/SetMeldType.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/meld/MeldInfo.h"
#include "vuzadureza/tavrin/meld/MeldInquirer.h"

#include <algorithm>

namespace vuzadureza::tavrin::meld {

bool SetMeldType::matches(const Meld& aMeld)
{
    if (aMeld.isEmpty() || aMeld.size() > MAX_SIZE)
    {
        return false;
    }
    int value = 0;
    unsigned suits = 0;
    for (const cards::CardId* card : aMeld.row())
    {
        if (card->isJoker())
        {
            continue;
        }
        // A value of 0 means no natural card yet, so jokers alone also match. One bit marks each
        // suit: suits 0 and 2 make 1 | 4 = 5, and another card of suit 2 then meets a set bit.
        if ((value != 0 && card->value() != value) || (suits & (1u << card->suit())) != 0)
        {
            return false;
        }
        value = card->value();
        suits |= 1u << card->suit();
    }
    return true;
}

int SetMeldType::boundJokerIndex() const
{
    for (int i = 0; i < meld().size(); ++i)
    {
        if (isBoundJoker(meld().cardAt(i)))
        {
            return i;
        }
    }
    return -1;
}

int SetMeldType::nonFreeCount() const
{
    const CardRow& cards = row();
    return static_cast<int>(std::count_if(cards.begin(), cards.end(), [this](const cards::CardId* aCard) {
        return !aCard->isJoker() || isBoundJoker(aCard);
    }));
}

void SetMeldType::analyse()
{
    mSuits.clear();
    for (const cards::CardId* card : row())
    {
        if (!card->isJoker())
        {
            mValue = card->value();
            mSuits.add(card->suit());
        }
    }
}

void SetMeldType::refresh()
{
    analyse();
    // A set with a bound joker stays a set even with one natural card or none.
    if (mSuits.size() < 2 && boundJokerIndex() < 0)
    {
        retype();
    }
}

bool SetMeldType::compatible(Meld& aAdded) const
{
    const SetMeldType* added = aAdded.type().asSet();
    if (added == nullptr)
    {
        return false;
    }
    if (mValue != 0 && added->mValue != 0 && mValue != added->mValue)
    {
        return false;
    }
    // Bound jokers whose natural cards all left without a value known (a row read
    // from its cards alone) stand for a face nobody knows: no natural card fits.
    if (mValue == 0 && added->mValue != 0 && boundJokerIndex() >= 0)
    {
        return false;
    }
    // The suits must not overlap: {0, 1} takes {2, 3} but not {1, 2}.
    return std::none_of(added->mSuits.begin(), added->mSuits.end(), [this](int aSuit) { return mSuits.contains(aSuit); });
}

void SetMeldType::positionsForMeld(Meld& aAdded, Positions& aPositions)
{
    const std::size_t before = aPositions.size();
    if (compatible(aAdded))
    {
        const int size = meld().size();
        const int added = aAdded.size();
        const int bound = boundJokerIndex();
        if (bound >= 0)
        {
            const cards::CardId* card = aAdded.cardAt(0);
            // Only a single card that stands for a face, a natural card or a bound joker, can
            // swap. The meld must be able to split because the freed joker leaves as its own meld.
            const bool swap = added == 1 && (!card->isJoker() || isBoundJoker(card)) && meld().canSplit() &&
                              referee().maySwapJoker(meld().cardAt(bound), card);
            if (size < 3 && !swap)
            {
                if (size + added <= MAX_SIZE)
                {
                    aPositions.push_back(size);
                }
                // A refused swap must not explain an append that is possible; if nothing fits,
                // NO_FIT is given below instead.
                context().clearExplanation();
            }
            else if (swap)
            {
                aPositions.push_back(bound + 0.5);
            }
            else if (nonFreeCount() + added <= MAX_SIZE)
            {
                aPositions.push_back(size);
                context().clearExplanation();
            }
        }
        else if (nonFreeCount() + added <= MAX_SIZE && (meld().canSplit() || size + added <= MAX_SIZE))
        {
            // Two natural cards and two free jokers take a third natural card, as 2 + 1 is within
            // four, but the row of five must be able to split so that a joker can leave.
            aPositions.push_back(size);
        }
    }
    // The caller's list may already hold positions, so only growth counts as a fit.
    if (aPositions.size() == before)
    {
        context().explainIfNone(context::MoveMessageId::NO_FIT);
    }
}

void SetMeldType::insert(double aPosition, Meld& aAdded)
{
    CardRow& cards = row();
    const int bound = boundJokerIndex();
    // The cast drops the half: a joker at index 1 is offered as 1.5 and read as 1, while the
    // append position, the size, is above every index.
    if (bound >= 0 && static_cast<int>(aPosition) == bound)
    {
        // A swap: the card takes the bound joker's place and the joker leaves alone.
        const cards::CardId* joker = cards[static_cast<std::size_t>(bound)];
        cards[static_cast<std::size_t>(bound)] = aAdded.cardAt(0);
        referee().jokerFreed(joker);
        splitOff(CardRow{joker});
        return;
    }
    cards.insert(cards.end(), aAdded.row().begin(), aAdded.row().end());
    if (cards.size() <= static_cast<std::size_t>(MAX_SIZE))
    {
        return;
    }
    // Past four cards the jokers nearest the end make way, free or bound.
    CardRow pushedOut;
    // Going backwards keeps the lower indices valid after an erase. For 7, joker, joker, 7 with
    // another 7 appended, indices 4 and 3 are natural, the joker at 2 goes, and the loop stops at
    // four cards.
    for (std::size_t i = cards.size(); i-- > 0 && cards.size() > static_cast<std::size_t>(MAX_SIZE);)
    {
        const cards::CardId* card = cards[i];
        if (card->isJoker())
        {
            cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(i));
            referee().jokerFreed(card);
            pushedOut.push_back(card);
        }
    }
    if (!pushedOut.empty())
    {
        splitOff(std::move(pushedOut));
    }
}

bool SetMeldType::canRemoveAt(int /*aIndex*/)
{
    if (!referee().mayMoveJokers(meld().span()))
    {
        return false;
    }
    const int bound = boundJokerIndex();
    // Taking a card from a pair either leaves the bound joker alone or takes the joker itself, so
    // the referee must allow picking it up.
    if (bound >= 0 && meld().size() <= 2)
    {
        const cards::CardId* const picked[] = {meld().cardAt(bound)};
        return referee().mayPickFromTable(picked);
    }
    return true;
}

void SetMeldType::takeableIndices(Takeable aTakeable, Indices& aIndices)
{
    // Unless incomplete melds are allowed, three cards must remain after one is taken.
    if ((aTakeable == Takeable::ALLOW_INCOMPLETE || meld().size() > 3) && canBreak())
    {
        for (int i = 0; i < meld().size(); ++i)
        {
            if (!isBoundJoker(meld().cardAt(i)))
            {
                aIndices.push_back(i);
            }
        }
    }
}

int SetMeldType::freeJokerCount() const
{
    const CardRow& cards = row();
    const bool freeJoker = std::any_of(cards.begin(), cards.end(), [this](const cards::CardId* aCard) {
        return aCard->isJoker() && !isBoundJoker(aCard);
    });
    // Only the fourth card can be spared, so two natural cards with two free jokers count 1, not
    // 2.
    return meld().size() > 3 && freeJoker ? 1 : 0;
}

void SetMeldType::describe(MeldInfo& aInfo) const
{
    aInfo.setSet(mValue);
}

void SetMeldType::inquire(MeldInquirer& aInquirer) const
{
    if (mValue == 0)
    {
        return;
    }
    const int size = meld().size();
    const int bound = size >= 3 ? boundJokerIndex() : -1;
    for (int suit = 0; suit < cards::FaceId::SUIT_COUNT; ++suit)
    {
        if (mSuits.contains(suit))
        {
            continue;
        }
        if (bound >= 0)
        {
            aInquirer.offerJokerSwap(suit, mValue, meld().first(), bound + 0.5);
        }
        else
        {
            aInquirer.offerInsert(suit, mValue, meld().first(), size);
        }
    }
}

std::unique_ptr<MeldType> SetMeldType::carryOver(Meld& aCopy) const
{
    if (!matches(aCopy))
    {
        return nullptr;
    }
    // The value goes along because a copy of jokers alone could not read it from its cards.
    return std::make_unique<SetMeldType>(aCopy, mValue);
}

} // namespace vuzadureza::tavrin::meld
