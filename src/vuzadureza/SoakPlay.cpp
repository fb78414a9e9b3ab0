#include "vuzadureza/SoakPlay.h"

#include "platform/display/KeyCode.h"
#include "platform/display/Stage.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/context/Session.h"
#include "vuzadureza/tavrin/context/TurnControl.h"
#include "vuzadureza/tavrin/position/Position.h"
#include "vuzadureza/tavrin/rummi/GameView.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/rummi/SceneView.h"
#include "vuzadureza/tavrin/rummi/Settings.h"
#include "vuzadureza/tavrin/rummi/Table.h"
#include "vuzadureza/tavrin/rummi/TableList.h"
#include "vuzadureza/tavrin/server/GameClient.h"
#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <algorithm>

namespace vuzadureza {

namespace rummi = tavrin::rummi;

SoakPlay::SoakPlay(rummi::Rummi& aRummi) : mRummi(aRummi) {}

void SoakPlay::step()
{
    if (!mRummi.gateOpen())
    {
        return;
    }
    if (!mSetUp)
    {
        mSetUp = true;
        mRummi.settings().setAnimationSpeed(rummi::Settings::MAX_ANIMATION_SPEED);
        tavrin::util::Log::info("soak: the computer plays every seat");
    }
    tavrin::context::GameContext& live = mRummi.context();
    const bool running = live.isRunning();
    if (mWasRunning && !running)
    {
        ++mGames;
        tavrin::util::Log::info("soak: games=" + std::to_string(mGames));
    }
    mWasRunning = running;

    if (mRummi.hasModalPopup())
    {
        closePanel();
        return;
    }
    mPanelSince = -1;
    mPanelTries = 0;
    if (!live.hasSession())
    {
        startTable();
        return;
    }
    mTried.reset();
    mTries = 0;
    playHumanTurn();
}

void SoakPlay::startTable()
{
    if (mRummi.sliding())
    {
        return;
    }
    // The main menu (or any screen) gives way to the game view first.
    if (mRummi.topView() != &mRummi.gameView())
    {
        mRummi.popView();
        return;
    }
    rummi::TableList& tables = mRummi.tableList();
    if (tables.tables().empty())
    {
        tables.add(std::make_shared<rummi::Table>(std::string(rummi::Table::DEFAULT_GAME), OPPONENTS));
    }
    if (tables.tables().empty())
    {
        return;
    }
    // Still no game after a table was played: its saved game did not resume and the program went
    // back to the main menu. Asking for the same saved game again would only repeat that, so the
    // table starts afresh, as its restart icon would; should even that give no game, the soak
    // plays a new table of its own, and after that gives up with an error.
    const int attempt = mTries;
    mTries = std::min(mTries + 1, 4);
    switch (attempt)
    {
    case 0:
        mTried = tables.tables().front();
        mRummi.playTable(*mTried);
        break;
    case 1:
        tavrin::util::Log::warning("soak: the saved game of " + mTried->gameName() + " does not resume; it starts afresh");
        tables.setActive(mTried.get());
        mTried->restart();
        break;
    case 2:
        tavrin::util::Log::warning("soak: " + mTried->gameName() + " gives no game; the soak plays a new table");
        mTried = std::make_shared<rummi::Table>(std::string(rummi::Table::DEFAULT_GAME), OPPONENTS);
        tables.add(mTried);
        mRummi.playTable(*mTried);
        break;
    case 3:
        tavrin::util::Log::error("soak: no table gives a game");
        break;
    default:
        break;
    }
}

void SoakPlay::playHumanTurn()
{
    tavrin::context::GameContext& live = mRummi.context();
    const int human = live.session().humanSeat();
    if (!live.isRunning() || live.turnSeat() != human)
    {
        mAsked = false;
        return;
    }
    if (mAsked || !live.turnControl().acceptsInput() || !mRummi.scene().mayAct())
    {
        return;
    }
    mAsked = true;
    mRummi.serverClient().think(human, std::make_shared<tavrin::position::Position>(live, live.position()));
}

// A panel over the game that waits for the player: Escape, then a press in the corner.
void SoakPlay::closePanel()
{
    const std::int64_t now = tavrin::util::Clock::current().millis();
    if (mPanelSince < 0)
    {
        mPanelSince = now;
        return;
    }
    if (now - mPanelSince < PANEL_WAIT_MILLIS || mRummi.sliding())
    {
        return;
    }
    mPanelSince = now;
    platform::Stage* stage = mRummi.stage();
    if (stage == nullptr)
    {
        return;
    }
    if (mPanelTries++ % 2 == 0)
    {
        stage->injectKeyDown(platform::KeyCode::ESCAPE);
        return;
    }
    stage->injectPointerDown({1, 1});
    stage->injectPointerUp({1, 1});
}

} // namespace vuzadureza
