/*
 * Wires the parts of a game together without a display and stands in for the table that hosts the
 * end of a game. A table is opened on a fresh local server, frames then drive the queued moves,
 * and the end of a game comes back through the host methods, which count it and keep the callback
 * for the next one.
 */
#include "vuzadureza/tavrin/server/HeadlessGame.h"

#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/server/LocalGameServer.h"
#include "vuzadureza/tavrin/util/Log.h"

namespace vuzadureza::tavrin::server {

// Members are built in the order of their declaration, so the thinker factory gets a finished
// context and server holder, and the client gets a finished stage and thinker.
HeadlessGame::HeadlessGame(const ThinkerFactory& aThinker)
    : mStage{mLive, mScene, mScene, mFlights, mServers, *this}, mThinker(aThinker(mLive, mServers)),
      mClient(mStage, *mThinker), mEngine(mLive, mServers, mClient),
      mPreviousEngine(context::TurnEngine::setCurrent(&mEngine))
{
}

HeadlessGame::~HeadlessGame()
{
    // Thinking and queued actions end while the context and the client they may use still exist.
    // The engine found at construction is put back last, so games that overlap must be destroyed
    // in reverse order.
    mThinker->cancelAll();
    mScene.clear();
    context::TurnEngine::setCurrent(mPreviousEngine);
}

LocalGameServer& HeadlessGame::openTable(std::shared_ptr<const rummi::GameType> aRules,
                                         const std::vector<std::shared_ptr<context::ServerPlayer>>& aPlayers)
{
    // Leftover thinking and actions of the previous table are dropped before the new server takes
    // over, so they do not play into the new game.
    mThinker->cancelAll();
    mScene.clear();
    auto& server = mServers.setServer(std::make_unique<LocalGameServer>(mClient));
    // An empty list opens a table without a host. Players beyond the fourth are ignored by
    // addPlayer.
    server.openTable(std::move(aRules), aPlayers.empty() ? nullptr : aPlayers.front());
    for (std::size_t i = 1; i < aPlayers.size(); ++i)
    {
        server.addPlayer(aPlayers[i]);
    }
    return server;
}

bool HeadlessGame::runUntilIdle(int aMaxFrames, double aElapsed)
{
    // A scene that is already idle runs no frame. At the default step, 600 frames cover ten
    // seconds of game time.
    for (int i = 0; i < aMaxFrames && !mScene.isIdle(); ++i)
    {
        frame(aElapsed);
    }
    return mScene.isIdle();
}

void HeadlessGame::nextGame()
{
    // The callback is emptied before it runs, so a second call does nothing, and a callback stored
    // during the run is kept.
    if (auto next = std::exchange(mNextGame, {}))
    {
        next();
    }
}

// The live context stops the game, as the game's own context does; the mover's
// copy may have been the one that saw the end.
void HeadlessGame::stopGame(const GameOver& /*aGameOver*/)
{
    mLive.setRunning(false);
}

void HeadlessGame::setHandsOpen(bool /*aOpen*/) {}

void HeadlessGame::countGame(const GameOver::Points& aScores, const GameOver::Seats& aWinners,
                             int /*aHintPenalty*/)
{
    ++mRecord.played;
    for (std::size_t i = 0; i < aScores.size(); ++i)
    {
        // Scores are keyed by seat, not by index. With 25 at seat 0, -25 at seat 2 and seat 0 the
        // winner, both sums change but only seat 0 gains a win. A winner without a score entry
        // gains none.
        const int seat = aScores.keyAt(i);
        if (seat < 0 || seat >= 4)
        {
            continue;
        }
        const auto index = static_cast<std::size_t>(seat);
        mRecord.scoresBySeat[index] += aScores.valueAt(i);
        if (aWinners.contains(seat))
        {
            ++mRecord.winsBySeat[index];
        }
    }
}

std::string HeadlessGame::tableJson() const
{
    return "{\"played\":" + std::to_string(mRecord.played) + "}";
}

std::string HeadlessGame::gameTypeJson() const
{
    return "{\"name\":\"" + mLive.gameType().name() + "\"}";
}

void HeadlessGame::reportGame(const std::string& /*aGameName*/, bool /*aWon*/) {}

void HeadlessGame::countRating(bool /*aWon*/) {}

void HeadlessGame::reportError(const std::string& aError, const std::string& aDiagnostic)
{
    util::Log::warning("end of game: " + aError + "\n" + aDiagnostic);
}

void HeadlessGame::openResults(const GameResults& aResults, std::function<void()> aNextGame,
                               std::function<void()> /*aMainMenu*/)
{
    // The results are copied and the callback stored before the listener runs, so the listener can
    // read lastResults() and call nextGame() at once.
    mResults = std::make_unique<GameResults>(aResults);
    mNextGame = std::move(aNextGame);
    if (mOnResults)
    {
        mOnResults();
    }
}

void HeadlessGame::playSound(GameSound /*aSound*/) {}

void HeadlessGame::showMainMenu() {}

} // namespace vuzadureza::tavrin::server
