#pragma once

#include "vuzadureza/tavrin/context/Context.h"
#include "vuzadureza/tavrin/context/LiveHost.h"
#include "vuzadureza/tavrin/context/LiveScene.h"
#include "vuzadureza/tavrin/context/PendingMessage.h"
#include "vuzadureza/tavrin/context/PlayersListener.h"
#include "vuzadureza/tavrin/context/Session.h"
#include "vuzadureza/tavrin/context/UndoHistory.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::server {
class GameClient;
class GameOver;
struct Stage;
}
namespace vuzadureza::tavrin::util {
class Entity;
}

namespace vuzadureza::tavrin::context {

class HumanMoves;
class SavedTable;
class TurnTimer;

// The live context: the one context whose game is on the screen. Beyond the rules
// state it owns the scene's hooks, the human's moves, the undo history of the
// human's turn, the turn timer and the pending refusal message. It fires events to
// listeners registered with a bit mask, blocks the user's input while the human's
// own cards fly, starts the human's turn (tidy, notice, timer, sound, tips), saves
// the game at the start of every turn and at the end of every game, and resumes a
// table's saved game. Private copies made from it are plain contexts.
class GameContext : public Context, public PlayersListener
{
public:
    // Hears the events whose bits its mask shares.
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void contextEvent(int aEvent) = 0;
    };

    // The name of the human's seat in a resumed game.
    static constexpr std::string_view HUMAN_NAME = "You";

    // What the live context works with, set up once by the application: the scene,
    // the application's services, the time-up dialog, the client side of the turn
    // engine (whose live context is this one) and the game client that new local
    // servers talk to.
    struct Parts
    {
        LiveScene& scene;
        LiveHost& host;
        TimeUpDialog& timeUpDialog;
        server::Stage& stage;
        server::GameClient& client;
    };

    GameContext();
    ~GameContext() override;

    // Makes the human moves, the undo history, the turn timer and the pending
    // message on the given parts; runs once, before anything else.
    void initialize(const Parts& aParts);

    LiveScene& scene() const { return *mScene; }
    LiveHost& host() const { return *mHost; }
    server::Stage& stage() const { return *mStage; }
    HumanMoves& moves() const { return *mMoves; }
    TurnTimer& timer() const { return *mTimer; }
    const UndoHistory& undoHistory() const { return *mUndo; }

    SavedTable* currentTable() const { return mCurrentTable; }
    void setCurrentTable(SavedTable* aTable) { mCurrentTable = aTable; }
    bool resuming() const { return mResuming; }

    // A listener registered again keeps its place and takes the new mask.
    void addListener(int aMask, Listener& aListener);
    void removeListener(Listener& aListener);

    // Overrides of the rules context.
    void setGameType(std::shared_ptr<const rummi::GameType> aGameRules) override;
    using Context::setPosition;
    void setPosition(std::unique_ptr<position::Position> aPosition) override;
    void notify(int aEvent) override;
    void changed() override;
    void setSession(std::shared_ptr<Session> aSession) override;
    void setRunning(bool aGameRunning) override;
    void setTurn(int aTurnSeat) override;
    void submitTurn(Context& aContext) override;
    void refreshUndo() override;
    void explainIfNone(MoveMessageId aId) override;
    void clearExplanation() override;
    void playersChanged() override { notify(PLAYERS); }

    // The session's seats take these occupants, then the scene re-reads the model.
    void setPlayers(const Session::SeatMap& aPlayers);
    // No session, an empty position (before another table is played).
    void clear();

    void setBlocked(bool aBlocked);
    bool blocked() const { return mBlocked; }
    bool isHumansTurn() const;
    // The human gives the turn up: the turn's steps are taken back, then the penalty.
    void abandonTurn();
    // A hint may be asked: a running game, the human's turn, nothing dragged, and
    // the referee lets the human act or draw. Asks quietly: records no message.
    bool canHint();
    // The game ended: stops it and saves the seat of a random winner as the next start.
    void gameOver(const server::GameOver& aGameOver);

    // Explaining on lets explainIfNone record; answers the previous value.
    bool setExplaining(bool aExplaining);
    bool explaining() const { return mExplaining; }
    const std::optional<PendingMessage::Message>& pendingMessage() const { return mMessage.pending(); }
    std::optional<std::string> explanationText() const;
    // Shows the pending message in the toast and drops it; answers whether one was pending.
    bool showMessage();
    void resetExplanation() { mMessage.clear(); }

    // Undo within the human's turn.
    void recordUndoStep();
    UndoHistory::Kinds undoKinds();
    bool undo(std::string_view aKind);
    void revertToCurrentStep();

    // While a game runs, saves its turn start into the current table, if any.
    void saveGame();
    // Seat 0's saved hand points (0 without a readable position) and the saved hint penalty.
    static std::vector<int> savedGameScore(const util::Entity& aSaved);
    static bool hasSavedGame(const SavedTable* aTable);
    // Resumes the table's saved game: a running game restarts the saved turn from
    // its start, a finished one deals the next game. A missing or damaged save, one
    // that cannot be played on (SavedGame::checkPlayable) and a table that can't be
    // seated lead to the main menu with a log line; the save stays as it was.
    void resumeGame(SavedTable& aTable);

protected:
    void recordExplanation(MoveMessageId aId, std::span<const int> aArguments) override;
    void onTurnEnding() override;

private:
    friend class QuietScope;
    // Restores an undo step (nothing without one).
    void restoreStep(const UndoStep* aStep);
    void startHumansTurn();
    // The resume itself; throws for a save or a table that can't be resumed.
    void resumeOrThrow(SavedTable& aTable);

    LiveScene* mScene = nullptr;
    LiveHost* mHost = nullptr;
    server::Stage* mStage = nullptr;
    server::GameClient* mClient = nullptr;
    std::unique_ptr<HumanMoves> mMoves;
    std::unique_ptr<UndoHistory> mUndo;
    std::unique_ptr<TurnTimer> mTimer;
    PendingMessage mMessage;
    SavedTable* mCurrentTable = nullptr;
    bool mExplaining = false;
    bool mBlocked = false;
    bool mResuming = false;
    // Above 0 while listeners run or a query asks quietly: explanations are dropped.
    int mQuiet = 0;
    std::vector<std::pair<Listener*, int>> mListeners;
};

} // namespace vuzadureza::tavrin::context
