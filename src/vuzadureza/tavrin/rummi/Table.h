#pragma once

#include "vuzadureza/tavrin/context/SavedTable.h"
#include "vuzadureza/tavrin/server/GameOver.h"
#include "vuzadureza/tavrin/util/Entity.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vuzadureza::tavrin::rummi {

class LanguageTexts;
class TableList;

// One table of the player's list: a game type, one to three roster opponents
// (seat 1 first), an optional turn timer, statistics per seat (games played,
// wins and score totals) and the saved state of its game. A table starts,
// resumes and restarts its game on its list's services, counts finished games
// and reads and writes its entry of the store's tables section. Every change is
// saved with the tables.
class Table final : public context::SavedTable
{
public:
    static constexpr std::string_view DEFAULT_GAME = "Quon Rummy";
    static constexpr int SEATS = 4;
    static constexpr std::size_t MAX_OPPONENTS = SEATS - 1;

    // Keys of the stored entry, in the order written.
    static constexpr std::string_view NAME_KEY = "game";
    static constexpr std::string_view OPPONENTS_KEY = "opponents";
    static constexpr std::string_view TIME_LIMIT_KEY = "time";
    static constexpr std::string_view LAST_PLAYED_KEY = "played.at";
    static constexpr std::string_view PLAYED_KEY = "played";
    static constexpr std::string_view WINS_KEY = "wins";
    static constexpr std::string_view SCORES_KEY = "scores";
    static constexpr std::string_view CURRENT_KEY = "current";
    static constexpr std::string_view ACTIVE_KEY = "active";

    // The language ids of the time since the table was last played.
    static constexpr std::string_view PLAYED_NEVER = "table.played.never";
    static constexpr std::string_view PLAYED_NOW = "table.played.now";
    static constexpr std::string_view PLAYED_MINUTES = "table.played.minutes";
    static constexpr std::string_view PLAYED_HOURS = "table.played.hours";
    static constexpr std::string_view PLAYED_DAYS = "table.played.days";
    static constexpr std::string_view PLAYED_PERIODS = "table.played.periods";
    static constexpr std::string_view PLAYED_YEARS = "table.played.years";

    // A snapshot of the statistics, held in memory only.
    struct Statistics
    {
        int p = 0;
        std::array<int, SEATS> w{};
        std::array<int, SEATS> s{};
        bool operator==(const Statistics&) const = default;
    };

    explicit Table(std::string aGameName = std::string(DEFAULT_GAME), std::vector<int> aOpponents = {},
                   int aTimeLimit = 0);

    const std::string& gameName() const override { return mGameName; }
    std::vector<int> opponents() const override { return mOpponents; }
    int timeLimit() const override { return mTimeLimit; }
    int playerCount() const { return 1 + static_cast<int>(mOpponents.size()); }
    std::int64_t lastPlayed() const { return mLastPlayed; }
    int played() const { return mPlayed; }
    // Seat 0's wins.
    int wins() const { return mWins[0]; }
    std::array<int, SEATS> winsBySeat() const { return mWins; }
    std::array<int, SEATS> scoresBySeat() const { return mScores; }

    // The saved game. Setting it, also to none, stamps the time of play and makes
    // this the list's active table, which saves the tables.
    const std::optional<util::Entity>& current() const override { return mCurrent; }
    void setCurrent(std::optional<util::Entity> aSaved) override;
    bool active() const { return mActive; }
    // The flag only.
    void setActive(bool aActive) { mActive = aActive; }

    Statistics statistics() const;
    // Takes a snapshot over, or with none empties the statistics; saves the tables.
    void setStatistics(const std::optional<Statistics>& aStatistics);

    // Grows with the difficulty of the game type, of the opponents and of the
    // timer; 0 when the game type is unknown. The main menu shows ceil(/ 20).
    double difficulty() const;
    // The time since the table was last played, in words.
    std::string lastPlayedText(const LanguageTexts& aTexts) const;

    // Resumes the saved game, or starts a new game with seat 0 first.
    void play();
    // Counts the saved game as one finished game without a winner, then starts a new one.
    void restart();
    // Counts one finished game: the scores by seat, a win for each winner, the hint
    // penalty (the statistics add the scores as they are). Saves the tables.
    void count(const server::GameOver::Points& aScores, const server::GameOver::Seats& aWinners, int aPenalty);

    // Same game type, time limit and opponent in every seat.
    bool sameAs(const Table& aOther) const;

    util::Entity serialize() const;
    void deserialize(const util::Entity& aEntity);
    // The opponents can be seated: one to three roster ids. Else why not.
    std::optional<std::string> seatingProblem() const;

    TableList* list() const { return mList; }

private:
    friend class TableList;
    void saveTables();

    std::string mGameName;
    std::vector<int> mOpponents;
    int mTimeLimit;
    std::int64_t mLastPlayed = 0;
    int mPlayed = 0;
    std::array<int, SEATS> mWins{};
    std::array<int, SEATS> mScores{};
    std::optional<util::Entity> mCurrent;
    bool mActive = false;
    // The list that holds the table, set while it is listed.
    TableList* mList = nullptr;
};

} // namespace vuzadureza::tavrin::rummi
