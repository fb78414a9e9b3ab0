/*
 * Turns pointer events into selecting, carrying and dropping cards. A press leads from IDLE to
 * PRESSED, and a move past the threshold or a mouse release leads on to DRAGGING; endPress()
 * returns to IDLE. Taps on a touch screen collect a selection whose pick-ups are tried on mTrial,
 * a copy of the game; the live game gives up cards only in beginDrag() or when a modifier press
 * adds one to a running drag. A drop hands the carried meld to a target, and a refused one is
 * undone by returning to the current undo step.
 */
#include "vuzadureza/tavrin/scene/DragController.h"

#include "platform/display/Stage.h"
#include "vuzadureza/tavrin/context/GameContext.h"
#include "vuzadureza/tavrin/meld/HeldMeld.h"
#include "vuzadureza/tavrin/scene/CardView.h"
#include "vuzadureza/tavrin/scene/DragView.h"
#include "vuzadureza/tavrin/scene/DropTarget.h"
#include "vuzadureza/tavrin/scene/GameScene.h"
#include "vuzadureza/tavrin/scene/SceneHost.h"
#include "vuzadureza/tavrin/scene/ScrollEdge.h"
#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <algorithm>
#include <cmath>

namespace vuzadureza::tavrin::scene
{

namespace
{

// The source of all press and move times here, so that their differences are meaningful.
std::int64_t now()
{
    return util::Clock::current().millis();
}

} // namespace

double DragController::sDragThreshold = 0;

DragController::DragController(context::GameContext& aLive, SceneHost& aHost)
    : mLive(aLive), mHost(aHost), mFrame([this](double) { onFrame(); })
{
    // A threshold that is already set to a positive value is kept; the default is a fifth of a
    // unit.
    if (sDragThreshold <= 0)
    {
        sDragThreshold = util::zarvogui::Widget::unit() / 5;
    }
    // Its frame step only scrolls at an edge during a drag; the loop may rest at other times.
    mFrame.setBusyWhen([this] { return mState == DRAGGING; });
    mHost.scheduler().addFrameListener(mFrame);
}

DragController::~DragController()
{
    // The frame callback captures this, so it must be gone from the scheduler before the members
    // are.
    mFrame.remove();
}

double DragController::dragThreshold()
{
    // Gives the default as well when no controller has set the shared value yet.
    return sDragThreshold > 0 ? sDragThreshold : util::zarvogui::Widget::unit() / 5;
}

void DragController::attach(GameScene& aScene, platform::Node& aInput)
{
    mScene = &aScene;
    mDragView = &aScene.dragView();
    // Drops the listeners of the scene attached before; otherwise its input would still drive this
    // controller.
    mListeners.clear();
    auto up = [this](platform::Event& aEvent) { pointerUp(aEvent.as<platform::PointerEvent>()); };
    mListeners.emplace_back(aInput, platform::EventType::POINTER_MOVE,
                            [this](platform::Event& aEvent)
                            { pointerMove(aEvent.as<platform::PointerEvent>()); });
    // Both buttons share one handler, so a right release can end a press or drop the cards too.
    mListeners.emplace_back(aInput, platform::EventType::POINTER_UP, up);
    mListeners.emplace_back(aInput, platform::EventType::RIGHT_UP, up);
}

bool DragController::touch() const
{
    return mHost.touch();
}

bool DragController::ignoresInput() const
{
    // The null test comes first and also protects toScene(), which the pointer handlers reach only
    // after this check.
    return mScene == nullptr || mScene->paused() || mScene->inactive();
}

platform::Point DragController::toScene(platform::Point aStage) const
{
    return mScene->globalToLocal(aStage);
}

void DragController::registerTarget(const platform::Node& aObject, DropTarget& aTarget)
{
    // The map stores bare addresses and owns nothing, so an entry must be unregistered before its
    // node or its target is destroyed.
    mTargets[&aObject] = &aTarget;
}

void DragController::unregisterTarget(const platform::Node& aObject)
{
    mTargets.erase(&aObject);
}

void DragController::setScroller(int aDirection, util::zarvogui::ScrollPane& aScroller)
{
    // At most one guard is installed at a time; the old one must leave its own pane before
    // mScroller is overwritten. endPress() removes the guard, so a scroller is set for one press
    // only.
    if (mScroller != nullptr && mGuard)
    {
        mScroller->removeScrollGuard(mGuard);
    }
    mScroller = &aScroller;
    mScrollDirection = aDirection;
    mGuard = std::make_shared<util::zarvogui::ScrollPane::ScrollGuard>([this](int) { return scrollGuard(); });
    aScroller.addScrollGuard(mGuard);
}

// Compares with the last recorded press. start() and startGroup() record the new press, so ask
// before calling them; afterwards the card would match its own press.
bool DragController::isDoubleTap(const CardView& aCard) const
{
    return mLastPressed.lock().get() == &aCard && now() - mLastPressTime < DOUBLE_TAP_TIME;
}

void DragController::makeTrial()
{
    // The trial meld is built on the trial context, so it goes first, here and in
    // clearSelection().
    mTrialMeld.reset();
    mTrial = std::make_unique<context::Context>(mLive);
    mTrialMeld = std::make_unique<meld::HeldMeld>(*mTrial);
}

// Ends the selection together with its trial copy, since cards already picked up in the trial
// would no longer match an empty selection.
void DragController::clearSelection()
{
    for (const std::shared_ptr<CardView>& view : mSelection)
    {
        view->setSelected(false);
    }
    mSelection.clear();
    mSelectionPickups.clear();
    mGroupPickup = {};
    mTrialMeld.reset();
    mTrial.reset();
    mGroupMode = NO_GROUP;
}

void DragController::start(platform::PointerEvent& aEvent, const std::shared_ptr<CardView>& aCard,
                           Pickup aPickup)
{
    if (ignoresInput())
    {
        return;
    }
    const bool rightPress = aEvent.type() == platform::EventType::RIGHT_DOWN;
    // With a mouse, a press with Ctrl, Shift or the right button during a drag adds the card to
    // the carried ones, taken straight from the live game.
    if (!touch() && mState == DRAGGING && (aEvent.ctrlKey() || aEvent.shiftKey() || rightPress))
    {
        // The pick-up makes the card's part re-read the model, and a part may let go of the very
        // pointer it passed in (a spare slot's parked card): hold the view here.
        const std::shared_ptr<CardView> card = aCard;
        if (card && aPickup && aPickup(mLive, *card, mDragView->meld()))
        {
            mDragView->add(card);
            mDragView->relayout();
            touched(*card);
        }
        mPressPoint = aEvent.stagePoint();
        // The release of this same press must not drop the cards: drop() ignores it unless the
        // pointer has moved past the threshold from mPressPoint.
        mAddedByModifier = true;
        return;
    }
    if (mState != IDLE)
    {
        return;
    }
    mLive.resetExplanation();
    // A selected group outlives its first tap. A press on one of its cards takes hold of the whole
    // group again; a press elsewhere dissolves it.
    if (mGroupMode != NO_GROUP)
    {
        if (aCard && std::find(mSelection.begin(), mSelection.end(), aCard) != mSelection.end())
        {
            mPressed = aCard;
            mWasSelected = true;
            mGroupMode = GROUP_PRESSED;
        }
        else
        {
            clearSelection();
        }
    }
    // The trial is kept from tap to tap, so each further card is tried on a copy from which the
    // earlier ones are already gone.
    if (!mTrial)
    {
        makeTrial();
    }
    if (mGroupMode == NO_GROUP && aCard && aPickup)
    {
        mPressed = aCard;
        mPressedPickup = std::move(aPickup);
        mWasSelected = aCard->selected();
        // Marks the card at once on a touch screen; with a mouse it stays unmarked, as the press
        // leads to a drag. The former state is saved first because pointerUp() and scrollGuard()
        // need it.
        aCard->setSelected(touch());
        mLastPressed = aCard;
        mLastPressTime = now();
    }
    enterPressed(aEvent);
}

void DragController::enterPressed(const platform::PointerEvent& aEvent)
{
    mPressPoint = aEvent.stagePoint();
    mPressTime = now();
    mScrollTaken = false;
    mState = PRESSED;
}

// Selects all the given cards as one group with a single pick-up for them together. mPressedPickup
// stays empty, so later steps must check the group mode before using it.
void DragController::startGroup(platform::PointerEvent& aEvent, const std::shared_ptr<CardView>& aCard,
                                const std::vector<std::shared_ptr<CardView>>& aAllCards, GroupPickup aPickup)
{
    if (ignoresInput() || mState != IDLE)
    {
        return;
    }
    clearSelection();
    makeTrial();
    mWasSelected = aCard->selected();
    for (const std::shared_ptr<CardView>& view : aAllCards)
    {
        view->setSelected(touch());
        mSelection.push_back(view);
    }
    mPressed = aCard;
    mPressedPickup = {};
    mGroupPickup = std::move(aPickup);
    mGroupMode = GROUP;
    mLastPressed = aCard;
    mLastPressTime = now();
    enterPressed(aEvent);
}

void DragController::pointerMove(platform::PointerEvent& aEvent)
{
    if (ignoresInput())
    {
        return;
    }
    const platform::Point pointer = aEvent.stagePoint();
    if (mState == PRESSED)
    {
        const double dx = pointer.x - mPressPoint.x;
        const double dy = pointer.y - mPressPoint.y;
        if (touch() && mScroller != nullptr)
        {
            // A move counts as scrolling when it runs more than twice as far along the pane's
            // direction as across it: in a horizontal pane 30 by 10 scrolls, while 30 by 20 can
            // start a drag. It is judged again at each move.
            mScrollTaken = (mScrollDirection == HORIZONTAL && std::abs(dx) > 2 * std::abs(dy)) ||
                           (mScrollDirection == VERTICAL && std::abs(dy) > 2 * std::abs(dx));
        }
        if (std::hypot(dx, dy) > dragThreshold() && !mScrollTaken && mPressed)
        {
            beginDrag(pointer);
        }
        return;
    }
    if (mState == DRAGGING)
    {
        if (mAddedByModifier &&
            std::hypot(pointer.x - mPressPoint.x, pointer.y - mPressPoint.y) > dragThreshold())
        {
            mAddedByModifier = false;
        }
        const platform::Point scenePoint = toScene(pointer);
        mDragView->move(scenePoint.x, scenePoint.y);
        // Every move restarts the rest that edge scrolling waits for, and with it the count of
        // steps done.
        mLastMove = now();
        mEdgeSteps = 0;
        // The node is held weakly, so one that disappears during the drag is simply no longer
        // found in onFrame().
        mHover = aEvent.target() != nullptr ? aEvent.target()->sharedNode() : nullptr;
        mHoverKnown = true;
    }
}

// Gives the press up once the movement has been judged a scroll, and takes back the mark that the
// press put on the card. A card that was selected before stays selected.
bool DragController::scrollGuard()
{
    if (!mScrollTaken)
    {
        return false;
    }
    if (mPressed && !mWasSelected)
    {
        mPressed->setSelected(false);
    }
    endPress();
    return true;
}

void DragController::pointerUp(platform::PointerEvent& aEvent)
{
    if (ignoresInput())
    {
        return;
    }
    if (mState == PRESSED)
    {
        // A tap handler that accepts the press ends it here, and the selection is cleared too.
        if (mTapHandler && mPressed && mTrialMeld && mTapHandler(*mPressed, *mTrialMeld))
        {
            clear();
            return;
        }
        // On a touch screen the group stays selected for a second press; with a mouse the release
        // picks it up.
        if (mGroupMode == GROUP)
        {
            if (touch())
            {
                endPress();
            }
            else
            {
                beginDrag(aEvent.stagePoint());
            }
            return;
        }
        // A second tap on a selected group without a drag lets go of it.
        if (mGroupMode == GROUP_PRESSED)
        {
            clear();
            return;
        }
        if (mPressed)
        {
            // A mouse click without movement also picks the card up: it then follows the pointer,
            // and the next release drops it.
            if (!touch())
            {
                beginDrag(aEvent.stagePoint());
                return;
            }
            // A tap on a selected card clears the selection, but if others were selected with it,
            // this card stays as the only one. Of three selected cards, the tapped one remains; a
            // single one is deselected.
            if (mWasSelected)
            {
                const bool several = mSelection.size() > 1;
                clearSelection();
                if (several)
                {
                    makeTrial();
                    addPressedToSelection();
                }
            }
            else
            {
                addPressedToSelection();
            }
        }
        endPress();
        return;
    }
    if (mState == DRAGGING)
    {
        drop(aEvent);
    }
}

void DragController::touched(CardView& aCard)
{
    if (mTouchListener)
    {
        mTouchListener(aCard);
    }
}

void DragController::addPressedToSelection()
{
    if (!mTrial)
    {
        makeTrial();
    }
    // When the card cannot join those already taken in the trial, the selection starts over with
    // this card on a fresh copy.
    if (!mPressedPickup(*mTrial, *mPressed, *mTrialMeld))
    {
        clearSelection();
        makeTrial();
        mPressedPickup(*mTrial, *mPressed, *mTrialMeld);
    }
    mPressed->setSelected(true);
    mSelection.push_back(mPressed);
    // Both lists grow together: beginDrag() pairs card and pick-up by index.
    mSelectionPickups.push_back(mPressedPickup);
}

void DragController::beginDrag(platform::Point aPointer)
{
    if (putBackCarried())
    {
        // A row was still carried: it went back, and this press starts nothing on a changed table.
        clearSelection();
        endPress();
        return;
    }
    const platform::Point centre = mPressed->localToGlobal({0, 0});
    // Measured from the press point, not from the present pointer, so the card does not jump by
    // the distance moved before the drag began. The centre is read before the pick-ups, which can
    // take the view out of its place.
    const double grabX = mPressPoint.x - centre.x;
    const double grabY = mPressPoint.y - centre.y;
    // The views leave their parts while they are picked up: hold them here until the drag view has them.
    const std::shared_ptr<CardView> pressed = mPressed;
    if (mGroupMode != NO_GROUP)
    {
        std::vector<CardView*> views;
        for (const std::shared_ptr<CardView>& view : mSelection)
        {
            views.push_back(view.get());
        }
        const std::vector<std::shared_ptr<CardView>> held = mSelection;
        // A meld that the live table no longer gives up stays where it lies, views and all.
        if (mGroupPickup && mGroupPickup(mLive, views, mDragView->meld()))
        {
            for (const std::shared_ptr<CardView>& view : held)
            {
                mDragView->add(view);
            }
        }
    }
    else
    {
        // A card that was tapped before is already in the list; adding it again would pick it up
        // twice.
        if (std::find(mSelection.begin(), mSelection.end(), mPressed) == mSelection.end())
        {
            mSelection.push_back(mPressed);
            mSelectionPickups.push_back(mPressedPickup);
        }
        const std::vector<std::shared_ptr<CardView>> held = mSelection;
        const std::vector<Pickup> pickups = mSelectionPickups;
        for (std::size_t i = 0; i < held.size(); ++i)
        {
            // A pick-up that fails now is not retried. Its card stays where it lies, and so does
            // its view: the part that shows the card keeps showing it (the selection was tried on
            // an older copy of the game, such as one from before a change of turn).
            if (pickups[i](mLive, *held[i], mDragView->meld()))
            {
                mDragView->add(held[i]);
                touched(*held[i]);
            }
        }
    }
    // Removes the selection marks and the trial; from here on the drag view alone tells what is
    // carried.
    clearSelection();
    if (mDragView->isEmpty())
    {
        // Nothing could be taken: no drag, and the live context is as it was.
        endPress();
        return;
    }
    mDragView->start(*pressed, grabX, grabY);
    const platform::Point scenePoint = toScene(aPointer);
    mDragView->move(scenePoint.x, scenePoint.y);
    mState = DRAGGING;
    mLastMove = now();
    mEdgeSteps = 0;
    // The pointer's node is not known until the first move, so an earlier hover cannot scroll an
    // edge.
    mHoverKnown = false;
}

// Walks from the node up through its parents and takes the nearest target. At each node a
// registered target comes before the node's own drop interface.
DropTarget* DragController::targetAt(platform::Node* aNode) const
{
    for (platform::Node* node = aNode; node != nullptr; node = node->parent())
    {
        if (const auto found = mTargets.find(node); found != mTargets.end())
        {
            return found->second;
        }
        if (auto* target = dynamic_cast<DropTarget*>(node))
        {
            return target;
        }
    }
    return nullptr;
}

void DragController::drop(platform::PointerEvent& aEvent)
{
    if (mAddedByModifier)
    {
        mAddedByModifier = false;
        return;
    }
    DropTarget* target = targetAt(aEvent.target());
    if (target == nullptr)
    {
        target = mFallback;
    }
    bool accepted = false;
    if (target != nullptr)
    {
        // The explaining mode is on only for the attempts, then returns to its former value before
        // the message is shown.
        const bool wasExplaining = mLive.setExplaining(true);
        const platform::Point scenePoint = toScene(aEvent.stagePoint());
        const util::Vec2 at(scenePoint.x, scenePoint.y);
        accepted = target->drop(mDragView->meld(), at, mDragView->grabIndex());
        // The fallback gets a second try only if it was not the target already asked.
        if (!accepted && mFallback != nullptr && mFallback != target)
        {
            accepted = mFallback->drop(mDragView->meld(), at, mDragView->grabIndex());
        }
        if (accepted)
        {
            mDragView->finish();
        }
        mLive.setExplaining(wasExplaining);
        mLive.showMessage();
    }
    if (!accepted)
    {
        clearSelection();
        putBack();
    }
    endPress();
}

bool DragController::putBackCarried()
{
    if (mDragView == nullptr || mDragView->isEmpty())
    {
        return false;
    }
    putBack();
    return true;
}

void DragController::putBack()
{
    // The cards left their places when the drag began, after the current undo step: returning to
    // that step puts every one back and makes the views re-read the model. The drag view is
    // emptied first, so that ending the drag from the context finds nothing carried.
    mDragView->clear();
    mLive.revertToCurrentStep();
}

void DragController::onFrame()
{
    if (mState != DRAGGING || !mHoverKnown || ignoresInput())
    {
        return;
    }
    // Example at 60 steps per second: 100 ms after the delay has passed, 1 + 6 = 7 steps are due.
    // If five were done in earlier frames, two run now, so a slow frame catches up.
    const std::int64_t rest = now() - mLastMove;
    if (rest <= EDGE_SCROLL_DELAY)
    {
        return;
    }
    const std::shared_ptr<platform::Node> hover = mHover.lock();
    ScrollEdge* edge = nullptr;
    for (platform::Node* node = hover.get(); node != nullptr && edge == nullptr; node = node->parent())
    {
        edge = dynamic_cast<ScrollEdge*>(node);
    }
    if (edge == nullptr)
    {
        return;
    }
    // One step as the wait ends, then one for every 1/60 s of rest, at any frame rate.
    const int due = 1 + static_cast<int>(std::floor(static_cast<double>(rest - EDGE_SCROLL_DELAY) *
                                                    EDGE_STEPS_PER_SECOND / 1000.0));
    for (; mEdgeSteps < due; ++mEdgeSteps)
    {
        edge->scrollStep();
    }
}

// Forgets everything that belongs to one press, including the tap handler, fallback and scroller
// set for it. The selection and its trial stay, which lets touch taps add up.
void DragController::endPress()
{
    mState = IDLE;
    mTapHandler = {};
    mFallback = nullptr;
    mPressed.reset();
    mPressedPickup = {};
    mHover.reset();
    mHoverKnown = false;
    if (mScroller != nullptr && mGuard)
    {
        mScroller->removeScrollGuard(mGuard);
    }
    mGuard.reset();
    mScroller = nullptr;
    mScrollDirection = 0;
}

// Ends press and selection first and puts carried cards back last, when the state is already IDLE.
void DragController::clear()
{
    clearSelection();
    endPress();
    mAddedByModifier = false;
    putBackCarried();
}

// Leaves a mere press or selection alone; only a running drag or cards still in the drag view are
// ended.
void DragController::endCarry()
{
    if (mState == DRAGGING || (mDragView != nullptr && !mDragView->isEmpty()))
    {
        clear();
    }
}

// Like clear(), but empties the drag view without returning the live game to its undo step, so the
// model is left as it is.
void DragController::forget()
{
    clearSelection();
    endPress();
    mAddedByModifier = false;
    if (mDragView != nullptr)
    {
        mDragView->clear();
    }
}

} // namespace vuzadureza::tavrin::scene
