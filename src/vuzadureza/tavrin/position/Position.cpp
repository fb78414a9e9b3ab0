/*
 * Sets up, copies, compares, saves and reads back the whole state of a game, leaving the details
 * of each part to the stock, slot, hand and table classes. Saving and reading mirror each other:
 * hands and spare slots are found by their place in a list, so both sides must keep the same
 * order. Reading fills a fresh position part by part and enters each card in one shared tally, so
 * a card given twice is caught even across parts. Bad data ends in a ReadError, and the half-read
 * position is dropped with it.
 */
#include "vuzadureza/tavrin/position/Position.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/position/ReadError.h"
#include "vuzadureza/tavrin/position/TableMeld.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/util/ArrayUtil.h"

#include <bitset>
#include <charconv>

namespace vuzadureza::tavrin::position {

using cards::CardId;
using util::Entity;
using util::EntityValue;

namespace {

// Notes every card of a saved position once; a card met twice is damaged data.
class CardTally
{
public:
    // Packs deck, suit (or joker index) and value into one number: deck 1, suit 2, value 5 gives
    // 64 + 32 + 5 = 101. The place named in the error is where the card turned up the second time,
    // so it depends on the order in which the caller adds the parts.
    void add(const CardId* aCard, std::string_view aWhere)
    {
        // The card's code is a byte that names it alone.
        const auto code = static_cast<std::size_t>(aCard->deck() * 64 +
                                                   (aCard->isJoker() ? aCard->jokerIndex() : aCard->suit()) * 16 +
                                                   aCard->value());
        if (mSeen.test(code))
        {
            throw ReadError("card " + aCard->serialize() + " lies twice in the position (again in the " +
                            std::string(aWhere) + ")");
        }
        mSeen.set(code);
    }

    template <typename List>
    void addAll(const List& aCards, std::string_view aWhere)
    {
        for (const CardId* card : aCards)
        {
            add(card, aWhere);
        }
    }

private:
    std::bitset<256> mSeen;
};

// The text of a list entry: null for a missing entry, the empty text for an empty
// one; any other kind of value is damaged data.
const std::string* entryText(const EntityValue::List& aList, std::size_t aIndex, std::string_view aWhere)
{
    // A null entry counts as missing, just like an index past the end, so a short list needs no
    // test by the caller.
    if (aIndex >= aList.size() || aList[aIndex].isNull())
    {
        return nullptr;
    }
    const std::string* text = aList[aIndex].text();
    if (text == nullptr)
    {
        throw ReadError(std::string(aWhere) + " " + std::to_string(aIndex) + " is not text");
    }
    return text;
}

// Picks the text by the hand's own seat, so the hand must be built with the right one. Empty text
// is refused because even a hand without cards is saved with its opened flag, as "0/". The hand
// comes back by reference so that callers can go straight on to its cards or points.
Hand& readHand(Hand& aHand, const EntityValue::List& aHands)
{
    const std::string* text = entryText(aHands, static_cast<std::size_t>(aHand.seat()), "hand");
    if (text == nullptr || text->empty())
    {
        throw ReadError("no hand for seat " + std::to_string(aHand.seat()));
    }
    aHand.deserialize(*text);
    return aHand;
}

int readFinalRoundSeat(const Entity& aEntity)
{
    const EntityValue* value = aEntity.attribute(Position::FINAL_ROUND_KEY);
    if (value == nullptr || value->isEmpty())
    {
        return Position::NO_SEAT;
    }
    // The text needs a name of its own because the end pointer below points into it.
    const std::string text = value->toText();
    int seat = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seat);
    // The number must use up the whole text: "3x" stops at the x and is refused, and so is "4",
    // while "-1" passes as no seat.
    if (error != std::errc() || end != text.data() + text.size() || seat < Position::NO_SEAT ||
        seat >= Position::SEATS)
    {
        throw ReadError("final-round seat \"" + text + "\" is no seat");
    }
    return seat;
}

} // namespace

// Hands and slots cannot be copied, so each is built in place in its array. The seat numbers must
// match the array indexes, because hand() looks up by index while readHand goes by the stored
// seat.
Position::Position(context::Context& aContext)
    : mContext(aContext),
      mStock(aContext),
      mSpares{SpareSlot(aContext), SpareSlot(aContext)},
      mHands{Hand(&aContext, 0), Hand(&aContext, 1), Hand(&aContext, 2), Hand(&aContext, 3)},
      mTabletop(aContext)
{
}

// Each part is bound to the new context rather than to the other position's. A field added to the
// class must be copied here too, or copies silently start with its default.
Position::Position(context::Context& aContext, const Position& aOther)
    : mContext(aContext),
      mStock(aContext, aOther.mStock),
      mSpares{SpareSlot(aContext, aOther.mSpares[0]), SpareSlot(aContext, aOther.mSpares[1])},
      mHands{Hand(&aContext, aOther.mHands[0]), Hand(&aContext, aOther.mHands[1]), Hand(&aContext, aOther.mHands[2]),
             Hand(&aContext, aOther.mHands[3])},
      mTabletop(aContext, aOther.mTabletop),
      mFinalRoundSeat(aOther.mFinalRoundSeat)
{
}

// Only the stock is filled; the hands stay empty, and dealing from the stock is left to the
// caller.
std::unique_ptr<Position> Position::initial(context::Context& aContext)
{
    auto position = std::make_unique<Position>(aContext);
    std::vector<const CardId*> deck = CardId::makeDeck(CardId::DECKS, aContext.gameType().hasJokers() ? 1 : 0);
    util::ArrayUtil::shuffle(deck);
    position->mStock.cards().assign(deck.begin(), deck.end());
    return position;
}

// The first seat set wins until a reset: after 2, a call with 3 changes nothing, but -1 and then 3
// stores 3. Any negative value is stored as NO_SEAT, the one negative that reading a saved form
// accepts.
void Position::setFinalRoundSeat(int aSeat)
{
    if (aSeat < 0 || mFinalRoundSeat < 0)
    {
        mFinalRoundSeat = aSeat < 0 ? NO_SEAT : aSeat;
    }
}

void Position::addCards(int aSeat, cards::CardSpan aCards)
{
    hand(aSeat).addCards(aCards);
}

bool Position::sameAs(const Position& aOther) const
{
    if (!mTabletop.sameAs(aOther.mTabletop) || !util::ArrayUtil::arraysEqual(mStock.cards(), aOther.mStock.cards()))
    {
        return false;
    }
    for (std::size_t seat = 0; seat < mHands.size(); ++seat)
    {
        if (!util::ArrayUtil::arraysEqual(mHands[seat].cards(), aOther.mHands[seat].cards()))
        {
            return false;
        }
    }
    // Slots are compared index by index, so the same card parked in the other slot makes the
    // positions differ.
    return mSpares[0].sameAs(aOther.mSpares[0]) && mSpares[1].sameAs(aOther.mSpares[1]);
}

Entity Position::serialize() const
{
    Entity entity;
    entity.setAttribute(STOCK_KEY, mStock.serialize());
    // Both slots are written even when empty, so the second card keeps index 1.
    entity.setAttribute(SPARES_KEY, EntityValue::List{mSpares[0].serialize(), mSpares[1].serialize()});
    EntityValue::List hands;
    for (const Hand& hand : mHands)
    {
        hands.emplace_back(hand.serialize());
    }
    entity.setAttribute(HANDS_KEY, std::move(hands));
    EntityValue::List melds;
    for (std::string& text : mTabletop.serialize())
    {
        melds.emplace_back(std::move(text));
    }
    entity.setAttribute(MELDS_KEY, std::move(melds));
    entity.setAttribute(FINAL_ROUND_KEY, mFinalRoundSeat);
    return entity;
}

std::unique_ptr<Position> Position::deserialize(context::Context& aContext, const Entity& aEntity)
{
    auto owned = std::make_unique<Position>(aContext);
    Position& position = *owned;
    // One tally serves all parts below; a card in both the stock and a hand is reported as lying
    // again in the hands.
    CardTally tally;

    position.mStock.deserialize(aEntity.getText(STOCK_KEY));
    tally.addAll(position.mStock.cards(), "stock");

    const EntityValue::List spares = aEntity.getArray(SPARES_KEY);
    for (std::size_t i = 0; i < position.mSpares.size(); ++i)
    {
        // Unlike a hand, a missing slot entry is no error and leaves the slot empty.
        if (const std::string* text = entryText(spares, i, "spare slot"))
        {
            SpareSlot& slot = position.mSpares[i];
            slot.deserialize(*text);
            if (!slot.isEmpty())
            {
                tally.add(slot.card(), "spare slots");
            }
        }
    }

    const EntityValue::List hands = aEntity.getArray(HANDS_KEY);
    for (Hand& hand : position.mHands)
    {
        tally.addAll(readHand(hand, hands).cards(), "hands");
    }

    std::vector<std::string> melds;
    const EntityValue::List meldTexts = aEntity.getArray(MELDS_KEY);
    for (std::size_t i = 0; i < meldTexts.size(); ++i)
    {
        const std::string* text = entryText(meldTexts, i, "meld");
        melds.push_back(text == nullptr ? std::string() : *text);
        // The row is decoded here just for the tally, before the tabletop builds any meld, so a
        // repeated card is reported first.
        tally.addAll(TableMeld::cardsOf(melds.back()), "melds");
    }
    position.mTabletop.deserialize(melds);

    position.mFinalRoundSeat = readFinalRoundSeat(aEntity);
    return owned;
}

int Position::savedPoints(const Entity& aEntity)
{
    // Seat 0 makes readHand take the first entry. Without a context the hand may only be read and
    // counted, not used for moves.
    Hand hand(nullptr, 0);
    return readHand(hand, aEntity.getArray(HANDS_KEY)).points();
}

} // namespace vuzadureza::tavrin::position
