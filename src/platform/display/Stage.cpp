/*
 * Turns injected input into events, advances the tree frame by frame and redraws the parts that
 * changed. Pointer input updates the hover chain, looks up the node under the pointer and
 * dispatches to it; a default action follows a press or release unless a listener swallowed the
 * event. Keys and text go to the focused node, or to the stage itself when there is none. Changes
 * between renderings are collected by addDamage, and render turns them into bands of rows, draws
 * those or the whole frame, and starts collecting afresh. Nodes are remembered through weak
 * pointers, so the stage keeps none of them alive between calls.
 */
#include "platform/display/Stage.h"

#include "platform/display/Renderer.h"
#include "platform/picture/PictureLoader.h"
#include "vuzadureza/tavrin/util/Clock.h"

#include <algorithm>
#include <cmath>

namespace platform
{

namespace util = vuzadureza::tavrin::util;

namespace
{

// Serials of renderings over all stages, so that a node moved to another stage never takes
// that stage's serial for one it has already told.
std::uint64_t nextDamageSerial()
{
    // Counting starts at 1, so 0 is never handed out.
    static std::uint64_t sSerial = 0;
    return ++sSerial;
}

// Past this many changed areas in one frame, or this share of the frame, the whole frame is
// drawn: cheaper than clipping to many pieces.
constexpr std::size_t MAX_DAMAGE_AREAS = 48;
// Damage bands span the full width, so this is a share of rows: a frame 600 high is drawn whole
// once more than 360 rows are affected.
constexpr double MAX_DAMAGE_SHARE = 0.6;
// Antialiased edges and pictures placed on whole pixels reach a little past the bounds.
constexpr double DAMAGE_MARGIN = 2;

// Bands of rows merged where they overlap or nearly touch, in order from the top.
std::vector<Rectangle> disjoint(std::vector<Rectangle> aBands)
{
    constexpr double NEAR = 8;
    // With the bands sorted by top edge, comparing each one with the last merged band is enough.
    std::sort(aBands.begin(), aBands.end(), [](const Rectangle& aOne, const Rectangle& aOther) { return aOne.y < aOther.y; });
    std::vector<Rectangle> merged;
    for (const Rectangle& band : aBands)
    {
        // Bands 0..10 and 15..30 become 0..30, since 15 is within 8 of 10. A band starting at 40
        // stays separate, since it lies past 38.
        if (!merged.empty() && band.y <= merged.back().bottom() + NEAR)
        {
            merged.back() = merged.back().united(band);
        }
        else
        {
            merged.push_back(band);
        }
    }
    return merged;
}

// Swallowed: stopped on the way down before reaching its target, or its default prevented.
bool isSwallowed(const Event& aEvent)
{
    // Stopping propagation at the target or while bubbling does not count, since the target has
    // been reached by then. The phase is read from the event, so this must be asked before
    // setCurrent changes it for the default action.
    return aEvent.defaultPrevented() ||
           (aEvent.propagationStopped() && aEvent.phase() == EventPhase::CAPTURING);
}

} // namespace

// Sizes are held to at least 1. The full-screen size starts from the clamped members, which relies
// on mWidth and mHeight being declared before it.
Stage::Stage(int aWidth, int aHeight)
    : mWidth(std::max(1, aWidth)), mHeight(std::max(1, aHeight)), mFullScreenWidth(mWidth),
      mFullScreenHeight(mHeight), mDamageSerial(nextDamageSerial())
{
}

void Stage::addDamage(Node& aNode)
{
    // Once the whole frame is due, single areas add nothing.
    if (mFullDamage)
    {
        return;
    }
    if (mDamage.size() >= MAX_DAMAGE_AREAS)
    {
        damageAll();
        return;
    }
    // This is the area before the change, so the call must come before the node is altered. The
    // node is remembered as well, so that render can add the area it has afterwards.
    mDamage.push_back(aNode.damageArea());
    mDamaged.push_back(aNode.weak_from_this());
}

Stage::~Stage() = default;

void Stage::setFrameRate(double aRate)
{
    // Zero, negative and NaN rates fail this test and leave the old rate in place.
    if (aRate > 0)
    {
        mFrameRate = aRate;
    }
}

void Stage::setFullScreenSize(int aWidth, int aHeight)
{
    mFullScreenWidth = aWidth;
    mFullScreenHeight = aHeight;
}

Node* Stage::focus() const
{
    const auto node = mFocus.lock();
    // Checked on every call, because a node can leave the stage while mFocus still refers to it.
    // Such a node does not count as focused unless it comes back.
    return node && node->stage() == this ? node.get() : nullptr;
}

void Stage::setFocus(Node* aNode)
{
    if (aNode == nullptr || aNode->stage() != this)
    {
        mFocus.reset();
        return;
    }
    mFocus = aNode->weak_from_this();
}

Node& Stage::pointerTargetAt(Point aPoint)
{
    const Hit hit = Container::pointerHit(aPoint);
    return hit.target != nullptr ? *hit.target : *this;
}

void Stage::dispatchInput(Event& aEvent, Node& aTarget)
{
    if (&aTarget != this)
    {
        aTarget.dispatchEvent(aEvent);
        return;
    }
    // Aimed at the bare stage: its capture path is empty, so the stage's own capture listeners run
    // first here. Display-level listeners thus see every input event once, wherever it lands.
    aEvent.setTarget(this);
    aEvent.setCurrent(this, EventPhase::CAPTURING);
    invokeListeners(aEvent);
    // When a capture listener stops the event here, its phase is still CAPTURING, and isSwallowed
    // then reports it as swallowed.
    if (!aEvent.propagationStopped())
    {
        dispatchEvent(aEvent);
    }
}

void Stage::dispatchPointer(PointerEvent& aEvent, Node& aTarget)
{
    aEvent.setButtonDown(mButtonDown);
    dispatchInput(aEvent, aTarget);
}

// Compares the chain under the pointer with the one from the last call and tells only the nodes
// that differ. Moving from child B to its sibling C inside A sends ROLL_OUT to B and ROLL_OVER to
// C, while A hears nothing. With the pointer outside, the new chain is empty and everything
// hovered is left.
void Stage::refreshHover(unsigned aModifiers)
{
    // The nodes under the pointer: the target and its ancestors, the stage left out.
    std::vector<std::shared_ptr<Node>> now;
    if (mPointerInside)
    {
        for (Node* n = &pointerTargetAt(mPointer); n != nullptr && n != this; n = n->parent())
        {
            // Shared pointers keep the chain alive while the listeners called below change the
            // tree.
            if (auto shared = n->weak_from_this().lock())
            {
                now.push_back(std::move(shared));
            }
        }
    }
    std::vector<std::shared_ptr<Node>> before;
    // Nodes destroyed since the last call drop out here and get no ROLL_OUT.
    for (const auto& weak : mHovered)
    {
        if (auto node = weak.lock())
        {
            before.push_back(std::move(node));
        }
    }
    const auto holds = [](const std::vector<std::shared_ptr<Node>>& aList, const Node* aNode)
    { return std::any_of(aList.begin(), aList.end(), [aNode](const auto& n) { return n.get() == aNode; }); };
    // The new chain is stored before any listener runs, so a listener that causes another refresh
    // compares against the current state.
    mHovered.clear();
    for (const auto& node : now)
    {
        mHovered.push_back(node);
    }
    // Leaving: innermost first. Entering: outermost first.
    for (const auto& node : before)
    {
        if (!holds(now, node.get()))
        {
            PointerEvent event(EventType::ROLL_OUT, mPointer, aModifiers);
            event.setButtonDown(mButtonDown);
            node->dispatchToSelf(event);
        }
    }
    for (auto it = now.rbegin(); it != now.rend(); ++it)
    {
        if (!holds(before, it->get()))
        {
            PointerEvent event(EventType::ROLL_OVER, mPointer, aModifiers);
            event.setButtonDown(mButtonDown);
            (*it)->dispatchToSelf(event);
        }
    }
}

void Stage::injectPointerMove(Point aPoint, unsigned aModifiers)
{
    mPointer = aPoint;
    mPointerInside = true;
    // Hover events go out before the move itself. The target is looked up afterwards, because
    // their listeners may have changed what lies under the pointer.
    refreshHover(aModifiers);
    PointerEvent event(EventType::POINTER_MOVE, aPoint, aModifiers);
    dispatchPointer(event, pointerTargetAt(aPoint));
}

void Stage::injectPointerDown(Point aPoint, PointerButton aButton, unsigned aModifiers)
{
    // A press may arrive at a place no move has reported, so hover is brought up to date first.
    if (!mPointerInside || !(aPoint == mPointer))
    {
        mPointer = aPoint;
        mPointerInside = true;
        refreshHover(aModifiers);
    }
    const std::int64_t now = util::Clock::current().millis();
    // Each press is compared with the previous one, not with the first of the series. Quick
    // presses in one place therefore count 1, 2, 3 and so on, while a different button, a long
    // pause or too great a distance starts again at 1.
    const bool again =
        mClickCount > 0 && aButton == mLastPressButton && now - mLastPressMillis <= MULTI_CLICK_MILLIS &&
        std::hypot(aPoint.x - mLastPressPoint.x, aPoint.y - mLastPressPoint.y) <= MULTI_CLICK_DISTANCE;
    mClickCount = again ? mClickCount + 1 : 1;
    mLastPressMillis = now;
    mLastPressPoint = aPoint;
    mLastPressButton = aButton;
    // A middle press sends no event, but it has already been recorded above and so breaks a series
    // of primary clicks.
    if (aButton == PointerButton::MIDDLE)
    {
        return;
    }
    Node& target = pointerTargetAt(aPoint);
    // Holds the target through the dispatch, since a listener may remove it and it is still used
    // afterwards.
    const auto keep = target.weak_from_this().lock();
    const EventType type =
        aButton == PointerButton::PRIMARY ? EventType::POINTER_DOWN : EventType::RIGHT_DOWN;
    PointerEvent event(type, aPoint, aModifiers);
    event.setButton(aButton);
    event.setClickCount(mClickCount);
    if (aButton == PointerButton::PRIMARY)
    {
        // Set before the dispatch so that the press event itself already reports the button as
        // down.
        mButtonDown = true;
    }
    dispatchPointer(event, target);
    const bool swallowed = isSwallowed(event);
    if (aButton == PointerButton::PRIMARY)
    {
        // Kept for injectPointerUp, which needs both the target and the outcome of the press to
        // decide on a click.
        mPressTarget = target.weak_from_this();
        mPressSwallowed = swallowed;
    }
    if (!swallowed)
    {
        // The dispatch may have left the event at another node or phase, so it is pointed back at
        // the target for the default action.
        event.setCurrent(&target, EventPhase::AT_TARGET);
        target.defaultAction(event);
        // Pressing something that cannot take focus clears it. This follows the default action,
        // and a target that has left the stage by then clears the focus as well.
        setFocus(target.focusable() ? &target : nullptr);
    }
}

void Stage::injectPointerUp(Point aPoint, PointerButton aButton, unsigned aModifiers)
{
    if (!(aPoint == mPointer))
    {
        mPointer = aPoint;
        refreshHover(aModifiers);
    }
    if (aButton == PointerButton::MIDDLE)
    {
        return;
    }
    Node& target = pointerTargetAt(aPoint);
    const auto keep = target.weak_from_this().lock();
    const EventType type = aButton == PointerButton::PRIMARY ? EventType::POINTER_UP : EventType::RIGHT_UP;
    PointerEvent event(type, aPoint, aModifiers);
    event.setButton(aButton);
    event.setClickCount(mClickCount);
    if (aButton == PointerButton::PRIMARY)
    {
        // Cleared before the dispatch, so the release event already reports the button as up.
        mButtonDown = false;
    }
    dispatchPointer(event, target);
    if (aButton != PointerButton::PRIMARY)
    {
        return;
    }
    // Taken and cleared at once, so one press leads to one click at most.
    const auto pressed = mPressTarget.lock();
    mPressTarget.reset();
    const bool swallowed = isSwallowed(event);
    if (!swallowed)
    {
        event.setCurrent(&target, EventPhase::AT_TARGET);
        target.defaultAction(event);
    }
    // A click needs press and release on the same node, neither of them swallowed, and the node
    // still on this stage. Pressing on one node and releasing on another gives none.
    if (!swallowed && !mPressSwallowed && pressed.get() == &target && target.stage() == this)
    {
        PointerEvent click(EventType::CLICK, aPoint, aModifiers);
        click.setClickCount(mClickCount);
        dispatchPointer(click, target);
    }
}

void Stage::injectWheel(Point aPoint, double aDelta, unsigned aModifiers)
{
    if (!(aPoint == mPointer))
    {
        mPointer = aPoint;
        mPointerInside = true;
        refreshHover(aModifiers);
    }
    PointerEvent event(EventType::WHEEL, aPoint, aModifiers);
    event.setDelta(aDelta);
    Node& target = pointerTargetAt(aPoint);
    const auto keep = target.weak_from_this().lock();
    dispatchPointer(event, target);
}

// The last position stays in mPointer, but the hover chain becomes empty, so each node still
// hovered gets its ROLL_OUT.
void Stage::injectPointerLeave()
{
    mPointerInside = false;
    refreshHover(NO_MODIFIER);
}

bool Stage::injectKeyDown(int aKeyCode, unsigned aModifiers)
{
    Node* target = focus();
    if (target == nullptr)
    {
        target = this;
    }
    const auto keep = target->weak_from_this().lock();
    KeyEvent event(aKeyCode, aModifiers);
    dispatchInput(event, *target);
    // Unlike pointer input, only a prevented default holds back the action here; stopping
    // propagation alone does not.
    if (!event.defaultPrevented())
    {
        event.setCurrent(target, EventPhase::AT_TARGET);
        target->defaultAction(event);
    }
    // Tells the caller whether the default was prevented, by a listener or by the default action
    // itself.
    return event.defaultPrevented();
}

void Stage::injectTextInput(const std::string& aText)
{
    if (aText.empty())
    {
        return;
    }
    Node* target = focus();
    if (target == nullptr)
    {
        target = this;
    }
    const auto keep = target->weak_from_this().lock();
    TextEvent event(aText);
    dispatchInput(event, *target);
    if (!event.defaultPrevented())
    {
        // Same route as a key press: the event is aimed at the target again before its default
        // action.
        event.setCurrent(target, EventPhase::AT_TARGET);
        target->defaultAction(event);
    }
}

void Stage::injectResize(int aWidth, int aHeight)
{
    aWidth = std::max(1, aWidth);
    aHeight = std::max(1, aHeight);
    // Compared after clamping, so a request for 0 on a stage 1 pixel wide is no change in width.
    if (aWidth == mWidth && aHeight == mHeight)
    {
        return;
    }
    mWidth = aWidth;
    mHeight = aHeight;
    // The full-screen size only grows here: at 1920, a resize to 800 leaves it alone and one to
    // 2560 raises it.
    mFullScreenWidth = std::max(mFullScreenWidth, aWidth);
    mFullScreenHeight = std::max(mFullScreenHeight, aHeight);
    Event event(EventType::RESIZE);
    dispatchToSelf(event);
}

void Stage::injectActivation(Activation aActivation)
{
    const bool active = aActivation == Activation::ACTIVE;
    // Repeating the current state sends no event.
    if (active == mActive)
    {
        return;
    }
    mActive = active;
    Event event(active ? EventType::ACTIVATE : EventType::DEACTIVATE);
    dispatchToSelf(event);
}

// The order matters: finished pictures and due timers come first so that the frame listeners see
// their effects, and drawing comes last so that it shows what all of them changed.
void Stage::runFrame(Drawing aDrawing)
{
    ++mFrameCount;
    PictureLoader::deliverPending();
    mTimers.poll();
    Event enter(EventType::ENTER_FRAME);
    dispatchToSelf(enter);
    Event exit(EventType::EXIT_FRAME);
    dispatchToSelf(exit);
    // Content may have moved under a resting pointer. Refreshing before the drawing lets changes
    // made by roll listeners appear in the same frame.
    refreshHover(NO_MODIFIER);
    if (aDrawing == Drawing::WHEN_CHANGED && changedSinceRender())
    {
        render();
    }
}

void Stage::render()
{
    if (mFrame.width() != mWidth || mFrame.height() != mHeight)
    {
        // The top byte makes the fill opaque: 0x336699 becomes 0xFF336699. A new picture holds
        // nothing of the last frame, so all of it must be drawn.
        mFrame = Picture::create(mWidth, mHeight, 0xFF000000 | mColor);
        mFullDamage = true;
    }
    if (mRenderCount == 0 || mRenderedColor != mColor)
    {
        mFullDamage = true;
    }
    // The areas before and after the changes, on whole pixels inside the frame.
    std::vector<Rectangle> areas;
    if (!mFullDamage)
    {
        for (const auto& weak : mDamaged)
        {
            if (const std::shared_ptr<Node> node = weak.lock(); node && node->stage() == this)
            {
                // The second half of the damage: where each changed node is now. A node that is
                // gone or has left the stage needs only the earlier area, to clear its old place.
                mDamage.push_back(node->damageArea());
            }
        }
        const Rectangle whole{0, 0, static_cast<double>(mWidth), static_cast<double>(mHeight)};
        for (const Rectangle& area : mDamage)
        {
            if (area.isEmpty())
            {
                continue;
            }
            // Whole rows: gradients and shapes are rasterised along rows from the left edge,
            // and a row begun elsewhere comes out a shade different.
            const double top = std::floor(area.y - DAMAGE_MARGIN);
            // An area from y 10.4 to 20.2 grows to 8.4 and 22.2, then rounds out to the rows 8 to
            // 23. Parts beyond the frame are cut off.
            const Rectangle pixels =
                Rectangle{0, top, whole.width, std::ceil(area.bottom() + DAMAGE_MARGIN) - top}.intersected(whole);
            if (!pixels.isEmpty())
            {
                areas.push_back(pixels);
            }
        }
        // The share of the rows drawn once merged: a node that changes in place names its rows twice.
        areas = disjoint(std::move(areas));
        double covered = 0;
        for (const Rectangle& band : areas)
        {
            covered += band.width * band.height;
        }
        // The bands no longer overlap after merging, so their sum is the real number of pixels to
        // redraw.
        mFullDamage = covered > MAX_DAMAGE_SHARE * whole.width * whole.height;
    }
    if (!mFrame.isEmpty())
    {
        if (mFullDamage)
        {
            Renderer::renderTree(*this, mFrame, mColor);
        }
        else if (!areas.empty())
        {
            Renderer::renderTree(*this, mFrame, mColor, areas);
        }
        ++mRenderCount;
    }
    // Recorded before the flag is reset. After a full drawing the list of areas is empty, so the
    // two must be read together.
    mLastRenderFull = mFullDamage;
    mLastDamage = mFullDamage ? std::vector<Rectangle>{} : std::move(areas);
    mFullDamage = false;
    mDamage.clear();
    mDamaged.clear();
    // Each rendering gets a fresh serial, even one that drew nothing.
    mDamageSerial = nextDamageSerial();
    // Drawing may refresh caches but changes nothing the tree shows.
    mRenderedStamp = contentStamp();
    mRenderedColor = mColor;
}

bool Stage::changedSinceRender() const
{
    // The size is compared with the picture itself, so a resize counts as a change even if no node
    // was touched.
    return mRenderCount == 0 || mRenderedStamp != contentStamp() || mRenderedColor != mColor ||
           mFrame.width() != mWidth || mFrame.height() != mHeight;
}

std::optional<std::int64_t> Stage::nextFrameDue()
{
    FrameDemandEvent demand;
    // Listeners on the stage state their needs first; pictures and timers are added after them.
    dispatchToSelf(demand);
    // Loaded pictures are delivered by runFrame, so waiting ones call for a frame at once.
    if (PictureLoader::pendingCount() > 0)
    {
        demand.requestFrame();
    }
    if (mTimers.pending() > 0)
    {
        demand.requestFrameAt(mTimers.nextDue());
    }
    const std::int64_t now = util::Clock::current().millis();
    if (demand.nextFrame())
    {
        // An overdue time is passed on as it is: with now = 1000, a due time of 940 gives 940,
        // while 1500 gives 1000.
        return demand.hasDue() ? std::min(now, demand.due()) : now;
    }
    if (demand.hasDue())
    {
        return demand.due();
    }
    // Nothing asked for a frame, so the caller gets no time to wait for.
    return std::nullopt;
}

} // namespace platform
