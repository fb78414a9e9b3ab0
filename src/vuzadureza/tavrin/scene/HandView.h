#pragma once

#include "platform/display/Container.h"
#include "platform/display/EventDispatcher.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/scene/DropTarget.h"
#include "vuzadureza/tavrin/scene/HandArrangement.h"
#include "vuzadureza/tavrin/scene/ScenePart.h"
#include "vuzadureza/tavrin/util/OrderedMap.h"
#include "vuzadureza/tavrin/util/Vec2.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace vuzadureza::tavrin::meld
{
class Meld;
}
namespace vuzadureza::tavrin::position
{
class Hand;
}
namespace vuzadureza::tavrin::util::zarvogui
{
class ScrollPane;
}

namespace vuzadureza::tavrin::scene
{

class DragController;
class FreeArrangement;
class SceneHost;
class ScrollEdge;

// The human player's rack: one scrollable row of face-up cards along the bottom of the scene, in
// the order of its arrangement (the player's own with single gaps, or a sort). Cards dropped on it
// return to the hand at the column under the pointer; a pressed card goes to the drag controller;
// in free order a menu of gap buttons puts gaps in and takes them out. The rack is shaded while
// another player has the turn, and trades its order string with undo steps and saved games.
class HandView final : public ScenePart, public DropTarget, private context::GameContext::Listener
{
  public:
    HandView(context::GameContext& aLive, SceneHost& aHost, DragController& aDrag);
    ~HandView() override;
    HandView(const HandView&) = delete;
    HandView& operator=(const HandView&) = delete;

    void init(GameScene& aScene) override;
    void place(const util::Rect& aArea, GameScene& aScene) override;
    void sync() override;
    void reskin() override;
    // (column width + margin, card height + half a unit): the layout uses the height.
    util::Vec2 measure(double aTargetWidth) const;

    util::Vec2 targetPosition(const meld::Meld& aMeld) const;
    util::Vec2 cardPosition(const cards::CardId* aCard) const;
    platform::Rectangle stageBounds() const;
    void applySort();
    std::string order() const;
    void setOrder(std::string aOrder);
    void showMenu();
    bool menuShown() const { return mMenu != nullptr; }
    void refreshMenu(bool aChanged);
    CardView* findCardView(const cards::CardId* aCard) const;
    bool drop(meld::HeldMeld& aMeld, util::Vec2 aPos, int aGrabIndex) override;
    bool pickUpCard(context::Context& aContext, CardView& aCard, meld::HeldMeld& aMeld);

    // The slot's offset in the content.
    util::Vec2 slotOffset(HandArrangement::Slot aSlot) const;
    void arrangeCards();
    HandArrangement& arrangement() const { return *mArrangement; }
    util::zarvogui::ScrollPane& scrollPane() const { return *mPane; }
    platform::Container& content() const { return *mContent; }
    platform::Container* menu() const { return mMenu.get(); }
    bool shaded() const;
    const util::Rect& area() const { return mArea; }

  private:
    void contextEvent(int aEvent) override;
    void press(platform::Event& aEvent);
    void gapClicked(HandArrangement::GapKind aKind, int aIndex);
    position::Hand& humanHand(context::Context& aContext) const;
    double columnWidth() const;
    util::Vec2 cardSize() const;
    void recomputeRows();

    context::GameContext& mLive;
    SceneHost& mHost;
    DragController& mDrag;
    GameScene* mScene = nullptr;
    std::unique_ptr<HandArrangement> mArrangement;
    std::optional<std::string> mPendingOrder;
    std::shared_ptr<platform::Container> mMenu;
    util::OrderedMap<const cards::CardId*, std::shared_ptr<CardView>> mCards;
    std::shared_ptr<util::zarvogui::ScrollPane> mPane;
    std::shared_ptr<platform::Container> mContent;
    std::shared_ptr<platform::Container> mExtent;
    std::array<std::shared_ptr<ScrollEdge>, 2> mEdges;
    std::shared_ptr<platform::Node> mBackground;
    util::Rect mArea;
    double mMargin;
    double mRowHeight = 0;
    double mRowOffset = 0;
    platform::ScopedListener mDown;
    platform::ScopedListener mRightDown;
};

} // namespace vuzadureza::tavrin::scene
