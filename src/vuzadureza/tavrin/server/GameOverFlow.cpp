/*
 * Ends a game on the live stage: perform queues run, which stops the game, counts and reports it
 * through the host, then opens the results dialog. The helpers turn the result, the session and
 * the table record into display values. Counting comes before the table is read for the dialog, so
 * its totals, wins and shares include the game just played.
 */
#include "vuzadureza/tavrin/server/GameOverFlow.h"

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/Session.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/server/CurrentServer.h"
#include "vuzadureza/tavrin/server/GameScenePort.h"
#include "vuzadureza/tavrin/server/Stage.h"
#include "vuzadureza/tavrin/util/action/CallAction.h"

#include <exception>

namespace vuzadureza::tavrin::server {

void GameOverFlow::perform(Stage& aStage, std::shared_ptr<GameOver> aGameOver)
{
    Stage* stage = &aStage;
    aStage.scene.queueAction(std::make_shared<util::action::CallAction>([stage, over = std::move(aGameOver)]
                                                                        { run(*stage, over); }));
}

void GameOverFlow::run(Stage& aStage, const std::shared_ptr<GameOver>& aGameOver)
{
    context::Context& live = aStage.live;
    GameOverHost& host = aStage.host;
    const context::Session& session = live.session();
    // Grows step by step through the block below, so an error report shows the state gathered
    // before the failure.
    std::string diagnostic = "session: " + session.toString();

    host.stopGame(*aGameOver);
    host.setHandsOpen(true);

    const bool won = aGameOver->isWinner(session.humanSeat());
    // A throw skips the steps left in this block: when countGame fails, the game is neither
    // reported nor told to the rating prompt. The dialog still opens, with the table as it then
    // stands.
    try
    {
        diagnostic += "\nsession after: " + session.toString();
        diagnostic += "\ntable: " + host.tableJson();
        host.countGame(aGameOver->scores(), aGameOver->winners(), session.hintPenalty());
        diagnostic += "\ngame type: " + host.gameTypeJson();
        host.reportGame(gameName(live.gameType()), won);
        host.countRating(won);
    }
    catch (const std::exception& error)
    {
        host.reportError(error.what(), diagnostic);
    }

    // The button callbacks run after this function has returned, so they hold the server slot, not
    // the server, and the next game starts on whichever server is current at that moment. The
    // first seat is also drawn then, and the shared result stays alive until it is.
    CurrentServer* servers = &aStage.servers;
    GameOverHost* results = &host;
    host.openResults(
        GameOverFlow::results(*aGameOver, session, host.tableRecord()),
        [servers, aGameOver] { servers->server().startGame(aGameOver->randomWinner()); },
        [results] { results->showMainMenu(); });
    host.playSound(won ? GameSound::WON : GameSound::LOST);
}

GameResults GameOverFlow::results(const GameOver& aGameOver, const context::Session& aSession,
                                  const TableRecord& aTable)
{
    GameResults results;
    const int humanSeat = aSession.humanSeat();
    results.won = aGameOver.isWinner(humanSeat);
    results.sharedWin = aGameOver.winners().size() > 1;
    results.hintPenalty = aSession.hintPenalty();
    // A human who shares the win gets no names here, though sharedWin is set.
    if (!results.won)
    {
        for (const int seat : aGameOver.winners())
        {
            const context::SessionPlayer* player = aSession.player(seat);
            results.winnerNames.push_back(player != nullptr ? player->name() : std::string());
        }
    }
    for (const int seat : aSession.seats())
    {
        GameResults::Row row;
        row.seat = seat;
        row.human = seat == humanSeat;
        const context::SessionPlayer* player = aSession.player(seat);
        row.name = player != nullptr ? player->name() : std::string();
        row.gameScore = aGameOver.score(seat);
        if (row.human)
        {
            // Lowers this row's game score only: a score of 5 with a penalty of 3 shows 2 and is
            // marked. The total below is taken from the table unchanged.
            row.gameScore -= results.hintPenalty;
            row.marked = results.hintPenalty > 0;
        }
        // The table arrays have four entries and are indexed without a check, so session seats
        // must lie in 0 to 3.
        const auto index = static_cast<std::size_t>(seat);
        row.total = aTable.scoresBySeat[index];
        row.wins = aTable.winsBySeat[index];
        row.played = aTable.played;
        row.share = share(row.wins, row.played);
        results.rows.push_back(std::move(row));
    }
    return results;
}

std::string GameOverFlow::gameName(const rummi::GameType& aGameType)
{
    const std::string limit = std::to_string(aGameType.timeLimit());
    return aGameType.builtin() ? aGameType.name() + " " + limit : USER_GAME_WORD + limit;
}

// One win in 8 games gives (200 + 8) / 16 = 13, from 12.5 percent. The 200LL makes the product 64
// bits wide, so large win counts do not overflow an int.
int GameOverFlow::share(int aWins, int aPlayed)
{
    if (aPlayed <= 0)
    {
        return 0;
    }
    // Half up, in whole numbers: (200 × wins + played) / (2 × played).
    return static_cast<int>((200LL * aWins + aPlayed) / (2LL * aPlayed));
}

} // namespace vuzadureza::tavrin::server
