#pragma once

#include "vuzadureza/tavrin/rummi/FormView.h"
#include "vuzadureza/tavrin/rummi/Table.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerHandle.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vuzadureza::tavrin::util::zarvogui {
class Button;
class Label;
}
namespace vuzadureza::tavrin::rummi {
class Rummi;
}

namespace vuzadureza::tavrin::gui {

// One table's details, its statistics per seat with a Reset that can be taken back while the
// screen is open, the hint penalty of the game being played (opened from the game) and the rules
// of its game type.
class GameInfoView : public rummi::FormView
{
public:
    static constexpr std::string_view TITLE = "info.title";
    static constexpr std::string_view DETAILS = "info.details.title";
    static constexpr std::string_view GAME = "info.details.game";
    static constexpr std::string_view PLAYERS = "info.details.players";
    static constexpr std::string_view TIMER = "info.details.timelimit";
    static constexpr std::string_view LAST_PLAYED = "info.details.lastplayed";
    static constexpr std::string_view SCORES = "info.scores.title";
    static constexpr std::string_view WON = "info.scores.won";
    static constexpr std::string_view SCORE = "info.scores.score";
    static constexpr std::string_view AVERAGE = "info.scores.average";
    static constexpr std::string_view YOU = "info.scores.you";
    static constexpr std::string_view RESET = "info.scores.reset";
    static constexpr std::string_view RESTORE = "info.scores.restore";
    static constexpr std::string_view HINT_PENALTY = "info.scores.hintpenalty";
    // Between wins and games, and around the win percentage.
    static constexpr std::string_view WON_SEPARATOR = " / ";
    static constexpr std::string_view PERCENT_PREFIX = "(";
    static constexpr std::string_view PERCENT_SUFFIX = "%)";
    static constexpr double AVATAR_WIDTH = 1.5;

    // Where the screen was opened: a table row, or the game (the table being played).
    enum class Origin
    {
        TABLE_ROW,
        GAME
    };

    // The four value texts of one seat.
    struct SeatTexts
    {
        std::shared_ptr<util::zarvogui::Label> won;
        std::shared_ptr<util::zarvogui::Label> percent;
        std::shared_ptr<util::zarvogui::Label> score;
        std::shared_ptr<util::zarvogui::Label> average;
    };

    // Pushes a screen for the table; without one, for the table being played (nothing when none is).
    static void show(rummi::Table* aTable = nullptr);

    // round(100 w / p), halves upward; 0 without games.
    static int percentage(int aWins, int aPlayed);
    // round(100 sc / p) / 100 in its shortest decimal form (12.5, -3.33, 0); 0 without games.
    static std::string average(int aScore, int aPlayed);

    GameInfoView(rummi::Rummi& aRummi, rummi::Table& aTable, Origin aOrigin);
    ~GameInfoView() override;

    const rummi::Table& table() const { return mTable; }
    const std::shared_ptr<util::zarvogui::Button>& resetButton() const { return mReset; }
    const std::vector<SeatTexts>& seatTexts() const { return mSeats; }
    // The hint penalty's value text, or null when the row is not shown.
    const std::shared_ptr<util::zarvogui::Label>& hintPenaltyText() const { return mHintPenalty; }

protected:
    bool buildStep(int aStep) override;

private:
    void buildDetails();
    void buildStatistics();
    void buildRules();
    void writeValues();
    void resetOrRestore();

    rummi::Rummi& mRummi;
    rummi::Table& mTable;
    Origin mOrigin;
    std::optional<rummi::Table::Statistics> mSnapshot;
    std::vector<SeatTexts> mSeats;
    std::shared_ptr<util::zarvogui::Button> mReset;
    std::shared_ptr<util::zarvogui::Label> mHintPenalty;
    util::zarvogui::SchedulerCall mResetCall{[this] { resetOrRestore(); }};
};

} // namespace vuzadureza::tavrin::gui
