#pragma once

#include "vuzadureza/tavrin/context/LiveScene.h"
#include "vuzadureza/tavrin/rummi/PointerInput.h"
#include "vuzadureza/tavrin/rummi/SceneView.h"
#include "vuzadureza/tavrin/scene/BlankCardset.h"
#include "vuzadureza/tavrin/scene/PanelHost.h"
#include "vuzadureza/tavrin/scene/SceneHost.h"

#include <memory>

namespace vuzadureza::tavrin::rummi
{
class Rummi;
}
namespace vuzadureza::tavrin::theme
{
class Theme;
}

namespace vuzadureza::tavrin::scene
{

class DragController;
class GameScene;
class RummiPanels;

// The game scene of the running program: what the game view, the live context and the turn
// engine see of it, and what it needs of the application (the card design, the theme, the game
// view's zoom, actions and scheduler, the settings). The scene and its drag controller are made
// when they are first needed, once the game view exists; until a card design is loaded blank cards
// stand in, and until the theme is made plain colours.
class RummiScene final : public rummi::SceneView, public context::LiveScene, public SceneHost
{
  public:
    explicit RummiScene(rummi::Rummi& aRummi);
    ~RummiScene() override;

    GameScene& scene();
    DragController& dragController();
    PanelHost& panels() const;

    // The game view's side.
    std::shared_ptr<platform::Node> display() override;
    void rezoom(double aWidth, double aHeight) override;
    void resize(double aWidth, double aHeight) override;
    void update(rummi::Updater& aContext) override;
    bool busy() const override;
    bool inactive() const override;
    void setInactive(bool aInactive) override;
    void reskin() override;
    void sync() override;
    void tidy(bool aAuto) override;
    bool mayAct() const override;
    bool paused() const override;
    void togglePinnedRow() override;
    void clickStock() override;
    void toggleTimerPause() override;
    void resume() override;

    // The live context's side.
    void queueAction(std::shared_ptr<util::action::Action> aAction) override;
    void clearActions() override;
    void setGameType(const rummi::GameType& aGameType) override;
    void updateMayAct() override;
    void setPlayersTurn(bool aPlayersTurn) override;
    void setHandsOpen(bool aOpen) override;
    meld::HeldMeld* dragMeld() override;
    void clearDrag() override;
    TableArrangement tableArrangement() const override;
    void restoreTable(const TableArrangement& aArrangement) override;
    TableLayout serializeLayout() const override;
    void deserializeLayout(const TableLayout& aLayout) override;
    bool fitsGrid() const override;
    std::string handOrder() const override;
    void setHandOrder(std::string aOrder) override;
    void startTimer(double aTotal) override;
    void setTimerTime(double aRemaining, double aTotal) override;
    void stopTimer() override;

    // What the scene needs of the application.
    const cards::Cardset& cardSet() const override;
    double zoom() const override;
    int tableLayout() const override;
    int handSort() const override;
    bool autoTidy() const override;
    bool touch() const override;
    std::shared_ptr<platform::Node> sceneBackground(double aWidth, double aHeight) override;
    std::shared_ptr<platform::Node> tableBackground(double aWidth, double aHeight) override;
    std::shared_ptr<platform::Node> handBackground(double aWidth, double aHeight) override;
    std::shared_ptr<platform::Node> panelBackground(double aWidth, double aHeight) override;
    int tableColour() const override;
    platform::Picture pinnedRowIcon() override;
    void executeAction(std::shared_ptr<util::action::Action> aAction) override;
    util::zarvogui::Scheduler& scheduler() override;

  private:
    GameScene& built() const;
    // The theme once the application has made it.
    theme::Theme* theme() const;

    rummi::Rummi& mRummi;
    BlankCardset mBlank;
    std::unique_ptr<RummiPanels> mPanels;
    mutable std::unique_ptr<DragController> mDrag;
    mutable std::shared_ptr<GameScene> mScene;
};

// The drag controller as the application resets it.
class RummiPointerInput final : public rummi::PointerInput
{
  public:
    explicit RummiPointerInput(RummiScene& aScene) : mScene(aScene) {}
    void reset() override;

  private:
    RummiScene& mScene;
};

} // namespace vuzadureza::tavrin::scene
