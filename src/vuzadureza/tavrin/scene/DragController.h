#pragma once

#include "platform/display/Event.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Point.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerHandle.h"
#include "vuzadureza/tavrin/util/zarvogui/ScrollPane.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace vuzadureza::tavrin::context
{
class Context;
class GameContext;
} // namespace vuzadureza::tavrin::context
namespace vuzadureza::tavrin::meld
{
class HeldMeld;
}

namespace vuzadureza::tavrin::scene
{

class CardView;
class DragView;
class DropTarget;
class GameScene;
class SceneHost;

// All handling of cards with the pointer: the views only say whether a press may start and which
// pick-up applies. The controller selects cards by taps (touch mode), turns a press into a drag,
// moves the dragged row, scrolls at the edges of the table and the hand, finds the drop target
// under the pointer and rolls a refused drop back to the current undo step.
//
// Every pick-up is first tried on a private copy of the live context, so a selection holds only
// cards that can be taken together; the cards leave their places on the live context only when the
// drag begins.
class DragController
{
  public:
    // Takes the card of the view out of its place on the context into the meld.
    using Pickup = std::function<bool(context::Context&, CardView&, meld::HeldMeld&)>;
    // Takes a whole table meld, given its card views.
    using GroupPickup =
        std::function<bool(context::Context&, const std::vector<CardView*>&, meld::HeldMeld&)>;
    using TapHandler = std::function<bool(CardView&, meld::HeldMeld&)>;
    // Hears of each card picked up singly or added to the dragged row (the hint display).
    using TouchListener = std::function<void(CardView&)>;

    enum State
    {
        IDLE = 0,
        PRESSED = 1,
        DRAGGING = 2
    };
    enum GroupMode
    {
        NO_GROUP = 0,
        GROUP = 1,
        GROUP_PRESSED = 2
    };
    // Directions in which a scroll pane may take a press over.
    static constexpr int HORIZONTAL = 1;
    static constexpr int VERTICAL = 2;
    static constexpr std::int64_t DOUBLE_TAP_TIME = 500;
    static constexpr std::int64_t EDGE_SCROLL_DELAY = 400;
    // Steps an edge scrolls per second of rest, whatever the frame rate.
    static constexpr double EDGE_STEPS_PER_SECOND = 60;

    DragController(context::GameContext& aLive, SceneHost& aHost);
    ~DragController();
    DragController(const DragController&) = delete;
    DragController& operator=(const DragController&) = delete;

    // Pixels a press must move before it becomes a drag: a fifth of the unit, fixed at the first
    // construction.
    static double dragThreshold();

    // The scene whose drag view carries the rows; pointer moves and releases are heard on aInput
    // (the game view, or the scene itself).
    void attach(GameScene& aScene, platform::Node& aInput);

    void start(platform::PointerEvent& aEvent, const std::shared_ptr<CardView>& aCard = nullptr,
               Pickup aPickup = {});
    void startGroup(platform::PointerEvent& aEvent, const std::shared_ptr<CardView>& aCard,
                    const std::vector<std::shared_ptr<CardView>>& aAllCards, GroupPickup aPickup);

    void registerTarget(const platform::Node& aObject, DropTarget& aTarget);
    void unregisterTarget(const platform::Node& aObject);
    void setFallbackTarget(DropTarget* aTarget) { mFallback = aTarget; }
    void setTapHandler(TapHandler aHandler) { mTapHandler = std::move(aHandler); }
    void setScroller(int aDirection, util::zarvogui::ScrollPane& aScroller);
    void setTouchListener(TouchListener aListener) { mTouchListener = std::move(aListener); }

    bool isDoubleTap(const CardView& aCard) const;
    bool isDragging() const { return mState == DRAGGING; }
    State state() const { return mState; }
    GroupMode groupMode() const { return mGroupMode; }
    const std::vector<std::shared_ptr<CardView>>& selection() const { return mSelection; }

    // Empties the selection and ends the press or drag. A row still carried goes back where it
    // came from first, as after a refused drop, so whatever ends a carry without a drop (a press
    // on the stock, a pause, a tidy, time up) loses no card.
    void clear();
    // Ends a carry or a drag as clear() does; a press or a selection without carried cards stays.
    void endCarry();
    // Ends the press or drag and empties the drag view without putting its cards back: the live
    // context calls it just before it puts a whole position in place (an undo step, a new game).
    void forget();

    // The per-frame work: edge scrolling while a row rests on a scroll edge.
    void onFrame();

  private:
    void pointerMove(platform::PointerEvent& aEvent);
    void pointerUp(platform::PointerEvent& aEvent);
    void release();
    void drop(platform::PointerEvent& aEvent);
    void beginDrag(platform::Point aPointer);
    // Puts a carried row back where it came from; false when nothing was carried.
    bool putBackCarried();
    // Empties the drag view and returns the live context to its current undo step: what a
    // refused drop and an ended carry both do.
    void putBack();
    void addPressedToSelection();
    void touched(CardView& aCard);
    void clearSelection();
    void makeTrial();
    // Keeps the press point and time; the press has not been given to a scroller.
    void enterPressed(const platform::PointerEvent& aEvent);
    void endPress();
    bool scrollGuard();
    bool ignoresInput() const;
    platform::Point toScene(platform::Point aStage) const;
    DropTarget* targetAt(platform::Node* aNode) const;
    bool touch() const;

    context::GameContext& mLive;
    SceneHost& mHost;
    GameScene* mScene = nullptr;
    DragView* mDragView = nullptr;
    std::vector<platform::ScopedListener> mListeners;
    util::zarvogui::SchedulerFrameListener mFrame;

    State mState = IDLE;
    GroupMode mGroupMode = NO_GROUP;
    std::map<const platform::Node*, DropTarget*> mTargets;

    TapHandler mTapHandler;
    TouchListener mTouchListener;
    DropTarget* mFallback = nullptr;
    util::zarvogui::ScrollPane* mScroller = nullptr;
    int mScrollDirection = 0;
    bool mScrollTaken = false;
    util::zarvogui::ScrollPane::ScrollGuardHandle mGuard;

    std::shared_ptr<CardView> mPressed;
    Pickup mPressedPickup;
    bool mWasSelected = false;
    platform::Point mPressPoint;
    std::int64_t mPressTime = 0;
    std::int64_t mLastMove = 0;
    int mEdgeSteps = 0;
    std::weak_ptr<platform::Node> mHover;
    bool mHoverKnown = false;

    std::vector<std::shared_ptr<CardView>> mSelection;
    std::vector<Pickup> mSelectionPickups;
    GroupPickup mGroupPickup;
    std::unique_ptr<context::Context> mTrial;
    std::unique_ptr<meld::HeldMeld> mTrialMeld;

    std::weak_ptr<CardView> mLastPressed;
    std::int64_t mLastPressTime = 0;
    bool mAddedByModifier = false;

    static double sDragThreshold;
};

} // namespace vuzadureza::tavrin::scene
