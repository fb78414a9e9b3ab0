#pragma once

#include <cstdint>

#include "platform/display/Container.h"
#include "platform/display/EventDispatcher.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/scene/DropTarget.h"
#include "vuzadureza/tavrin/scene/GridArranger.h"
#include "vuzadureza/tavrin/scene/ScenePart.h"
#include "vuzadureza/tavrin/util/OrderedMap.h"
#include "vuzadureza/tavrin/util/Vec2.h"
#include "vuzadureza/tavrin/util/action/Action.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerHandle.h"

#include <array>
#include <memory>

namespace vuzadureza::tavrin::util::zarvogui
{
class ScrollPane;
}

namespace vuzadureza::tavrin::scene
{

class DragController;
class ScrollEdge;
class SceneHost;
class TableMeldView;

// The melds on the table: a scrolled area of the scene in which each table meld is a row of cards
// on the arranger's grid. It takes dropped cards (into a meld, next to one, or as a new meld at the
// grid point under the pointer), hands pressed table cards to the drag controller, shows grid row 0
// pinned above the scrolled rows while the pinned row is on, offers the overview zoom that scales
// the whole table into its area, tidies or scatters the table, and trades the layout with undo
// steps and saved games.
class TableView final : public ScenePart, public DropTarget, private context::GameContext::Listener
{
  public:
    TableView(context::GameContext& aLive, SceneHost& aHost, DragController& aDrag,
              std::unique_ptr<GridArranger> aArranger);
    ~TableView() override;
    TableView(const TableView&) = delete;
    TableView& operator=(const TableView&) = delete;

    void init(GameScene& aScene) override;
    void place(const util::Rect& aArea, GameScene& aScene) override;
    void sync() override;
    void reskin() override;

    // The pause cover: hides the scrolled rows and the pinned row's melds.
    void hideCards(bool aHidden);
    // Tidies, or scatters a tidied table unless aAuto; the player's command is an undo step.
    void tidyOrScatter(bool aAuto);

    bool pinnedRow() const;
    void setPinnedRow(bool aShown);
    bool dropOnPinnedRow(meld::HeldMeld& aMeld);
    bool drop(meld::HeldMeld& aMeld, util::Vec2 aPos, int aGrabIndex) override;

    bool overview() const { return mOverview; }
    void setOverview(bool aOn);
    void showOverview();
    bool scrollable() const;
    bool fitsGrid() const { return mFits; }

    // Scene positions for card flights.
    util::Vec2 cardPosition(const cards::CardId* aCard) const;
    util::Vec2 targetPosition(const meld::Meld& aMeld);
    util::Vec2 insertPosition(const cards::CardId* aMeldTag, double aInsertIndex) const;
    // An animated scroll until the rectangle of that size at scene position aPos is in view.
    std::shared_ptr<util::action::Action> scrollToAction(util::Vec2 aPos, double aWidth,
                                                         double aHeight) const;

    util::zarvogui::ScrollPane& scrollPane() const { return *mPane; }
    CardView* findCardView(const cards::CardId* aCard) const;
    TableMeldView* meldView(int aMeldId) const;

    GridArranger::Extract saveLayout() const { return mArranger->saveLayout(); }
    void restore(const GridArranger::Extract& aExtract);
    GridArranger::Layout serializeLayout() const { return mArranger->serialize(); }
    void deserializeLayout(const GridArranger::Layout& aLayout);

    // The grid cell under a scene point, and the unscrolled scene point of a cell's top-left.
    util::Vec2 gridPointAt(util::Vec2 aScene) const;
    util::Vec2 gridToScene(util::Vec2 aCell) const;
    const util::Rect& area() const { return mArea; }
    util::Vec2 gridSize() const { return mGridSize; }
    double bandHeight() const;
    double gap() const { return mGap; }
    void layoutMelds();

    // For the meld views and the tests.
    context::GameContext& live() const { return mLive; }
    SceneHost& host() const { return mHost; }
    DragController& dragController() const { return mDrag; }
    GameScene* scene() const { return mScene; }
    platform::Container& content() const { return *mContent; }
    platform::Container& pinnedRowContainer() const { return *mPinned; }
    const platform::Container& band() const { return *mBand; }
    GridArranger& arranger() const { return *mArranger; }

  private:
    void contextEvent(int aEvent) override;
    void updateSize();
    void placePane();
    void overviewPress(platform::Event& aEvent);
    void setMeldInput(bool aOn);
    util::Vec2 toSceneOf(const platform::Node& aNode, util::Vec2 aLocal) const;

    context::GameContext& mLive;
    SceneHost& mHost;
    DragController& mDrag;
    std::unique_ptr<GridArranger> mArranger;
    GameScene* mScene = nullptr;

    util::Rect mArea;
    double mGap;
    double mCardWidth = 1;
    double mCardHeight = 1;
    double mSpacing = 0;
    double mPitch = 1;
    double mExtentBottom = 0;
    util::Vec2 mGridSize{1, 1};
    bool mFits = true;
    bool mOverview = false;
    bool mSticky = false;
    bool mDropGuard = false;
    bool mHidden = false;

    std::shared_ptr<platform::Node> mBackground;
    std::shared_ptr<platform::Container> mBand;
    std::shared_ptr<util::zarvogui::ScrollPane> mPane;
    std::shared_ptr<platform::Container> mContent;
    std::shared_ptr<platform::Container> mExtent;
    std::shared_ptr<platform::Container> mPinned;
    std::array<std::shared_ptr<ScrollEdge>, 4> mEdges;
    util::OrderedMap<int, std::shared_ptr<TableMeldView>> mMeldViews;

    // The held meld last given to targetPosition, by its serial, and the grid spot chosen for it.
    std::uint64_t mTargetSerial = 0;
    util::Vec2 mTargetSpot;

    util::zarvogui::SchedulerCall mInstallOverview;
    platform::ScopedListener mOverviewListener;
};

} // namespace vuzadureza::tavrin::scene
