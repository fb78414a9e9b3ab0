#pragma once

#include "platform/display/Container.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/PictureNode.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/scene/DropTarget.h"
#include "vuzadureza/tavrin/scene/ScenePart.h"

#include <memory>

namespace vuzadureza::tavrin::scene
{

class DragController;
class SceneHost;
class TableView;

// The button beside the stock that shows and hides the pinned row. A press toggles it (an undo
// step unless a row follows the pointer); a row dropped on it goes to the start of grid row 0.
// Every change of turn hides the pinned row again.
class PinnedRowButton final : public ScenePart, public DropTarget, private context::GameContext::Listener
{
  public:
    PinnedRowButton(context::GameContext& aLive, SceneHost& aHost, DragController& aDrag, TableView& aTable);
    ~PinnedRowButton() override;
    PinnedRowButton(const PinnedRowButton&) = delete;
    PinnedRowButton& operator=(const PinnedRowButton&) = delete;

    // Its width in the row layouts and its height in the column layouts.
    double rowWidth() const;
    double columnHeight() const;

    void init(GameScene& aScene) override;
    void place(const util::Rect& aArea, GameScene& aScene) override;
    void sync() override {}
    bool drop(meld::HeldMeld& aMeld, util::Vec2 aPos, int aGrabIndex) override;
    platform::Rectangle stageBounds() const;
    platform::Container& hitArea() const { return *mHit; }
    const util::Rect& area() const { return mArea; }

  private:
    void contextEvent(int aEvent) override;
    void press();

    context::GameContext& mLive;
    SceneHost& mHost;
    DragController& mDrag;
    TableView& mTable;
    GameScene* mScene = nullptr;
    util::Rect mArea;
    std::shared_ptr<platform::Node> mPanel;
    std::shared_ptr<platform::PictureNode> mIcon;
    std::shared_ptr<platform::Container> mHit;
    platform::ScopedListener mDown;
};

} // namespace vuzadureza::tavrin::scene
