#include "vuzadureza/tavrin/gui/AppMenuBarHost.h"

#include "vuzadureza/tavrin/gui/MenuBar.h"
#include "vuzadureza/tavrin/rummi/AssetManager.h"
#include "vuzadureza/tavrin/rummi/GameView.h"
#include "vuzadureza/tavrin/rummi/Rummi.h"
#include "vuzadureza/tavrin/rummi/Settings.h"
#include "vuzadureza/tavrin/rummi/Storage.h"
#include "vuzadureza/tavrin/rummi/Strings.h"
#include "vuzadureza/tavrin/scene/GameScene.h"
#include "vuzadureza/tavrin/scene/HandView.h"
#include "vuzadureza/tavrin/scene/OpponentStandIn.h"
#include "vuzadureza/tavrin/scene/OpponentView.h"
#include "vuzadureza/tavrin/scene/RummiScene.h"
#include "vuzadureza/tavrin/scene/StockPanel.h"
#include "vuzadureza/tavrin/scene/StockStandIn.h"
#include "vuzadureza/tavrin/scene/StockView.h"
#include "vuzadureza/tavrin/scene/TableView.h"
#include "vuzadureza/tavrin/server/GameClient.h"
#include "vuzadureza/tavrin/thinker/SearchThinker.h"

namespace vuzadureza::tavrin::gui {

using util::zarvogui::Popup;

// The cast succeeds just for a RummiScene, the type that wraps a GameScene; any other current
// scene gives null, so callers test the result first. The pointer is not owned by the caller and
// belongs to the current scene, so it is fetched again for each call rather than stored.
scene::GameScene* gameSceneOf(rummi::Rummi& aRummi)
{
    auto* running = dynamic_cast<scene::RummiScene*>(&aRummi.scene());
    return running != nullptr ? &running->scene() : nullptr;
}

namespace {

// A scene area on the stage; empty while the scene is not on it.
platform::Rectangle onStage(const scene::GameScene& aScene, const util::Rect& aArea)
{
    // An area without width or height gives the same empty rectangle as a scene that is off the
    // stage, so callers have a single "nothing to point at" answer to handle.
    if (aScene.stage() == nullptr || aArea.width() <= 0 || aArea.height() <= 0)
    {
        return {};
    }
    // Converting both corners carries the scene's scale into the size as well as the position.
    // With a scene at (10, 20) scaled by 2, an area at (5, 5) of 30 x 40 has its corners at (20,
    // 30) and (80, 110), giving 60 x 80. This fits scaling and moving, not rotation.
    const platform::Point topLeft = aScene.localToGlobal({aArea.left(), aArea.top()});
    const platform::Point bottomRight = aScene.localToGlobal({aArea.right(), aArea.bottom()});
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

} // namespace

platform::Picture AppMenuBarHost::picture(std::string_view aName) const
{
    return mRummi.assets().copyImage(aName);
}

std::string AppMenuBarHost::text(std::string_view aId) const
{
    return mRummi.strings().get(aId);
}

std::string AppMenuBarHost::paragraphs(std::string_view aBaseId) const
{
    return mRummi.strings().joinNumbered(aBaseId);
}

bool AppMenuBarHost::desktop() const
{
    return mRummi.desktop();
}

void AppMenuBarHost::listen(context::GameContext::Listener& aListener)
{
    mRummi.context().addListener(context::Context::CHANGED, aListener);
}

context::UndoHistory::Kinds AppMenuBarHost::undoKinds()
{
    return mRummi.context().undoKinds();
}

bool AppMenuBarHost::inputBlocked() const
{
    return mRummi.context().blocked();
}

bool AppMenuBarHost::humansTurn() const
{
    return mRummi.context().isHumansTurn();
}

bool AppMenuBarHost::gameRunning() const
{
    return mRummi.context().isRunning();
}

bool AppMenuBarHost::hasCurrentTable() const
{
    return mRummi.context().currentTable() != nullptr;
}

bool AppMenuBarHost::canHint()
{
    return mRummi.context().canHint();
}

bool AppMenuBarHost::tableScrollable() const
{
    const scene::GameScene* scene = gameSceneOf(mRummi);
    return scene != nullptr && scene->table().scrollable();
}

void AppMenuBarHost::closeTable()
{
    // A row still carried goes back into the game before the table closes with it.
    mRummi.resetPointerInput();
    mRummi.serverClient().closeTable();
}

void AppMenuBarHost::undo(std::string_view aKind)
{
    mRummi.context().undo(aKind);
}

void AppMenuBarHost::tidy()
{
    // Goes to whatever scene is current, so unlike the overview and sort commands it needs no cast
    // to the game scene.
    mRummi.scene().tidy(false);
}

void AppMenuBarHost::toggleOverview()
{
    if (scene::GameScene* scene = gameSceneOf(mRummi))
    {
        // The new state is derived from what the table reports, so no copy is kept here that could
        // drift when something else ends the overview.
        scene->table().setOverview(!scene->table().overview());
    }
}

void AppMenuBarHost::hint()
{
    mRummi.thinker().hint();
}

rummi::Screens& AppMenuBarHost::screens()
{
    return mRummi.screens();
}

bool AppMenuBarHost::hintConfirmed() const
{
    return mRummi.settings().hintConfirmed();
}

void AppMenuBarHost::setHintConfirmed(bool aConfirmed)
{
    mRummi.settings().setHintConfirmed(aConfirmed);
}

int AppMenuBarHost::handSort() const
{
    return mRummi.settings().handSort();
}

// Hands the value to the settings and does not touch the shown hand; applySort is the separate
// call that reaches it.
void AppMenuBarHost::setHandSort(int aHandSort)
{
    mRummi.settings().setHandSort(aHandSort);
}

void AppMenuBarHost::applySort()
{
    if (scene::GameScene* scene = gameSceneOf(mRummi))
    {
        scene->hand().applySort();
    }
}

bool AppMenuBarHost::gapButtonsShown() const
{
    const scene::GameScene* scene = gameSceneOf(mRummi);
    return scene != nullptr && scene->hand().menuShown();
}

void AppMenuBarHost::toggleGapButtons()
{
    if (scene::GameScene* scene = gameSceneOf(mRummi))
    {
        scene->hand().showMenu();
    }
}

void AppMenuBarHost::saveStore()
{
    // No setter in this class calls save, so callers that want the store written must ask for it
    // here.
    mRummi.storage().save();
}

int AppMenuBarHost::zoomIndex() const
{
    return mRummi.gameView().zoomIndex();
}

void AppMenuBarHost::setZoomIndex(int aIndex)
{
    mRummi.gameView().setZoomIndex(aIndex);
}

std::string AppTipTargets::text(std::string_view aId) const
{
    return mRummi.strings().get(aId);
}

int AppTipTargets::shownTips() const
{
    return mRummi.storage().shownTips();
}

void AppTipTargets::setShownTips(int aTips)
{
    // Goes straight to the storage object with no cached copy, so shownTips reads from the same
    // place. Nothing here calls save.
    mRummi.storage().setShownTips(aTips);
}

platform::Rectangle AppTipTargets::handBounds() const
{
    const scene::GameScene* scene = gameSceneOf(mRummi);
    return scene != nullptr ? scene->hand().stageBounds() : platform::Rectangle{};
}

// The tips point at the stock panel's fan, spare slots and the opponents'
// panels; where a scene has stand-ins for those, at the rooms the scene gave them.
namespace {

const scene::StockPanel* stockPanelOf(const scene::GameScene* aScene)
{
    return aScene != nullptr ? dynamic_cast<const scene::StockPanel*>(&aScene->stockPanel()) : nullptr;
}

} // namespace

std::shared_ptr<platform::Node> AppTipTargets::stock() const
{
    const scene::StockPanel* panel = stockPanelOf(gameSceneOf(mRummi));
    // The node is handed out only while it is on a stage, since a detached one has no place to
    // point at. The null test has to come first because the stage test goes through the panel.
    return panel != nullptr && panel->stock().viewNode()->stage() != nullptr ? panel->stock().viewNode() : nullptr;
}

platform::Rectangle AppTipTargets::stockPanelBounds() const
{
    const scene::GameScene* scene = gameSceneOf(mRummi);
    if (const scene::StockPanel* panel = stockPanelOf(scene))
    {
        return panel->stageBounds();
    }
    const auto* standIn = scene != nullptr ? dynamic_cast<const scene::StockStandIn*>(&scene->stockPanel()) : nullptr;
    return standIn != nullptr ? onStage(*scene, standIn->area()) : platform::Rectangle{};
}

platform::Rectangle AppTipTargets::spareBounds() const
{
    const scene::StockPanel* panel = stockPanelOf(gameSceneOf(mRummi));
    return panel != nullptr && panel->sparesShown() ? panel->spareBounds() : platform::Rectangle{};
}

platform::Rectangle AppTipTargets::opponentBounds(int aSeat) const
{
    const scene::GameScene* scene = gameSceneOf(mRummi);
    if (scene == nullptr)
    {
        return {};
    }
    if (const auto* view = dynamic_cast<const scene::OpponentView*>(scene->opponentView(aSeat)))
    {
        return view->shown() ? view->stageBounds() : platform::Rectangle{};
    }
    const auto* standIn = dynamic_cast<const scene::OpponentStandIn*>(scene->opponentView(aSeat));
    return standIn != nullptr && standIn->shown() ? onStage(*scene, standIn->area()) : platform::Rectangle{};
}

platform::Rectangle AppTipTargets::pinnedRowButtonBounds() const
{
    const scene::GameScene* scene = gameSceneOf(mRummi);
    return scene != nullptr ? scene->pinnedRowButtonBounds() : platform::Rectangle{};
}

Popup::Side AppTipTargets::stockPopupSide() const
{
    return sideForLayout(mRummi.settings().tableLayout());
}

// The side the stock panel's own callouts take, so tips and callouts agree.
Popup::Side AppTipTargets::sideForLayout(int aTableLayout)
{
    // The cast carries the number over unchanged, so the values from StockPanel::popupSide must
    // agree with those of Popup::Side. Renumbering one of them alone would still compile and put
    // the tips on the wrong side. The layout is not range-checked here.
    return static_cast<Popup::Side>(scene::StockPanel::popupSide(aTableLayout));
}

MenuBar* AppTipTargets::menuBar() const
{
    // The game view is asked for its bar only once it is initialized. A bar of another type also
    // gives null, so the three callers below each test for it.
    return mRummi.gameView().initialized() ? dynamic_cast<MenuBar*>(&mRummi.gameView().menuBar()) : nullptr;
}

std::shared_ptr<platform::Node> AppTipTargets::showTileSizeButton()
{
    MenuBar* bar = menuBar();
    return bar != nullptr ? bar->showTileSizeButton().sharedNode() : nullptr;
}

void AppTipTargets::closeMore()
{
    if (MenuBar* bar = menuBar())
    {
        bar->closeMore();
    }
}

std::shared_ptr<platform::Node> AppTipTargets::zoomButton() const
{
    MenuBar* bar = menuBar();
    return bar != nullptr ? bar->zoomButton().sharedNode() : nullptr;
}

} // namespace vuzadureza::tavrin::gui
