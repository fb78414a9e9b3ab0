/*
 * Turns a game in progress into an Entity and back, and throws ReadError on damaged input.
 * ofRunning and ofNextGame write two shapes told apart by the running flag; read branches on that
 * flag, passes seats, penalty, layout and hand order through range and duplicate checks, and
 * returns a SavedGame only when they all hold. checkPlayable is a further step on the restored
 * position which read does not run, so a caller that wants to play on has to call it separately.
 */
#include "vuzadureza/tavrin/context/SavedGame.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/position/CardCodes.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/position/ReadError.h"
#include "vuzadureza/tavrin/position/TableMeld.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/util/OrderedSet.h"

#include <charconv>
#include <map>

namespace vuzadureza::tavrin::context {

using position::ReadError;
using util::Entity;
using util::EntityValue;

namespace {

// A whole number in [aLow, aHigh]; texts must be nothing but the number.
int readWhole(const EntityValue& aValue, int aLow, int aHigh, std::string_view aWhere)
{
    long long number = 0;
    bool read = false;
    if (aValue.kind() == EntityValue::Kind::INTEGER)
    {
        const std::string text = aValue.toText();
        read = std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc();
    }
    else if (const std::string* text = aValue.text())
    {
        // The end check refuses trailing characters: "12a" parses as 12 but stops one short of the
        // end. An empty text, a leading space or a leading plus sign fails in from_chars itself,
        // as does a number too large for long long.
        const char* end = text->data() + text->size();
        const auto result = std::from_chars(text->data(), end, number);
        read = result.ec == std::errc() && result.ptr == end;
    }
    // Compared while still a long long, so a number beyond int is refused here instead of being
    // changed by the cast below.
    if (!read || number < aLow || number > aHigh)
    {
        throw ReadError("saved game: " + std::string(aWhere) + " is not a whole number from " +
                        std::to_string(aLow) + " to " + std::to_string(aHigh));
    }
    return static_cast<int>(number);
}

int readEntry(const Entity& aEntity, std::string_view aKey, int aDefault, int aLow, int aHigh)
{
    // An absent or null entry yields aDefault as it stands; the range applies only to a value that
    // is present.
    const EntityValue* value = aEntity.attribute(aKey);
    if (value == nullptr || value->isNull())
    {
        return aDefault;
    }
    return readWhole(*value, aLow, aHigh, aKey);
}

LiveScene::TableLayout readLayout(const Entity& aEntity)
{
    const EntityValue* value = aEntity.attribute(SavedGame::LAYOUT_KEY);
    if (value == nullptr || value->isNull())
    {
        return {};
    }
    const EntityValue::List* list = value->list();
    if (list == nullptr)
    {
        throw ReadError("saved game: the table layout is not a list");
    }
    LiveScene::TableLayout layout;
    util::OrderedSet<const cards::CardId*> seen;
    // Cards come in groups of three: code, column, row. With 7 items the groups at 0 and 3 are
    // read and the seventh item is left alone; the bound also keeps at + 1 and at + 2 inside the
    // list.
    for (std::size_t at = 0; at + 3 <= list->size(); at += 3)
    {
        const std::string* code = (*list)[at].text();
        if (code == nullptr)
        {
            throw ReadError("saved game: a table layout card is not a code");
        }
        const cards::CardId* card = position::CardCodes::decodeOne(*code, "table layout");
        if (!seen.add(card))
        {
            throw ReadError("saved game: card " + *code + " lies twice in the table layout");
        }
        const int column = readWhole((*list)[at + 1], 0, SavedGame::MAX_GRID_CELL, "a layout column");
        const int row = readWhole((*list)[at + 2], 0, SavedGame::MAX_GRID_CELL, "a layout row");
        layout.push_back({card, {column, row}});
    }
    return layout;
}

} // namespace

Entity SavedGame::ofRunning(int aTurnSeat, const position::Position& aPosition,
                          const LiveScene::TableLayout& aLayout, std::string_view aHandOrder, int aHintPenalty)
{
    Entity entity;
    entity.setAttribute(RUNNING_KEY, true);
    entity.setAttribute(TURN_KEY, aTurnSeat);
    entity.setAttribute(POSITION_KEY, aPosition.serialize());
    EntityValue::List layout;
    // Flattened to card, column, row for each entry, the order in which readLayout takes them
    // apart; 14 cards give 42 items.
    layout.reserve(aLayout.size() * 3);
    for (const LiveScene::LayoutEntry& entry : aLayout)
    {
        layout.emplace_back(entry.card->serialize());
        layout.emplace_back(entry.cell.column);
        layout.emplace_back(entry.cell.row);
    }
    entity.setAttribute(LAYOUT_KEY, std::move(layout));
    entity.setAttribute(HAND_KEY, std::string(aHandOrder));
    entity.setAttribute(HINT_KEY, aHintPenalty);
    return entity;
}

Entity SavedGame::ofNextGame(int aNextStartSeat)
{
    Entity entity;
    entity.setAttribute(RUNNING_KEY, false);
    entity.setAttribute(NEXT_KEY, aNextStartSeat);
    return entity;
}

SavedGame SavedGame::read(const Entity& aEntity, Context& aContext)
{
    SavedGame saved;
    saved.running = aEntity.getBoolean(RUNNING_KEY);
    if (!saved.running)
    {
        // The early return leaves turnSeat at -1 and position null, so running has to be tested
        // before either is used.
        saved.nextStartSeat = readEntry(aEntity, NEXT_KEY, 0, 0, position::Position::SEATS - 1);
        return saved;
    }
    saved.turnSeat = readEntry(aEntity, TURN_KEY, 0, 0, position::Position::SEATS - 1);
    // The position is the one part of a running game without a default: a missing turn seat or
    // hint penalty reads as 0, and a missing layout or hand order as empty.
    const Entity* position = aEntity.getEntity(POSITION_KEY);
    if (position == nullptr)
    {
        throw ReadError("saved game: a running game without a position");
    }
    saved.position = position::Position::deserialize(aContext, *position);
    saved.layout = readLayout(aEntity);
    const EntityValue* hand = aEntity.attribute(HAND_KEY);
    if (hand != nullptr && !hand->isNull())
    {
        if (hand->text() == nullptr)
        {
            throw ReadError("saved game: the hand order is not a text");
        }
        saved.handOrder = *hand->text();
        // Checks the text only for its form and for repeats; whether its cards really lie in the
        // hand is not compared with the position.
        checkHandOrder(saved.handOrder);
    }
    saved.hintPenalty = readEntry(aEntity, HINT_KEY, 0, 0, MAX_HINT_PENALTY);
    return saved;
}

void SavedGame::checkHandOrder(std::string_view aOrder)
{
    // Refusing odd lengths first means each substr below yields exactly two characters. 256
    // places, or 512 characters, are the most that pass; an empty order passes too.
    if (aOrder.size() % 2 != 0 || aOrder.size() / 2 > MAX_HAND_PLACES)
    {
        throw ReadError("saved game: the hand order is not a list of two-character places");
    }
    util::OrderedSet<const cards::CardId*> seen;
    for (std::size_t at = 0; at < aOrder.size(); at += 2)
    {
        const std::string_view item = aOrder.substr(at, 2);
        // Gaps are skipped before the duplicate test because, unlike a card, an empty place may
        // occur many times.
        if (item == GAP)
        {
            continue;
        }
        if (!seen.add(position::CardCodes::decodeOne(item, "hand order")))
        {
            throw ReadError("saved game: card " + std::string(item) + " stands twice in the hand order");
        }
    }
}

void SavedGame::checkPlayable(const position::Position& aPosition)
{
    for (const position::TableMeld* meld : aPosition.tabletop().melds())
    {
        if (!meld->isValid())
        {
            throw ReadError("saved game: the table meld " + meld->toString() +
                            " cannot stand at a turn start with fewer than 3 cards");
        }
    }

    // Keyed by pointer, so the comparison with the deck relies on a card being the same CardId
    // object in the position and in makeDeck's result. Counts, rather than a set, let the error
    // tell how many times a card lies there.
    std::map<const cards::CardId*, int> counts;
    const auto count = [&counts](const auto& aCards)
    {
        for (const cards::CardId* card : aCards)
        {
            ++counts[card];
        }
    };
    count(aPosition.stock().cards());
    for (int slot = 0; slot < position::Position::SPARES; ++slot)
    {
        // An empty spare slot gives null, which must stay out of the counts or it would be left
        // over as a card outside the deck.
        if (const cards::CardId* card = aPosition.spare(slot).card())
        {
            ++counts[card];
        }
    }
    for (int seat = 0; seat < position::Position::SEATS; ++seat)
    {
        count(aPosition.hand(seat).cards());
    }
    count(aPosition.tabletop().allCards());

    const rummi::GameType& rules = aPosition.context().gameType();
    const std::vector<const cards::CardId*> deck =
        cards::CardId::makeDeck(cards::CardId::DECKS, rules.hasJokers() ? 1 : 0);
    const std::string game = "the game type \"" + rules.name() + "\" plays " + std::to_string(deck.size()) + " cards";
    // Each deck card must be found exactly once and is then struck off, so what remains afterwards
    // is foreign to the deck. If the deck is A, B, C and the position holds A, B, D, the walk
    // strikes off A and B and reports C as missing before D is ever looked at.
    for (const cards::CardId* card : deck)
    {
        const auto found = counts.find(card);
        if (found == counts.end())
        {
            throw ReadError("saved game: card " + card->toString() + " is missing; " + game);
        }
        if (found->second > 1)
        {
            throw ReadError("saved game: card " + card->toString() + " lies " + std::to_string(found->second) +
                            " times in the position; " + game);
        }
        counts.erase(found);
    }
    // Reached only when no deck card is missing or doubled. The map is ordered by pointer, so with
    // several leftovers the one named is not necessarily the lowest card.
    if (!counts.empty())
    {
        throw ReadError("saved game: card " + counts.begin()->first->toString() + " is not in the deck; " + game);
    }
}

} // namespace vuzadureza::tavrin::context
