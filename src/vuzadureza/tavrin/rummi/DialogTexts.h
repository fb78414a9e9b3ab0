#pragma once

#include <array>
#include <string_view>

namespace vuzadureza::tavrin::rummi {

// The language ids of the panels that pop up over the game: the results of a
// game, the time-up dialog, the rating prompt and the application's notices.
struct DialogTexts
{
    // Results of a game.
    static constexpr std::string_view WON_TITLE = "results.won.title";
    static constexpr std::string_view WON_TEXT = "results.won.text";
    static constexpr std::string_view LOST_TITLE = "results.lost.title";
    static constexpr std::string_view LOST_TEXT = "results.lost.text";
    static constexpr std::string_view SHARED_WIN = "results.shared";
    static constexpr std::string_view WINNERS = "results.winners";
    static constexpr std::string_view SCORE_HEADING = "results.score";
    static constexpr std::string_view TOTAL_HEADING = "results.total";
    static constexpr std::string_view WINS_HEADING = "results.wins";
    static constexpr std::string_view YOU = "results.you";
    static constexpr std::string_view HINT_PENALTY = "results.hints";
    static constexpr std::string_view NEXT_GAME = "results.next";
    static constexpr std::string_view MAIN_MENU = "results.menu";

    // The turn's time is up.
    static constexpr std::string_view TIME_UP_TITLE = "timeup.title";
    static constexpr std::string_view TIME_UP_GIVEN_UP = "timeup.givenup";
    static constexpr std::string_view TIME_UP_PENALTY = "timeup.penalty";
    static constexpr std::string_view TIME_UP_ENDS = "timeup.ends";
    static constexpr std::string_view TIME_UP_BUTTON = "timeup.ok";

    // Rating prompt: the numbered paragraphs of its text, and its buttons.
    static constexpr std::string_view RATING_TEXT = "rating.text";
    static constexpr std::string_view RATING_DECLINE = "rating.decline";
    static constexpr std::string_view RATING_RATE = "rating.rate";

    // Upgrade notice.
    static constexpr std::string_view UPGRADE_TITLE = "upgrade.title";
    static constexpr std::string_view UPGRADE_HEADING = "upgrade.heading";
    static constexpr std::array<std::string_view, 4> UPGRADE_LINES{"upgrade.cards", "upgrade.types",
                                                                   "upgrade.opponents", "upgrade.help"};
    static constexpr std::string_view UPGRADE_NOTE = "upgrade.note";
    static constexpr std::string_view UPGRADE_TABLES = "upgrade.tables";
    static constexpr std::string_view UPGRADE_ENJOY = "upgrade.enjoy";
    static constexpr std::string_view UPGRADE_BUTTON = "upgrade.ok";

    // Final-round notice.
    static constexpr std::string_view FINAL_ROUND_TITLE = "finalround.title";
    static constexpr std::string_view FINAL_ROUND_TEXT = "finalround.text";
    static constexpr std::string_view FINAL_ROUND_BUTTON = "finalround.ok";

    // Offer of a newer version.
    static constexpr std::string_view UPDATE_TEXT = "update.text";
    static constexpr std::string_view UPDATE_DOWNLOAD = "update.download";
    static constexpr std::string_view UPDATE_LATER = "update.later";
};

} // namespace vuzadureza::tavrin::rummi
