/*
 * Deals by keeping track of unused cards: mFree starts with the cards of the game, makeRow()
 * clears the bit of each card it picks, giveBack() restores them when a row fails, and fill()
 * spreads what is left. Since rows draw on free cards and the rest is dealt by one advancing
 * iterator, no card lands in two places. The choices come from the caller's random source in a
 * fixed order, so adding, dropping or moving a draw changes what a seed deals.
 */
#pragma once

// Seeded random mid-game positions for the property tests and the copy benchmark:
// table melds built from valid rows (runs and sets, some with a joker), then the
// rest of the cards spread over the four hands, the spare slots and the stock.
// Uses the model only, so the benchmarks can include it too.

#include "vuzadureza/tavrin/cards/CardId.h"
#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/meld/SimpleMeld.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/util/Random.h"

#include <algorithm>
#include <bitset>
#include <stdexcept>
#include <vector>

namespace vuzadureza::tavrin::position::testing {

// Wishes, not guarantees: fewer melds are laid when the attempts run out, and later hands get
// fewer cards when the pack does. maxHand must not be below minHand, or the range drawn from is
// empty.
struct RandomPositionShape
{
    int melds = 12;
    // Cards per hand are drawn from this range.
    int minHand = 4;
    int maxHand = 14;
};

class RandomPosition
{
public:
    // Fills the context's position, which must be empty, with a random deal.
    static void deal(context::Context& aContext, util::Random& aRandom, RandomPositionShape aShape = {})
    {
        RandomPosition maker(aContext, aRandom);
        maker.fill(aShape);
    }

private:
    RandomPosition(context::Context& aContext, util::Random& aRandom)
        : mContext(aContext), mPosition(aContext.position()), mRandom(aRandom)
    {
        // Without jokers in the rules their bits are never set, so freeJoker() finds none and
        // fill() passes over them.
        for (const cards::CardId* card :
             cards::CardId::makeDeck(cards::CardId::DECKS, aContext.gameType().hasJokers() ? 1 : 0))
        {
            mFree.set(index(card));
        }
    }

    // Gives each natural card its own bit: suit 3, value 13 in deck 1 gives 64 + 48 + 13 = 125,
    // which still fits the 128 bits of mFree. A joker uses its index in place of the suit.
    static std::size_t index(const cards::CardId* aCard)
    {
        return static_cast<std::size_t>(aCard->deck() * 64 + (aCard->isJoker() ? aCard->jokerIndex() : aCard->suit()) * 16 +
                                        aCard->value());
    }

    bool isFree(const cards::CardId* aCard) const { return mFree.test(index(aCard)); }

    // A free copy of the face, or nullptr.
    const cards::CardId* take(int aSuit, int aValue)
    {
        // Starting at a random deck keeps the rows from using up deck 0 first. If first is 1, the
        // loop tries 1 and then 0. The card is not marked as used here; makeRow() does that.
        const int first = mRandom.nextInt(2);
        for (int i = 0; i < cards::CardId::DECKS; ++i)
        {
            const cards::CardId* card = cards::CardId::of(cards::FaceId::of(aSuit, aValue), (first + i) % 2);
            if (isFree(card))
            {
                return card;
            }
        }
        return nullptr;
    }

    const cards::CardId* freeJoker() const
    {
        for (int i = 0; i < cards::CardId::JOKERS; ++i)
        {
            if (isFree(cards::CardId::joker(i)))
            {
                return cards::CardId::joker(i);
            }
        }
        return nullptr;
    }

    // A run or a set of free cards, one card of it perhaps a joker; empty when the
    // cards it asks for are gone.
    meld::CardRow makeRow()
    {
        meld::CardRow row;
        std::vector<std::pair<int, int>> faces;
        if (mRandom.nextInt(2) == 0)
        {
            const int length = 3 + mRandom.nextInt(3);
            // The start is limited so that the run ends at the highest value at the latest: with
            // length 5 it lies between 1 and 9, and 9 gives 9 to 13.
            const int start = 1 + mRandom.nextInt(cards::FaceId::MAX_VALUE - length + 1);
            const int suit = mRandom.nextInt(cards::FaceId::SUIT_COUNT);
            for (int value = start; value < start + length; ++value)
            {
                faces.emplace_back(suit, value);
            }
        }
        else
        {
            std::vector<int> suits = cards::FaceId::suits();
            // Shuffles the suits so that the first three or four are a random choice without
            // repeats, as a set needs.
            for (std::size_t i = suits.size() - 1; i > 0; --i)
            {
                std::swap(suits[i], suits[static_cast<std::size_t>(mRandom.nextInt(static_cast<int>(i) + 1))]);
            }
            const int value = 1 + mRandom.nextInt(cards::FaceId::MAX_VALUE);
            const int count = 3 + mRandom.nextInt(2);
            for (int i = 0; i < count; ++i)
            {
                faces.emplace_back(suits[static_cast<std::size_t>(i)], value);
            }
        }
        // A joker, when one is free, stands for one natural card now and then.
        const int jokerAt = mRandom.nextInt(3) == 0 ? mRandom.nextInt(static_cast<int>(faces.size())) : -1;
        for (std::size_t i = 0; i < faces.size(); ++i)
        {
            const cards::CardId* card = nullptr;
            if (static_cast<int>(i) == jokerAt)
            {
                card = freeJoker();
            }
            // Also reached when a joker was wanted but none is free; the natural card then takes
            // its place.
            if (card == nullptr)
            {
                card = take(faces[i].first, faces[i].second);
            }
            if (card == nullptr)
            {
                // The cards picked so far go back, or they would be missing from the whole deal.
                giveBack(row);
                return {};
            }
            row.push_back(card);
            mFree.reset(index(card));
        }
        return row;
    }

    void giveBack(const meld::CardRow& aRow)
    {
        for (const cards::CardId* card : aRow)
        {
            mFree.set(index(card));
        }
    }

    void fill(RandomPositionShape aShape)
    {
        Tabletop& table = mPosition.tabletop();
        // The limit on attempts, 240 for twelve melds, ends the loop when the free cards no longer
        // give enough rows.
        for (int attempt = 0; static_cast<int>(table.size()) < aShape.melds && attempt < 20 * aShape.melds; ++attempt)
        {
            const meld::CardRow row = makeRow();
            if (!row.empty())
            {
                try
                {
                    table.lay(meld::SimpleMeld(mContext, row));
                }
                catch (const std::invalid_argument&)
                {
                    // The rules may refuse a row that makeRow() built; its cards return to the
                    // pool and the next attempt goes on.
                    giveBack(row);
                }
            }
        }

        std::vector<const cards::CardId*> rest;
        for (const cards::CardId* card : cards::CardId::makeDeck(cards::CardId::DECKS, 1))
        {
            if (isFree(card))
            {
                rest.push_back(card);
            }
        }
        // The pack comes in deck order, so without this shuffle the first hands would get
        // neighbouring cards.
        for (std::size_t i = rest.size(); i > 1; --i)
        {
            std::swap(rest[i - 1], rest[static_cast<std::size_t>(mRandom.nextInt(static_cast<int>(i)))]);
        }
        auto next = rest.begin();
        for (int seat = 0; seat < Position::SEATS; ++seat)
        {
            Hand& hand = mPosition.hand(seat);
            const int size = aShape.minHand + mRandom.nextInt(aShape.maxHand - aShape.minHand + 1);
            const auto end = next + std::min<std::ptrdiff_t>(size, rest.end() - next);
            // Builds the span from an offset, because next may already be the end, which must not
            // be dereferenced.
            hand.addCards(cards::CardSpan(rest.data() + (next - rest.begin()), static_cast<std::size_t>(end - next)));
            next = end;
            if (mRandom.nextInt(2) == 0)
            {
                hand.markOpened();
            }
            hand.addSkips(mRandom.nextInt(4) == 0 ? 1 + mRandom.nextInt(3) : 0);
        }
        for (int slot = 0; slot < Position::SPARES && next != rest.end(); ++slot)
        {
            if (mRandom.nextInt(2) == 0)
            {
                mPosition.spare(slot).setCard(*next++);
            }
        }
        mPosition.stock().cards().assign(next, rest.end());
        // Draws -1 to 3, where -1 stands for no final round.
        mPosition.setFinalRoundSeat(mRandom.nextInt(5) - 1);
    }

    context::Context& mContext;
    Position& mPosition;
    util::Random& mRandom;
    // A set bit means that the card belongs to the game and lies in no row. It is not updated once
    // the hands are dealt.
    std::bitset<128> mFree;
};

} // namespace vuzadureza::tavrin::position::testing
