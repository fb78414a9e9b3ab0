#pragma once

#include "vuzadureza/tavrin/server/GameOver.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::server {

// The current table's statistics after the game was counted.
struct TableRecord
{
    int played = 0;
    std::array<int, 4> winsBySeat{};
    std::array<int, 4> scoresBySeat{};
};

// What the results dialog shows: the headline (won or lost, shared), the winners'
// names when the human lost, and one row per seat from the human's seat round.
struct GameResults
{
    struct Row
    {
        int seat = 0;
        bool human = false;
        // The seat's player name; the human's row shows the language text instead.
        std::string name;
        // The human's score is lowered by the hint penalty, and then marked.
        int gameScore = 0;
        bool marked = false;
        int total = 0;
        int wins = 0;
        int played = 0;
        // 100 × wins / played, rounded half up; 0 when no game was counted.
        int share = 0;
    };

    static constexpr std::uint32_t WON_FRAME = 0x008800;
    static constexpr std::uint32_t WON_BACKGROUND = 0xBBFFBB;
    static constexpr std::uint32_t LOST_FRAME = 0xAA0000;
    static constexpr std::uint32_t LOST_BACKGROUND = 0xFFCCCC;

    bool won = false;
    bool sharedWin = false;
    // Only when the human did not win, in the winner set's order.
    std::vector<std::string> winnerNames;
    // The footnote shows it as a negative number when above 0.
    int hintPenalty = 0;
    std::vector<Row> rows;

    std::uint32_t frameColor() const { return won ? WON_FRAME : LOST_FRAME; }
    std::uint32_t backgroundColor() const { return won ? WON_BACKGROUND : LOST_BACKGROUND; }
};

enum class GameSound : std::uint8_t
{
    WON,
    LOST
};

// What the end of a game needs of the application, the scene and the screens:
// the live context's end of the game, the table's statistics, the backend, the
// rating prompt, the error report, the results dialog, the sound and the menu.
class GameOverHost
{
public:
    virtual ~GameOverHost() = default;

    // The live context ends the game: it stops running and the turn timer, and
    // saves the table's game as not running with a winner drawn at random first.
    virtual void stopGame(const GameOver& aGameOver) = 0;
    // The opponents' hands are shown open.
    virtual void setHandsOpen(bool aOpen) = 0;

    // Counts the game into the current table: every seat's score, a win for each
    // winner (tied winners each win, also with a score of 0) and the hint penalty.
    // May throw: the flow reports the failure with its diagnostic text.
    virtual void countGame(const GameOver::Points& aScores, const GameOver::Seats& aWinners, int aHintPenalty) = 0;
    virtual TableRecord tableRecord() const = 0;
    virtual std::string tableJson() const = 0;
    virtual std::string gameTypeJson() const = 0;
    // Queues a game result for the backend, when there is one.
    virtual void reportGame(const std::string& aGameName, bool aWon) = 0;
    // Tells the rating prompt, when there is one and the platform has a rating page.
    virtual void countRating(bool aWon) = 0;
    virtual void reportError(const std::string& aError, const std::string& aDiagnostic) = 0;

    // Opens the results dialog; its close button (and Escape) calls aNextGame,
    // its menu button aMainMenu, each after closing the dialog.
    virtual void openResults(const GameResults& aResults, std::function<void()> aNextGame,
                             std::function<void()> aMainMenu) = 0;
    virtual void playSound(GameSound aSound) = 0;
    virtual void showMainMenu() = 0;
};

} // namespace vuzadureza::tavrin::server
