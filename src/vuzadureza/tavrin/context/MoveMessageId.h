#pragma once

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

} // namespace vuzadureza::tavrin::context
