#pragma once

#include <string_view>

namespace vuzadureza::tavrin::rummi {

// The language ids of a game type's rule summary and of the turn-timer choices,
// with their English wording.
struct GameTypeTexts
{
    // Between the clauses of a summary. A code constant, since the language files
    // drop blanks at the ends of a text.
    static constexpr std::string_view SEPARATOR = ", ";

    static constexpr std::string_view DEAL = "rules.deal";                       // "{0} cards per hand"
    static constexpr std::string_view DEAL_ONE = "rules.deal.one";               // "1 card per hand"
    static constexpr std::string_view SPARE = "rules.spare";                     // "two spare slots"
    static constexpr std::string_view DRAWS = "rules.draws";                     // "draw up to {0} per turn"
    static constexpr std::string_view DRAWS_UNLIMITED = "rules.draws.unlimited"; // "draw as many as you like"
    static constexpr std::string_view DRAW_ENDS_TURN = "rules.draws.endsturn";   // "(the last draw ends the turn)"
    static constexpr std::string_view MUST = "rules.must";                       // "play if you can"
    static constexpr std::string_view JOKERS = "rules.jokers";                   // "jokers"
    static constexpr std::string_view JOKERS_REPLACE = "rules.jokers.repl";      // "that stay until replaced"
    static constexpr std::string_view JOKERS_REPNW = "rules.jokers.repnw";       // "by a card from the hand"
    static constexpr std::string_view JOKERS_FIX = "rules.jokers.fix";           // "melds with table jokers stay whole"
    static constexpr std::string_view JOKERS_REUSE = "rules.jokers.reuse";       // "freed jokers only with hand cards"
    static constexpr std::string_view NO_JOKERS = "rules.nojokers";              // "no jokers"
    static constexpr std::string_view ACES_BOTH = "rules.acesboth";              // "runs may go on from king to ace"
    static constexpr std::string_view TRADE = "rules.trade";                     // "duplicates may be traded"
    static constexpr std::string_view OPENING = "rules.opening";                 // "opening of {0} points"
    static constexpr std::string_view OPENING_FREE = "rules.opening.free";       // "then the table is free"
    static constexpr std::string_view PENALTY_DRAW = "rules.penalty.draw";       // "penalty: draw {0}"
    static constexpr std::string_view PENALTY_SKIP = "rules.penalty.skip";       // "penalty: miss {0} turns"
    static constexpr std::string_view PENALTY_SKIP_ONE = "rules.penalty.skip.one"; // "penalty: miss 1 turn"

    static constexpr std::string_view TIMER_NONE = "timer.none";                 // "No timer"
    static constexpr std::string_view TIMER_SECONDS = "timer.seconds";           // "{0} seconds"
    static constexpr std::string_view TIMER_ONE_MINUTE = "timer.oneminute";      // "1 minute"
    static constexpr std::string_view TIMER_NINETY = "timer.ninetyseconds";      // "1½ minutes"
    static constexpr std::string_view TIMER_TWO_MINUTES = "timer.twominutes";    // "2 minutes"
};

} // namespace vuzadureza::tavrin::rummi
