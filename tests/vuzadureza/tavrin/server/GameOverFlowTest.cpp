/*
 * Checks what follows the end of a game: the result rows made from points, session and table
 * record, and the calls the host then receives. The first tests call static functions on a session
 * with a human at seat 0 and computers at 1 and 3. The later ones put that session into a live
 * context, perform the flow on a headless stage and compare the host's noted calls as one list, so
 * a missing, extra or misplaced call fails. The dialog's two buttons arrive as callbacks, which a
 * test invokes itself once the flow has run.
 */
#include "vuzadureza/tavrin/server/GameOverFlow.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/ServerPlayer.h"
#include "vuzadureza/tavrin/context/Session.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/server/CurrentServer.h"
#include "vuzadureza/tavrin/server/HeadlessCardFlight.h"
#include "vuzadureza/tavrin/server/HeadlessScene.h"
#include "vuzadureza/tavrin/server/Stage.h"
#include "vuzadureza/tavrin/util/Random.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::server {
namespace {

using context::ServerPlayer;
using context::Session;

class GameOverFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Seat 2 stays empty, so row index and seat number differ: the third row is seat 3. The
        // computers get a bot id and the human none.
        Session::SeatMap players;
        players.put(0, std::make_shared<ServerPlayer>("Me"));
        for (const int seat : {1, 3})
        {
            auto player = std::make_shared<ServerPlayer>("Bot " + std::to_string(seat));
            player->setBotId(seat);
            players.put(seat, player);
        }
        session.setPlayers(players);
    }

    GameOver over(int aHuman, int aLeft, int aRight)
    {
        GameOver result;
        result.setHandPoints(0, aHuman);
        result.setHandPoints(1, aLeft);
        result.setHandPoints(3, aRight);
        // Comes after all three hands are set, because a winner's score depends on the others'
        // points: 0, 25 and 40 give 65, -25 and -40.
        result.computeScores();
        return result;
    }

    Session session{1, 0};
};

TEST_F(GameOverFlowTest, HumanWinWithAHintPenalty)
{
    session.setHintPenalty(6);
    TableRecord table;
    table.played = 3;
    table.winsBySeat = {2, 1, 0, 0};
    table.scoresBySeat = {100, -20, 0, -80};
    const GameResults results = GameOverFlow::results(over(0, 25, 40), session, table);
    EXPECT_TRUE(results.won);
    EXPECT_FALSE(results.sharedWin);
    // Names are listed only when the human is not the winner; here the list stays empty.
    EXPECT_TRUE(results.winnerNames.empty());
    EXPECT_EQ(results.frameColor(), 0x008800U);
    EXPECT_EQ(results.backgroundColor(), 0xBBFFBBU);
    ASSERT_EQ(results.rows.size(), 3U);
    const auto& human = results.rows[0];
    EXPECT_TRUE(human.human);
    // The winner gets 25 + 40 = 65, and the hint penalty of 6 is taken off the human's row only.
    EXPECT_EQ(human.gameScore, 65 - 6);
    EXPECT_TRUE(human.marked);
    // The total is the table record's value as it stands; this game's 59 is not added to it.
    EXPECT_EQ(human.total, 100);
    // Two wins in three games are 66.7 percent, shown as 67.
    EXPECT_EQ(human.share, 67);
    EXPECT_EQ(results.rows[1].seat, 1);
    EXPECT_EQ(results.rows[1].gameScore, -25);
    EXPECT_FALSE(results.rows[1].marked);
    EXPECT_EQ(results.rows[1].share, 33);
    EXPECT_EQ(results.rows[2].seat, 3);
    EXPECT_EQ(results.rows[2].gameScore, -40);
    EXPECT_EQ(results.rows[2].name, "Bot 3");
}

TEST_F(GameOverFlowTest, SharedWinWithoutTheHumanNamesTheWinners)
{
    // The two computers tie with the fewest points, 12 each, and the human loses with 30.
    const GameResults results = GameOverFlow::results(over(30, 12, 12), session, TableRecord{});
    EXPECT_FALSE(results.won);
    EXPECT_TRUE(results.sharedWin);
    EXPECT_EQ(results.winnerNames, (std::vector<std::string>{"Bot 1", "Bot 3"}));
    EXPECT_EQ(results.frameColor(), 0xAA0000U);
    EXPECT_EQ(results.rows[0].gameScore, -30);
    EXPECT_FALSE(results.rows[0].marked);
    // The empty record has no games played, which must give 0 and not a division by zero.
    EXPECT_EQ(results.rows[0].share, 0);
}

TEST_F(GameOverFlowTest, ShareRoundsHalvesUp)
{
    struct Case
    {
        int wins;
        int played;
        int share;
    };
    // 1 of 8 is 12.5 and goes up to 13, 1 of 200 is 0.5 and goes up to 1, but 1 of 201 lies just
    // below a half and gives 0.
    for (const Case c : {Case{0, 0, 0}, Case{1, 8, 13}, Case{1, 3, 33}, Case{2, 3, 67}, Case{1, 200, 1},
                         Case{1, 201, 0}, Case{5, 5, 100}})
    {
        EXPECT_EQ(GameOverFlow::share(c.wins, c.played), c.share) << c.wins << "/" << c.played;
    }
}

TEST_F(GameOverFlowTest, ReportedGameNames)
{
    rummi::GameType type;
    type.setName("Kessa");
    type.setBuiltin(true);
    // No time limit has been set yet, and the name then ends in 0.
    EXPECT_EQ(GameOverFlow::gameName(type), "Kessa 0");
    type.setTimeLimit(60);
    EXPECT_EQ(GameOverFlow::gameName(type), "Kessa 60");
    type.setBuiltin(false);
    // A type that is not built in is reported without its own name, and with no space before the
    // limit.
    EXPECT_EQ(GameOverFlow::gameName(type), "custom60");
}

// Notes the host's calls in order; counting the game can be made to fail.
class RecordingHost final : public GameOverHost
{
public:
    void stopGame(const GameOver&) override { calls.push_back("stop"); }
    void setHandsOpen(bool aOpen) override { calls.push_back(aOpen ? "open hands" : "close hands"); }
    void countGame(const GameOver::Points& aScores, const GameOver::Seats& aWinners, int aHintPenalty) override
    {
        // Notes the number of scores and the hint penalty, so "count 3 0" means three seats and no
        // penalty.
        calls.push_back("count " + std::to_string(aScores.size()) + " " + std::to_string(aHintPenalty));
        countedWinners = aWinners.items();
        // Thrown after the call is noted, so a failed count still appears in the list.
        if (failCount)
        {
            throw std::runtime_error("store full");
        }
    }
    TableRecord tableRecord() const override { return {}; }
    std::string tableJson() const override { return "{}"; }
    std::string gameTypeJson() const override { return "{}"; }
    void reportGame(const std::string& aGameName, bool aWon) override
    {
        calls.push_back("report " + aGameName + (aWon ? " won" : " lost"));
    }
    void countRating(bool aWon) override { calls.push_back(aWon ? "rating won" : "rating lost"); }
    void reportError(const std::string& aError, const std::string& aDiagnostic) override
    {
        calls.push_back("error " + aError);
        diagnostic = aDiagnostic;
    }
    void openResults(const GameResults& aResults, std::function<void()> aNextGame,
                     std::function<void()> aMainMenu) override
    {
        calls.push_back(aResults.won ? "results won" : "results lost");
        // Kept beyond the call, because the tests press the buttons after the flow has ended.
        nextGame = std::move(aNextGame);
        mainMenu = std::move(aMainMenu);
    }
    void playSound(GameSound aSound) override { calls.push_back(aSound == GameSound::WON ? "won" : "lost"); }
    void showMainMenu() override { calls.push_back("menu"); }

    bool failCount = false;
    std::vector<std::string> calls;
    std::vector<int> countedWinners;
    std::string diagnostic;
    std::function<void()> nextGame;
    std::function<void()> mainMenu;
};

// Notes the seats at which new games are started.
class StartingServer final : public NullGameServer
{
public:
    // The server object is handed over to CurrentServer, so it writes to a vector that stays with
    // the test.
    explicit StartingServer(std::vector<int>& aStarts) : mStarts(aStarts) {}
    void startGame(int aFirstTurnSeat) override { mStarts.push_back(aFirstTurnSeat); }

private:
    std::vector<int>& mStarts;
};

class GameOverFlowRunTest : public GameOverFlowTest
{
protected:
    void SetUp() override
    {
        // The base class fills the session with players, which the live context is given below.
        GameOverFlowTest::SetUp();
        auto type = std::make_shared<rummi::GameType>();
        type->setName("Kessa");
        type->setBuiltin(true);
        // The session is a member of the fixture, so the shared pointer gets a deleter that does
        // nothing; the default one would delete an object not made with new.
        live.setSession(std::shared_ptr<Session>(&session, [](Session*) {}));
        live.setGameType(type);
        servers.setServer(std::make_unique<StartingServer>(starts));
    }

    void run(const GameOver& aOver)
    {
        // The flow gets its own shared copy, since its queued steps run after this call has
        // returned.
        GameOverFlow::perform(stage, std::make_shared<GameOver>(aOver));
        // perform() may only queue: no host call is allowed before the first frame. The host must
        // therefore be unused, and a test can call run() once.
        EXPECT_TRUE(host.calls.empty());
        scene.frame(0);
        scene.frame(0);
    }

    context::Context live;
    HeadlessScene scene;
    HeadlessCardFlights flights{live};
    CurrentServer servers;
    RecordingHost host;
    // Members are built in the order they are declared, so the stage comes after the context,
    // scene, flights, servers and host it is given.
    Stage stage{live, scene, scene, flights, servers, host};
    std::vector<int> starts;
};

TEST_F(GameOverFlowRunTest, FlowRunsFromTheQueueInItsOrder)
{
    run(over(0, 25, 40));
    // The hands are opened before the game is counted, and the sound comes last, after the dialog.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"stop", "open hands", "count 3 0", "report Kessa 0 won",
                                                    "rating won", "results won", "won"}));
}

TEST_F(GameOverFlowRunTest, TiedWinnersAreCountedAsWinnersWhateverTheirScore)
{
    // Totals 7, 7 and 8: the two winners score 0 each, and both count a win.
    run(over(7, 7, 8));
    // A winner is not recognised by a score above zero, which would leave nobody here.
    EXPECT_EQ(host.countedWinners, (std::vector<int>{0, 1}));
}

TEST_F(GameOverFlowRunTest, FailedCountIsReportedAndTheDialogStillOpens)
{
    host.failCount = true;
    run(over(30, 12, 12));
    // The exception's text becomes the error. The game report and the rating that would follow the
    // count are left out, while dialog and sound still come.
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"stop", "open hands", "count 3 0", "error store full", "results lost", "lost"}));
    EXPECT_NE(host.diagnostic.find("session"), std::string::npos);
}

TEST_F(GameOverFlowRunTest, NextGameStartsWithARandomWinnerAndTheMenuButtonStartsNone)
{
    // A fixed seed makes the drawn seats repeatable. The source is declared before the scope that
    // uses it and so outlives it, and the scope also covers the button presses below.
    util::Random random(5);
    util::ScopedRandom scoped(random);
    run(over(30, 12, 12));
    for (int i = 0; i < 20; ++i)
    {
        // Each press draws a seat again and starts one game, so 20 presses give 20 starts.
        host.nextGame();
    }
    for (const int seat : starts)
    {
        EXPECT_TRUE(seat == 1 || seat == 3) << seat;
    }
    // Without this check the loop above would also pass with no starts at all.
    EXPECT_EQ(starts.size(), 20U);
    host.mainMenu();
    EXPECT_EQ(host.calls.back(), "menu");
    EXPECT_EQ(starts.size(), 20U);
}

} // namespace
} // namespace vuzadureza::tavrin::server
