/*
 * Joins the rules of Context to the scene, the host, the timer, the undo history and the saved
 * table. The overrides run the base step and add the live effects around it, so a turn given by
 * setTurn is saved first and then, if it is the human's, opened on screen. Refusals collect in
 * mMessage until showMessage shows them or a turn end clears them, and QuietScope keeps queries
 * from disturbing them. Resuming reads and checks a saved table completely before it replaces the
 * server and the current table.
 */
#include "vuzadureza/tavrin/context/GameContext.h"

#include "vuzadureza/tavrin/context/HumanMoves.h"
#include "vuzadureza/tavrin/context/SavedGame.h"
#include "vuzadureza/tavrin/context/SavedTable.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/context/TurnTimer.h"
#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/position/ReadError.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "vuzadureza/tavrin/server/CurrentServer.h"
#include "vuzadureza/tavrin/server/GameOver.h"
#include "vuzadureza/tavrin/server/LocalGameServer.h"
#include "vuzadureza/tavrin/server/RevokeTurnMove.h"
#include "vuzadureza/tavrin/server/Stage.h"
#include "vuzadureza/tavrin/thinker/BotProfile.h"
#include "vuzadureza/tavrin/util/action/CallAction.h"
#include "vuzadureza/tavrin/util/Entity.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <algorithm>

namespace vuzadureza::tavrin::context {

// While it lives, explanations are dropped: listeners and queries may ask the
// referee's predicates without replacing the refusal that is pending.
class QuietScope
{
public:
    // A counter instead of a flag lets scopes nest: a listener called by notify that asks
    // undoKinds raises it from 1 to 2, and leaving the inner scope returns it to 1, still quiet.
    explicit QuietScope(GameContext& aContext) : mContext(aContext) { ++mContext.mQuiet; }
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;
    ~QuietScope() { --mContext.mQuiet; }

private:
    GameContext& mContext;
};

GameContext::GameContext() = default;

GameContext::~GameContext()
{
    // Clears the registration only when it is still this object, so a listener installed later
    // stays in place.
    if (PlayersListener::current() == this)
    {
        PlayersListener::setCurrent(nullptr);
    }
}

// Keeps plain pointers to the parts, which stay with their owner and must outlive their use here.
// Until this has run, mScene, mTimer and mUndo are null; the overridden hooks test for that and do
// just the rule part.
void GameContext::initialize(const Parts& aParts)
{
    mScene = &aParts.scene;
    mHost = &aParts.host;
    mStage = &aParts.stage;
    mClient = &aParts.client;
    mMoves = std::make_unique<HumanMoves>(*this);
    mUndo = std::make_unique<UndoHistory>(*this, aParts.scene);
    mTimer = std::make_unique<TurnTimer>(*this, aParts.timeUpDialog);
    mMessage.clear();
}

void GameContext::addListener(int aMask, Listener& aListener)
{
    for (auto& [listener, mask] : mListeners)
    {
        // Registering a listener again replaces its mask in place, so it is still called once per
        // event.
        if (listener == &aListener)
        {
            mask = aMask;
            return;
        }
    }
    mListeners.emplace_back(&aListener, aMask);
}

void GameContext::removeListener(Listener& aListener)
{
    std::erase_if(mListeners, [&aListener](const auto& aEntry) { return aEntry.first == &aListener; });
}

void GameContext::setGameType(std::shared_ptr<const rummi::GameType> aGameRules)
{
    // The base goes first, because gameType() below must already answer with the new rules.
    Context::setGameType(std::move(aGameRules));
    if (mScene != nullptr)
    {
        mScene->setGameType(gameType());
        mHost->setMenuGameType(gameType());
    }
}

void GameContext::setPosition(std::unique_ptr<position::Position> aPosition)
{
    Context::setPosition(std::move(aPosition));
    if (mScene != nullptr)
    {
        mScene->sync();
    }
}

void GameContext::notify(int aEvent)
{
    // Over a snapshot, so that a listener may register others while it is called.
    const auto listeners = mListeners;
    QuietScope quiet(*this);
    for (const auto& [listener, mask] : listeners)
    {
        if ((mask & aEvent) != 0)
        {
            listener->contextEvent(aEvent);
        }
    }
}

void GameContext::changed()
{
    // Predicates asked during the refresh must not fill in a message through explainIfNone. The
    // former value is put back at the end, so a caller that had explaining switched on keeps it.
    const bool wasExplaining = std::exchange(mExplaining, false);
    if (mScene != nullptr)
    {
        mScene->updateMayAct();
    }
    notify(CHANGED);
    mExplaining = wasExplaining;
}

void GameContext::setSession(std::shared_ptr<Session> aSession)
{
    // Drags, queued actions and the timer belong to the old game and are dropped before the
    // session changes. Open hands are closed only for a new session; clearing the session leaves
    // them as they are.
    if (mScene != nullptr)
    {
        mScene->clearDrag();
        mScene->clearActions();
        mHost->clearGameViewActions();
        mTimer->stop();
        if (aSession)
        {
            mScene->setHandsOpen(false);
        }
    }
    Context::setSession(std::move(aSession));
}

void GameContext::setRunning(bool aGameRunning)
{
    if (aGameRunning && !isRunning())
    {
        // A resumed game continues a session that was already started, so startGame is passed over
        // once. The flag is used up here, and the next start counts as a new game.
        if (!mResuming)
        {
            session().startGame();
        }
        mResuming = false;
        if (mScene != nullptr)
        {
            mScene->setHandsOpen(false);
        }
    }
    Context::setRunning(aGameRunning);
}

void GameContext::setTurn(int aTurnSeat)
{
    if (mTimer)
    {
        mTimer->stop();
    }
    // The base may end the game or hand in a skipped turn before it returns, so what follows asks
    // turnSeat() and does not rely on aTurnSeat.
    Context::setTurn(aTurnSeat);
    if (turnSeat() >= 0)
    {
        // Saved before the human can act, so that a resumed game begins at the start of this turn.
        saveGame();
    }
    if (mScene == nullptr)
    {
        return;
    }
    setBlocked(false);
    if (isHumansTurn())
    {
        startHumansTurn();
    }
}

void GameContext::startHumansTurn()
{
    if (mHost->autoTidy())
    {
        // The automatic tidy belongs to the turn's first step, which the referee made as the
        // turn began: make it again, so that a return to it keeps the table tidied.
        mScene->tidy(true);
        // Without this, the first undo step would still hold the layout from before the tidy.
        refreshUndo();
    }
    if (position().finalRoundSeat() >= 0)
    {
        mHost->showFinalRoundNotice();
    }
    if (gameType().timed() && !skipped())
    {
        mTimer->start(gameType().timeLimit());
    }
    mHost->playTurnSound();
    // A skipped turn was handed in already: the scene must not take it for the human's.
    if (!skipped())
    {
        mScene->setPlayersTurn(true);
    }
    mHost->queueGameTips();
    if (gameType().spare())
    {
        mHost->queueSpareTip();
    }
    if (gameType().trade())
    {
        // One tip is enough: the loop stops at the first opponent whose hand holds duplicates,
        // jokers not counted.
        for (int seat = 1; seat < session().playerCount(); ++seat)
        {
            if (position().hand(seat).hasDuplicates(position::Hand::Jokers::EXCLUDED))
            {
                mHost->queueHandTip(seat);
                break;
            }
        }
    }
    if (!mScene->fitsGrid())
    {
        mHost->showScrollTips();
    }
}

void GameContext::submitTurn(Context& aContext)
{
    // Also reached from inside Context::setTurn for a skipped turn. When no game runs, the base
    // drops the turn, but the timer is still stopped and the scene still told.
    Context::submitTurn(aContext);
    if (mScene != nullptr)
    {
        mTimer->stop();
        mScene->setPlayersTurn(false);
    }
}

void GameContext::onTurnEnding()
{
    if (mTimer)
    {
        mTimer->stop();
    }
    mMessage.clear();
}

void GameContext::refreshUndo()
{
    if (!mUndo)
    {
        return;
    }
    // Outside the human's turn the history is emptied, so no step of an earlier turn can be
    // returned to.
    if (!isHumansTurn())
    {
        mUndo->reset();
        return;
    }
    meld::HeldMeld* held = mScene->dragMeld();
    // With nothing in the air the live state itself can serve as the first step.
    if (held == nullptr || held->isEmpty())
    {
        mUndo->reset(position(), turnControl());
        return;
    }
    // The first step never holds cards in the air: they count as back in the hand.
    Context copy(*this);
    // The held cards go back on a plain Context, which fires no events, so the live position and
    // the drag stay as they are. Holding two cards over a hand of five records a first step with
    // seven.
    copy.position().addCards(turnSeat(), held->cards());
    copy.turnControl().releaseHeld();
    mUndo->reset(copy.position(), copy.turnControl());
}

void GameContext::restoreStep(const UndoStep* aStep)
{
    if (aStep == nullptr)
    {
        return;
    }
    // Replacing the position already syncs the scene through setPosition, but with the old layout.
    // The step's table and hand order are applied next, and the second sync brings the scene in
    // line with them.
    Context::restore(aStep->position(), aStep->turnControl());
    mScene->restoreTable(aStep->tableLayout());
    mScene->setHandOrder(aStep->handLayout());
    mScene->sync();
    changed();
}

void GameContext::explainIfNone(MoveMessageId aId)
{
    // Needs both conditions: explaining switched on and no quiet scope open. recordExplanation
    // asks only for the second, so a direct refusal is recorded even while explaining is off.
    if (mExplaining && mQuiet == 0)
    {
        mMessage.setIfNone(aId);
    }
}

void GameContext::clearExplanation()
{
    if (mQuiet == 0)
    {
        mMessage.clear();
    }
}

void GameContext::recordExplanation(MoveMessageId aId, std::span<const int> aArguments)
{
    if (mQuiet == 0)
    {
        mMessage.set(aId, aArguments);
    }
}

void GameContext::setPlayers(const Session::SeatMap& aPlayers)
{
    session().setPlayers(aPlayers);
    if (mScene != nullptr)
    {
        mScene->sync();
    }
}

void GameContext::clear()
{
    // The session goes first, which stops a running game before its position is replaced by an
    // empty one.
    setSession(nullptr);
    setPosition(std::make_unique<position::Position>(*this));
}

void GameContext::setBlocked(bool aBlocked)
{
    mBlocked = aBlocked;
    changed();
}

bool GameContext::isHumansTurn() const
{
    return hasSession() && turnSeat() >= 0 && turnSeat() == session().humanSeat();
}

void GameContext::abandonTurn()
{
    // Blocks the human's input until the next setTurn lifts it, while the revoke travels through
    // the server.
    setBlocked(true);
    mTimer->stop();
    mStage->servers.server().move(std::make_shared<server::RevokeTurnMove>(turnSeat()), server::Echo::YES);
}

bool GameContext::canHint()
{
    if (!isRunning() || !isHumansTurn())
    {
        return false;
    }
    // A hint is refused while cards are held, since they are in neither the hand nor a table meld.
    if (meld::HeldMeld* held = mScene->dragMeld(); held != nullptr && !held->isEmpty())
    {
        return false;
    }
    QuietScope quiet(*this);
    return turnControl().mayAct() || turnControl().mayDraw();
}

void GameContext::gameOver(const server::GameOver& aGameOver)
{
    setRunning(false);
    mTimer->stop();
    if (mCurrentTable != nullptr)
    {
        // Replaces the saved running game with the start of the next one, opened by a random
        // winner, or by seat 0 when there is no winner.
        mCurrentTable->setCurrent(SavedGame::ofNextGame(aGameOver.winners().random().value_or(0)));
    }
}

bool GameContext::setExplaining(bool aExplaining)
{
    // Answers the former value, so that a caller can put it back afterwards.
    return std::exchange(mExplaining, aExplaining);
}

std::optional<std::string> GameContext::explanationText() const
{
    const auto& pending = mMessage.pending();
    if (!pending || mHost == nullptr)
    {
        return std::nullopt;
    }
    return mHost->formatMessage(pending->id, pending->arguments);
}

bool GameContext::showMessage()
{
    // Noted before the message is cleared; the answer is true even when no host was there to turn
    // it into text.
    const bool wasPending = mMessage.pending().has_value();
    if (std::optional<std::string> text = explanationText())
    {
        mHost->showToast(*text);
    }
    mMessage.clear();
    return wasPending;
}

void GameContext::recordUndoStep()
{
    // Outside the human's turn nothing is recorded and CHANGED does not fire.
    if (isHumansTurn())
    {
        mUndo->record();
        changed();
    }
}

UndoHistory::Kinds GameContext::undoKinds()
{
    if (!isHumansTurn())
    {
        return {};
    }
    QuietScope quiet(*this);
    // The referee is asked quietly, so refreshing the undo buttons cannot replace a pending
    // refusal.
    return turnControl().mayAct() ? mUndo->available() : UndoHistory::Kinds{};
}

bool GameContext::undo(std::string_view aKind)
{
    // When the history has no step to go to, the drag is still dropped but position and referee
    // stay, and the answer is false.
    const UndoStep* step = mUndo->go(aKind);
    mScene->clearDrag();
    restoreStep(step);
    return step != nullptr;
}

void GameContext::revertToCurrentStep()
{
    // Ends the drag and the move in progress first, then puts the recorded state back, so that
    // neither acts on the restored position.
    mScene->clearDrag();
    mMoves->reset();
    restoreStep(mUndo->current());
}

void GameContext::saveGame()
{
    // A context without a current table, or with no game running, has nothing to save.
    if (mCurrentTable == nullptr || !isRunning())
    {
        return;
    }
    const int seat = turnSeat();
    const LiveScene::TableLayout layout = mScene ? mScene->serializeLayout() : LiveScene::TableLayout{};
    const std::string handOrder = mScene ? mScene->handOrder() : std::string();
    // A seat that reaches the final round's seat ends the game before it is saved, so
    // a final round seat equal to the turn seat was set by this very turn start.
    const bool opensFinalRound = position().finalRoundSeat() == seat;
    if (skipped() || opensFinalRound)
    {
        // The saved form is the state before this turn start: a resumed game starts
        // the turn again, which uses up the skip again (the skip was used up before
        // the save) and opens the final round again (instead of ending the game at once).
        position::Position atStart(*this, position());
        // Works on the copy: the live hand has used up its skip and must not get it back.
        if (skipped())
        {
            atStart.hand(seat).addSkips(1);
        }
        if (opensFinalRound)
        {
            atStart.setFinalRoundSeat(-1);
        }
        mCurrentTable->setCurrent(
            SavedGame::ofRunning(seat, atStart, layout, handOrder, session().hintPenalty()));
        return;
    }
    mCurrentTable->setCurrent(SavedGame::ofRunning(seat, position(), layout, handOrder, session().hintPenalty()));
}

std::vector<int> GameContext::savedGameScore(const util::Entity& aSaved)
{
    int points = 0;
    if (const util::Entity* position = aSaved.getEntity(SavedGame::POSITION_KEY))
    {
        try
        {
            // A damaged position costs only the hand points: they count as 0, a warning is logged,
            // and the penalty is still read.
            points = position::Position::savedPoints(*position);
        }
        catch (const position::ReadError& error)
        {
            util::Log::warning(std::string("saved game: hand points unreadable, counted as 0: ") + error.what());
        }
    }
    // A stored penalty outside the range is brought to its nearest end, so a negative one counts
    // as 0.
    const int penalty = std::clamp(aSaved.getInt(SavedGame::HINT_KEY), 0, SavedGame::MAX_HINT_PENALTY);
    return {points, penalty};
}

bool GameContext::hasSavedGame(const SavedTable* aTable)
{
    // True only for a game in progress; a table that merely holds the start seat of its next game
    // answers false.
    return aTable != nullptr && aTable->current().has_value() &&
           aTable->current()->getBoolean(SavedGame::RUNNING_KEY);
}

void GameContext::resumeGame(SavedTable& aTable)
{
    if (!aTable.current())
    {
        mHost->showMainMenu();
        return;
    }
    try
    {
        resumeOrThrow(aTable);
    }
    catch (const std::exception& error)
    {
        // A resume that failed before the game started would leave this set, and the next new game
        // would then pass over startGame.
        mResuming = false;
        util::Log::warning(std::string("saved game not resumed: ") + error.what());
        mHost->showMainMenu();
    }
}

void GameContext::resumeOrThrow(SavedTable& aTable)
{
    // Everything read from the store is checked before anything changes.
    const std::vector<int> opponents = aTable.opponents();
    if (opponents.empty() || opponents.size() > static_cast<std::size_t>(Session::SEATS - 1))
    {
        throw position::ReadError("the table seats " + std::to_string(opponents.size()) + " opponents");
    }
    server::LocalGameServer::Players players;
    players[0] = std::make_shared<ServerPlayer>(std::string(HUMAN_NAME), 0, 0);
    int seated = 0;
    for (std::size_t index = 0; index < opponents.size(); ++index)
    {
        // A negative roster id leaves its seat empty.
        if (opponents[index] < 0)
        {
            // Skips the seat without moving the others up: ids 5, -1, 7 fill seats 1 and 3 and
            // leave seat 2 empty, because the seat follows from the index.
            continue;
        }
        const thinker::BotProfile* profile = thinker::BotProfile::find(opponents[index]);
        if (!thinker::BotProfile::isRosterId(opponents[index]) || profile == nullptr)
        {
            throw position::ReadError("the table seats roster id " + std::to_string(opponents[index]));
        }
        ++seated;
        const int seat = static_cast<int>(index) + 1;
        auto player = std::make_shared<ServerPlayer>(std::string(profile->name()), 0, seat);
        player->setBotId(opponents[index]);
        players[static_cast<std::size_t>(seat)] = std::move(player);
    }
    // A list of negative ids passes the size check above, so a table without opponents has to be
    // caught here.
    if (seated == 0)
    {
        throw position::ReadError("the table seats no opponent");
    }
    std::shared_ptr<const rummi::GameType> rules = mHost->gameType(aTable.gameName());
    if (!rules)
    {
        throw position::ReadError("no game type is named " + aTable.gameName());
    }
    if (aTable.timeLimit() > 0)
    {
        // The rules are shared and const, so the limit goes on a copy and the host's game type
        // keeps its own. A limit of 0 leaves the rules as the host gave them.
        auto timed = std::make_shared<rummi::GameType>(*rules);
        timed->setTimeLimit(aTable.timeLimit());
        rules = std::move(timed);
    }
    // The position is read against the rules it is played by.
    Context reader;
    reader.setGameType(rules);
    SavedGame saved = SavedGame::read(*aTable.current(), reader);
    if (saved.running)
    {
        SavedGame::checkPlayable(*saved.position);
    }
    const int seat = saved.running ? saved.turnSeat : saved.nextStartSeat;
    // With seats 1 and 3 filled as above, a saved turn of seat 2 is refused, since nobody could
    // play it.
    if (players[static_cast<std::size_t>(seat)] == nullptr)
    {
        throw position::ReadError("the saved seat " + std::to_string(seat) + " is not occupied");
    }

    // From here on the live state changes. The table is kept as a plain pointer, so it must
    // outlive its use by saveGame and gameOver.
    mCurrentTable = &aTable;
    // Set before the server restores the table, since the start of the running game reads it.
    mResuming = saved.running;
    auto& local = mStage->servers.setServer(std::make_unique<server::LocalGameServer>(*mClient));
    if (!saved.running)
    {
        if (!local.restore(players, rules, nullptr, -1))
        {
            throw position::ReadError("the table could not be seated");
        }
        // Between games there is no position to restore: the players are seated and a new game
        // starts at the saved seat.
        local.startGame(saved.nextStartSeat);
        return;
    }
    // Installed before the position is copied to this context, so that the copy is made under the
    // rules it was read with.
    setGameType(rules);
    // Bound to this context, which lives for the whole run, unlike the reader.
    auto position = std::make_shared<const position::Position>(*this, *saved.position);
    if (!local.restore(players, rules, position, saved.turnSeat))
    {
        throw position::ReadError("the saved turn could not be restored");
    }
    // Penalty, layout and hand order are applied only after the server has accepted the turn; a
    // refusal leaves through the exception above without touching them.
    session().setHintPenalty(saved.hintPenalty);
    mScene->deserializeLayout(saved.layout);
    mScene->setHandOrder(saved.handOrder);
    server::Stage* stage = mStage;
    LiveHost* host = mHost;
    // Runs later from the scene's queue, so it captures no local by reference: the shared pointer
    // keeps the position alive, and the server is looked up when the action runs.
    mScene->queueAction(std::make_shared<util::action::CallAction>(
        [stage, host, position]
        {
            host->clearCardsFlying();
            stage->servers.server().endTurn(position);
        }));
}

} // namespace vuzadureza::tavrin::context
