#pragma once

// A live game context on fake ports: a scene that runs its action queue frame by
// frame and keeps the table arrangement and hand order as plain values, an
// application that records what it was asked, a time-up dialog whose button the
// test presses, and the real turn engine with headless card flights and a
// computer opponent that only notes its turns.

#include "../server/FakeThinker.h"

#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/context/HumanMoves.h"
#include "vuzadureza/tavrin/context/LiveHost.h"
#include "vuzadureza/tavrin/context/LiveScene.h"
#include "vuzadureza/tavrin/context/ServerPlayer.h"
#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/rummi/GameType.h"
#include "MemoryTable.h"
#include "vuzadureza/tavrin/server/CurrentServer.h"
#include "vuzadureza/tavrin/server/GameClient.h"
#include "vuzadureza/tavrin/server/GameOverHost.h"
#include "vuzadureza/tavrin/server/HeadlessCardFlight.h"
#include "vuzadureza/tavrin/server/LocalGameServer.h"
#include "vuzadureza/tavrin/server/ServerTurnEngine.h"
#include "vuzadureza/tavrin/server/Stage.h"
#include "vuzadureza/tavrin/util/Entity.h"
#include "vuzadureza/tavrin/util/InstalledPort.h"
#include "vuzadureza/tavrin/util/Random.h"
#include "vuzadureza/tavrin/util/action/ActionExecutor.h"
#include "vuzadureza/tavrin/util/action/ActionQueue.h"
#include "vuzadureza/tavrin/util/action/ActionSet.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::context::testing {

class FakeScene final : public LiveScene, public util::action::ActionExecutor
{
public:
    explicit FakeScene(Context& aLive) : drag(aLive) {}

    util::action::ActionQueue queue;
    util::action::ActionSet set;
    meld::HeldMeld drag;
    TableArrangement arrangement;
    TableLayout layout;
    std::string order;
    bool isPaused = false;
    bool fits = true;
    bool playersTurn = false;
    std::vector<double> shownTimes;
    int timerStarts = 0;
    int syncs = 0;
    std::vector<bool> tidies;
    std::function<void()> onTidy;

    void queueAction(std::shared_ptr<util::action::Action> aAction) override { queue.add(std::move(aAction)); }
    void executeAction(std::shared_ptr<util::action::Action> aAction) override { set.add(std::move(aAction)); }
    void clearActions() override { queue.clear(); }
    void sync() override { ++syncs; }
    void setGameType(const rummi::GameType& /*aGameType*/) override {}
    void updateMayAct() override {}
    void setPlayersTurn(bool aPlayersTurn) override { playersTurn = aPlayersTurn; }
    void setHandsOpen(bool /*aOpen*/) override {}
    void tidy(bool aAuto) override
    {
        tidies.push_back(aAuto);
        if (onTidy)
        {
            onTidy();
        }
    }
    bool paused() const override { return isPaused; }
    meld::HeldMeld* dragMeld() override { return &drag; }
    void clearDrag() override { drag.clear(); }
    TableArrangement tableArrangement() const override { return arrangement; }
    void restoreTable(const TableArrangement& aArrangement) override { arrangement = aArrangement; }
    TableLayout serializeLayout() const override { return layout; }
    void deserializeLayout(const TableLayout& aLayout) override { layout = aLayout; }
    bool fitsGrid() const override { return fits; }
    std::string handOrder() const override { return order; }
    void setHandOrder(std::string aOrder) override { order = std::move(aOrder); }
    void startTimer(double aTotal) override
    {
        ++timerStarts;
        shownTimes.push_back(aTotal);
    }
    void setTimerTime(double aRemaining, double /*aTotal*/) override { shownTimes.push_back(aRemaining); }
    void stopTimer() override {}

    void frame(double aElapsed)
    {
        queue.update(aElapsed);
        set.update(aElapsed);
    }
    bool idle() const { return queue.isEmpty() && set.isEmpty(); }
};

class FakeHost final : public LiveHost
{
public:
    std::shared_ptr<rummi::GameType> type = std::make_shared<rummi::GameType>();
    int mainMenus = 0;
    int turnSounds = 0;
    int shines = 0;
    int gameTips = 0;
    // The tips queued, in order: "game", "spare", "hand SEAT", "scroll".
    std::vector<std::string> tips;
    bool inFront = true;
    bool tidyAtTurnStart = false;
    std::vector<std::string> toasts;

    bool autoTidy() const override { return tidyAtTurnStart; }
    void showFinalRoundNotice() override {}
    void playTurnSound() override { ++turnSounds; }
    void queueGameTips() override
    {
        ++gameTips;
        tips.push_back("game");
    }
    void queueSpareTip() override { tips.push_back("spare"); }
    void queueHandTip(int aSeat) override { tips.push_back("hand " + std::to_string(aSeat)); }
    void showScrollTips() override { tips.push_back("scroll"); }
    void setMenuGameType(const rummi::GameType& /*aGameType*/) override {}
    void showMainMenu() override { ++mainMenus; }
    void clearGameViewActions() override {}
    std::optional<std::string> formatMessage(MoveMessageId aId, std::span<const int> /*aArguments*/) const override
    {
        return std::string(moveMessageName(aId));
    }
    void showToast(const std::string& aText) override { toasts.push_back(aText); }
    void shine() override { ++shines; }
    bool gameInFront() const override { return inFront; }
    void resetPointerInput() override {}
    void clearCardsFlying() override {}
    std::shared_ptr<const rummi::GameType> gameType(std::string_view aName) const override
    {
        return aName == type->name() ? type : nullptr;
    }
};

class FakeTimeUpDialog final : public TimeUpDialog
{
public:
    int shownState = -1;
    std::function<void()> button;

    void show(int aEndState, std::function<void()> aDone) override
    {
        shownState = aEndState;
        button = std::move(aDone);
    }
};

// The end of a game is not looked at here.
class QuietGameOverHost final : public server::GameOverHost
{
public:
    void stopGame(const server::GameOver& /*aGameOver*/) override {}
    void setHandsOpen(bool /*aOpen*/) override {}
    void countGame(const server::GameOver::Points& /*aScores*/, const server::GameOver::Seats& /*aWinners*/,
                   int /*aHintPenalty*/) override
    {
    }
    server::TableRecord tableRecord() const override { return {}; }
    std::string tableJson() const override { return "{}"; }
    std::string gameTypeJson() const override { return "{}"; }
    void reportGame(const std::string& /*aGameName*/, bool /*aWon*/) override {}
    void countRating(bool /*aWon*/) override {}
    void reportError(const std::string& /*aError*/, const std::string& /*aDiagnostic*/) override {}
    void openResults(const server::GameResults& /*aResults*/, std::function<void()> /*aNextGame*/,
                     std::function<void()> /*aMainMenu*/) override
    {
    }
    void playSound(server::GameSound /*aSound*/) override {}
    void showMainMenu() override {}
};

// Installs the live context as the sessions' players listener for a scope.
struct PlayersListenerScope
{
    explicit PlayersListenerScope(PlayersListener& aListener) : previous(PlayersListener::setCurrent(&aListener)) {}
    PlayersListenerScope(const PlayersListenerScope&) = delete;
    PlayersListenerScope& operator=(const PlayersListenerScope&) = delete;
    ~PlayersListenerScope() { PlayersListener::setCurrent(previous); }
    PlayersListener* previous;
};

struct LiveFixture
{
    explicit LiveFixture(std::uint64_t aSeed = 7) : random(aSeed)
    {
        host.type->setName("Test Rummy");
        live.initialize({scene, host, dialog, stage, client});
    }

    util::Random random;
    util::ScopedRandom scopedRandom{random};
    GameContext live;
    FakeScene scene{live};
    FakeHost host;
    FakeTimeUpDialog dialog;
    server::HeadlessCardFlights flights{live};
    server::CurrentServer servers;
    QuietGameOverHost overHost;
    server::Stage stage{live, scene, scene, flights, servers, overHost};
    server::FakeThinker thinker;
    server::GameClient client{stage, thinker};
    server::ServerTurnEngine engine{live, servers, client};
    util::ScopedPort<TurnEngine> installedEngine{&engine};
    PlayersListenerScope players{live};
    MemoryTable table{"Test Rummy", {2}};

    // A new game at the table: the human at seat 0, one computer at seat 1.
    void startGame(int aFirstSeat = 0)
    {
        live.setCurrentTable(&table);
        auto& local = servers.setServer(std::make_unique<server::LocalGameServer>(client));
        local.openTable(host.type, std::make_shared<ServerPlayer>("Me"));
        auto bot = std::make_shared<ServerPlayer>("Bot");
        bot->setBotId(2);
        local.addPlayer(bot);
        local.startGame(aFirstSeat);
        runUntilIdle();
    }

    bool runUntilIdle(int aMaxFrames = 2000, double aElapsed = 1.0 / 60)
    {
        for (int frame = 0; frame < aMaxFrames; ++frame)
        {
            if (scene.idle())
            {
                return true;
            }
            scene.frame(aElapsed);
        }
        return scene.idle();
    }

    // A small position read from its saved form: the human (seat 0) and the opponent
    // (seat 1) hold the given cards, the stock the rest; hands are opened unless the
    // human's is asked not to be.
    std::unique_ptr<position::Position> smallPosition(const std::vector<const cards::CardId*>& aHuman,
                                                      const std::vector<const cards::CardId*>& aOpponent,
                                                      const std::vector<const cards::CardId*>& aStock,
                                                      bool aHumanOpened = true)
    {
        util::Entity saved;
        saved.setAttribute(position::Position::STOCK_KEY, cards::CardId::serializeAll(aStock));
        saved.setAttribute(position::Position::HANDS_KEY,
                           util::EntityValue::List{std::string(aHumanOpened ? "1/" : "0/") +
                                                       cards::CardId::serializeAll(aHuman),
                                                   "1/" + cards::CardId::serializeAll(aOpponent), "1/", "1/"});
        return position::Position::deserialize(live, saved);
    }

    // A new game whose first turn, the computer's, hands in this position: the
    // human's turn starts on it.
    void startOn(std::unique_ptr<position::Position> aPosition)
    {
        startGame(1);
        live.setPosition(std::move(aPosition));
        endComputerTurn();
    }

    // The human picks the cards from the hand and lays them as a new table meld, which
    // the scene records as an undo step; answers whether the rules let it.
    bool layFromHand(const std::vector<const cards::CardId*>& aCards)
    {
        for (const cards::CardId* each : aCards)
        {
            if (!live.position().hand(0).takeInto(each, scene.drag))
            {
                return false;
            }
        }
        if (!live.position().tabletop().canLay(scene.drag))
        {
            return false;
        }
        live.moves().toTable(scene.drag);
        live.recordUndoStep();
        return true;
    }

    // The computer in turn hands in the live position unchanged.
    void endComputerTurn()
    {
        servers.server().endTurn(std::make_shared<position::Position>(live, live.position()));
        runUntilIdle();
    }

    int totalCards() const
    {
        const position::Position& position = live.position();
        std::size_t count = position.stock().cards().size() + position.tabletop().allCards().size();
        for (int seat = 0; seat < position::Position::SEATS; ++seat)
        {
            count += position.hand(seat).size();
        }
        for (int slot = 0; slot < position::Position::SPARES; ++slot)
        {
            count += position.spare(slot).card() != nullptr ? 1 : 0;
        }
        return static_cast<int>(count + scene.drag.size());
    }
};

} // namespace vuzadureza::tavrin::context::testing
