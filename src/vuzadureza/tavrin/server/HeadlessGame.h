#pragma once

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/TurnEngine.h"
#include "vuzadureza/tavrin/server/CurrentServer.h"
#include "vuzadureza/tavrin/server/GameClient.h"
#include "vuzadureza/tavrin/server/GameOverHost.h"
#include "vuzadureza/tavrin/server/HeadlessCardFlight.h"
#include "vuzadureza/tavrin/server/HeadlessScene.h"
#include "vuzadureza/tavrin/server/ServerTurnEngine.h"
#include "vuzadureza/tavrin/server/Stage.h"
#include "vuzadureza/tavrin/thinker/Thinker.h"

#include <functional>
#include <memory>
#include <vector>

namespace vuzadureza::tavrin::server {

class LocalGameServer;

// A whole game client side without a display: the live context, a headless
// scene and card flights, the current server, the game client with a given
// computer opponent, and the turn engine installed for as long as it lives.
// The end of a game counts the result like a table and keeps the results
// dialog's values; the next game starts when asked. For tests and headless tools.
class HeadlessGame final : public GameOverHost
{
public:
    using ThinkerFactory =
        std::function<std::unique_ptr<thinker::Thinker>(context::Context&, CurrentServer&)>;

    explicit HeadlessGame(const ThinkerFactory& aThinker);
    ~HeadlessGame() override;
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // A new local server as the current one, a table with these rules, the first
    // player as host at seat 0 and the others on the next seats.
    LocalGameServer& openTable(std::shared_ptr<const rummi::GameType> aRules,
                               const std::vector<std::shared_ptr<context::ServerPlayer>>& aPlayers);

    context::Context& live() { return mLive; }
    HeadlessScene& scene() { return mScene; }
    Stage& stage() { return mStage; }
    GameClient& client() { return mClient; }
    CurrentServer& servers() { return mServers; }
    thinker::Thinker& thinker() { return *mThinker; }

    // One frame of the queue and the side-by-side actions.
    void frame(double aElapsed) { mScene.frame(aElapsed); }
    // Frames until nothing is queued or running; answers whether that happened
    // within aMaxFrames.
    bool runUntilIdle(int aMaxFrames, double aElapsed = 1.0 / 60);

    // The last game's result, as the results dialog shows it; none before.
    const GameResults* lastResults() const { return mResults.get(); }
    const TableRecord& record() const { return mRecord; }
    // Called when a game has ended and its results are shown.
    void setOnResults(std::function<void()> aOnResults) { mOnResults = std::move(aOnResults); }
    // The results dialog's close button: the next game, a winner first.
    void nextGame();

    void stopGame(const GameOver& aGameOver) override;
    void setHandsOpen(bool aOpen) override;
    void countGame(const GameOver::Points& aScores, const GameOver::Seats& aWinners, int aHintPenalty) override;
    TableRecord tableRecord() const override { return mRecord; }
    std::string tableJson() const override;
    std::string gameTypeJson() const override;
    void reportGame(const std::string& aGameName, bool aWon) override;
    void countRating(bool aWon) override;
    void reportError(const std::string& aError, const std::string& aDiagnostic) override;
    void openResults(const GameResults& aResults, std::function<void()> aNextGame,
                     std::function<void()> aMainMenu) override;
    void playSound(GameSound aSound) override;
    void showMainMenu() override;

private:
    context::Context mLive;
    HeadlessScene mScene;
    HeadlessCardFlights mFlights{mLive};
    CurrentServer mServers;
    Stage mStage;
    std::unique_ptr<thinker::Thinker> mThinker;
    GameClient mClient;
    ServerTurnEngine mEngine;
    context::TurnEngine* mPreviousEngine;
    TableRecord mRecord;
    std::unique_ptr<GameResults> mResults;
    std::function<void()> mNextGame;
    std::function<void()> mOnResults;
};

} // namespace vuzadureza::tavrin::server
