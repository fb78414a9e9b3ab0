#pragma once

#include "platform/display/EventDispatcher.h"
#include "vuzadureza/tavrin/scene/Highlightable.h"
#include "vuzadureza/tavrin/util/Rect.h"

#include <memory>

namespace vuzadureza::tavrin::context
{
class Context;
class GameContext;
} // namespace vuzadureza::tavrin::context
namespace vuzadureza::tavrin::meld
{
class HeldMeld;
}
namespace vuzadureza::tavrin::position
{
class Stock;
}
namespace vuzadureza::tavrin::util::zarvogui
{
class Popup;
}

namespace vuzadureza::tavrin::scene
{

class CardView;
class DragController;
class GameScene;
class PanelHost;
class SceneHost;
class StockView;

// The controller of the stock: a press draws the pressed card (a tap by a flight into the hand, a
// drag onto the pointer), ends the turn when nothing more may be drawn, or, when neither is
// allowed, shows beside the stock why and offers to give the turn up with the game type's penalty.
// It is what a hint to draw makes glow.
class StockArea final : public Highlightable
{
  public:
    StockArea(context::GameContext& aLive, SceneHost& aHost, PanelHost& aPanels, DragController& aDrag);
    ~StockArea() override;
    StockArea(const StockArea&) = delete;
    StockArea& operator=(const StockArea&) = delete;

    void init(GameScene& aScene);
    void reskin();
    position::Stock& stock() const;
    StockView& view() const { return *mView; }
    const std::shared_ptr<StockView>& viewNode() const { return mView; }
    double rowHeight() const;
    double rowWidth() const;
    double columnWidth() const;
    void place(const util::Rect& aArea, GameScene& aScene);
    void sync();
    // A press on the stock that hit no card (the Enter key).
    void click();
    double glow() const override;
    void setGlow(double aGlow) override;

    bool pickUpCard(context::Context& aContext, CardView& aView, meld::HeldMeld& aMeld);
    bool tapHandler(CardView& aView, meld::HeldMeld& aMeld);
    void showRefusal(int aEndState);
    // The refusal popup on show, or none.
    util::zarvogui::Popup* refusal() const;

  private:
    void press(platform::PointerEvent* aEvent);

    context::GameContext& mLive;
    SceneHost& mHost;
    PanelHost& mPanels;
    DragController& mDrag;
    GameScene* mScene = nullptr;
    std::shared_ptr<StockView> mView;
    std::shared_ptr<platform::Node> mSlot;
    std::weak_ptr<util::zarvogui::Popup> mRefusal;
    platform::ScopedListener mDown;
};

} // namespace vuzadureza::tavrin::scene
