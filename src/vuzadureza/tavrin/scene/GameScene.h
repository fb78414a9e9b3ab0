#pragma once

#include "platform/display/Container.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/context/LiveScene.h"
#include "vuzadureza/tavrin/scene/ScenePart.h"
#include "vuzadureza/tavrin/util/Vec2.h"
#include "vuzadureza/tavrin/util/action/ActionQueue.h"

#include <array>
#include <memory>

namespace vuzadureza::tavrin::scene
{

class DragController;
class DragView;
class GridArranger;
class HandView;
class PinnedRowButton;
class SceneHost;
class TableView;

// The root of everything the player sees of a game: the table, the hand, up to three opponent
// panels, the stock panel, the pinned-row button, the dragged row and the cards in flight. It
// stacks them in four layers (backgrounds, panel texts, the parts that take pointer input, and the
// overlay that takes none), places them for the chosen table layout, plays every visible change of
// the game through its own action queue, decides when the player may handle cards and covers the
// cards while a timed game is paused. It is the live context's scene.
class GameScene final : public platform::Container,
                        public context::LiveScene,
                        private context::GameContext::Listener
{
  public:
    // Parts that may be given: the table arranger (the real one when none), the stock panel and the
    // opponent panels (stand-ins that only take their room when none).
    struct Parts
    {
        std::unique_ptr<GridArranger> arranger;
        std::unique_ptr<StockPart> stock;
        std::array<std::unique_ptr<OpponentPart>, 3> opponents;
    };

    GameScene(context::GameContext& aLive, SceneHost& aHost, DragController& aDrag, Parts aParts);
    ~GameScene() override;
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // Layout and looks.
    void resize(double aWidth, double aHeight);
    void rezoom(double aWidth, double aHeight);
    void reskin();
    util::Vec2 size() const { return mSize; }
    double sceneWidth() const { return mSize.x(); }
    // Lays the parts out again for the stored size.
    void layout();

    // The per-frame step: the scene queue runs unless the scene is paused or inactive.
    void update(double aElapsed);
    bool mayAct() const;
    bool playersTurn() const { return mPlayersTurn; }

    bool paused() const override { return mPaused; }
    void setPaused(bool aPaused);
    void resume();
    bool inactive() const { return mInactive; }
    // Whether an update in front of the player plays an action: the queue holds one and the scene is not
    // paused (an update in front also lifts the inactive flag).
    bool busy() const { return !mPaused && !mQueue.isEmpty(); }
    void setInactive(bool aInactive);
    // Whether the cards are covered now.
    bool covered() const { return mCovered; }

    // The player's tidy command (aAuto false) or the automatic tidy at the start of the turn.
    void tidy(bool aAuto) override;
    bool clickOpponent(double aStageX, double aStageY);
    CardView* findCardView(const cards::CardId* aCard) const;
    OpponentPart* opponentView(int aSeat) const;
    platform::Rectangle pinnedRowButtonBounds() const;

    // The live context's scene.
    void queueAction(std::shared_ptr<util::action::Action> aAction) override;
    void clearActions() override;
    void sync() override;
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

    // Parts and layers.
    TableView& table() const { return *mTable; }
    HandView& hand() const { return *mHand; }
    OpponentPart& opponent(int aIndex) const { return *mOpponents[static_cast<std::size_t>(aIndex)]; }
    PinnedRowButton& pinnedRowButton() const { return *mButton; }
    StockPart& stockPanel() const { return *mStock; }
    DragView& dragView() const { return *mDragView; }
    DragController& dragController() const { return mDrag; }
    const util::action::ActionQueue& actions() const { return mQueue; }
    platform::Container& backLayer() const { return *mBack; }
    platform::Container& infoLayer() const { return *mInfo; }
    platform::Container& cardLayer() const { return *mCards; }
    platform::Container& overlayLayer() const { return *mOverlay; }
    SceneHost& host() const { return mHost; }
    context::GameContext& live() const { return mLive; }

  private:
    void contextEvent(int aEvent) override;
    void updatePauseCover();
    int shownOpponents() const;

    context::GameContext& mLive;
    SceneHost& mHost;
    DragController& mDrag;
    util::Vec2 mSize{1, 1};
    bool mPlayersTurn = false;
    bool mMayAct = false;
    bool mPaused = false;
    bool mInactive = false;
    bool mCovered = false;

    std::shared_ptr<platform::Container> mBack;
    std::shared_ptr<platform::Container> mInfo;
    std::shared_ptr<platform::Container> mCards;
    std::shared_ptr<platform::Container> mOverlay;
    std::shared_ptr<platform::Node> mBackground;

    std::unique_ptr<TableView> mTable;
    std::unique_ptr<HandView> mHand;
    std::array<std::unique_ptr<OpponentPart>, 3> mOpponents;
    std::unique_ptr<PinnedRowButton> mButton;
    std::unique_ptr<StockPart> mStock;
    std::shared_ptr<DragView> mDragView;
    util::action::ActionQueue mQueue;
};

} // namespace vuzadureza::tavrin::scene
