#pragma once

#include "platform/display/Container.h"
#include "platform/display/EventDispatcher.h"
#include "vuzadureza/tavrin/scene/DropTarget.h"
#include "vuzadureza/tavrin/util/Vec2.h"

#include <memory>

namespace vuzadureza::tavrin::cards
{
class CardId;
}
namespace vuzadureza::tavrin::context
{
class Context;
class GameContext;
} // namespace vuzadureza::tavrin::context

namespace vuzadureza::tavrin::scene
{

class CardView;
class DragController;
class GameScene;
class PanelHost;
class SceneHost;

// One spare slot of the stock panel: a shaded card-sized place that parks one card face up. A
// press on the parked card picks it up when the rules allow; a card dropped on the slot is parked
// there with an undo step.
class SpareSlotView final : public platform::Container, public DropTarget
{
  public:
    SpareSlotView(int aIndex, context::GameContext& aLive, SceneHost& aHost, PanelHost& aPanels,
                  DragController& aDrag);

    int index() const { return mIndex; }
    void init(GameScene& aScene);
    void moveTo(double aX, double aY);
    void reskin();
    void sync();
    const cards::CardId* card() const;
    util::Vec2 targetPosition() const;
    util::Vec2 cardPosition() const { return targetPosition(); }
    bool drop(meld::HeldMeld& aMeld, util::Vec2 aPos, int aGrabIndex) override;
    // Shows or hides the slot with its background.
    void setShown(bool aShown);
    bool shown() const { return visible(); }
    void hideCards(bool aHidden);
    CardView* findCardView(const cards::CardId* aCard) const;
    bool pickUpCard(context::Context& aContext, CardView& aView, meld::HeldMeld& aMeld);

  private:
    void press(platform::Event& aEvent);
    void centreCard();
    void updateCardVisibility();

    int mIndex;
    context::GameContext& mLive;
    SceneHost& mHost;
    PanelHost& mPanels;
    DragController& mDrag;
    GameScene* mScene = nullptr;
    std::shared_ptr<platform::Node> mBackground;
    std::shared_ptr<CardView> mCard;
    bool mHidden = false;
    platform::ScopedListener mDown;
    platform::ScopedListener mRightDown;
};

} // namespace vuzadureza::tavrin::scene
