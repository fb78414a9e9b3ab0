#pragma once

#include <string_view>

namespace vuzadureza::tavrin::context {

// Why the rules refused a move. The rules record one of these through
// Context::explain; the live game context turns it into the language text that
// the player sees, so the rules engine knows nothing of languages.
enum class MoveMessageId
{
    NO_FIT,
    SPARE_TAKEN,
    SPARE_ONE_CARD,
    NO_MORE_DRAWS,
    STOCK_EMPTY,
    PLAY_BEFORE_DRAW,
    NO_PLAY_AFTER_DRAW,
    SPARE_NEEDS_LAYING,
    SPARE_CHANGED,
    LAST_CARD_PARKED,
    OPENING_CARDS_STAY,
    TABLE_CARDS_STAY,
    OPEN_FIRST,
    OPEN_FIRST_POINTS,
    NO_TABLE_IN_OPENING_TURN,
    INCOMPLETE_MELDS,
    OPENING_TOO_LOW,
    JOKER_REPLACE_ONLY,
    JOKER_HAND_CARD_ONLY,
    JOKER_FIXED,
    FREED_JOKER_WITH_HAND,
    NO_TRADING,
    NOT_TRADABLE,
    NO_DUPLICATES,
    TRADE_BEFORE_LAYING,
};

// How many kinds there are.
inline constexpr int MOVE_MESSAGE_COUNT = static_cast<int>(MoveMessageId::TRADE_BEFORE_LAYING) + 1;

// The kind's name as written above ("NO_FIT"): a stable key for diagnostics and
// for looking up the kind's text.
constexpr std::string_view moveMessageName(MoveMessageId aId)
{
    switch (aId)
    {
    case MoveMessageId::NO_FIT:
        return "NO_FIT";
    case MoveMessageId::SPARE_TAKEN:
        return "SPARE_TAKEN";
    case MoveMessageId::SPARE_ONE_CARD:
        return "SPARE_ONE_CARD";
    case MoveMessageId::NO_MORE_DRAWS:
        return "NO_MORE_DRAWS";
    case MoveMessageId::STOCK_EMPTY:
        return "STOCK_EMPTY";
    case MoveMessageId::PLAY_BEFORE_DRAW:
        return "PLAY_BEFORE_DRAW";
    case MoveMessageId::NO_PLAY_AFTER_DRAW:
        return "NO_PLAY_AFTER_DRAW";
    case MoveMessageId::SPARE_NEEDS_LAYING:
        return "SPARE_NEEDS_LAYING";
    case MoveMessageId::SPARE_CHANGED:
        return "SPARE_CHANGED";
    case MoveMessageId::LAST_CARD_PARKED:
        return "LAST_CARD_PARKED";
    case MoveMessageId::OPENING_CARDS_STAY:
        return "OPENING_CARDS_STAY";
    case MoveMessageId::TABLE_CARDS_STAY:
        return "TABLE_CARDS_STAY";
    case MoveMessageId::OPEN_FIRST:
        return "OPEN_FIRST";
    case MoveMessageId::OPEN_FIRST_POINTS:
        return "OPEN_FIRST_POINTS";
    case MoveMessageId::NO_TABLE_IN_OPENING_TURN:
        return "NO_TABLE_IN_OPENING_TURN";
    case MoveMessageId::INCOMPLETE_MELDS:
        return "INCOMPLETE_MELDS";
    case MoveMessageId::OPENING_TOO_LOW:
        return "OPENING_TOO_LOW";
    case MoveMessageId::JOKER_REPLACE_ONLY:
        return "JOKER_REPLACE_ONLY";
    case MoveMessageId::JOKER_HAND_CARD_ONLY:
        return "JOKER_HAND_CARD_ONLY";
    case MoveMessageId::JOKER_FIXED:
        return "JOKER_FIXED";
    case MoveMessageId::FREED_JOKER_WITH_HAND:
        return "FREED_JOKER_WITH_HAND";
    case MoveMessageId::NO_TRADING:
        return "NO_TRADING";
    case MoveMessageId::NOT_TRADABLE:
        return "NOT_TRADABLE";
    case MoveMessageId::NO_DUPLICATES:
        return "NO_DUPLICATES";
    case MoveMessageId::TRADE_BEFORE_LAYING:
        return "TRADE_BEFORE_LAYING";
    }
    return "";
}

} // namespace vuzadureza::tavrin::context
