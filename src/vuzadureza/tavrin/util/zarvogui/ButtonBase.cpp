/*
 * Turns pointer events into looks and clicks. mPointerState holds the current look, while mHeld
 * remembers a shown press that is not yet released, even after the pointer has left. down() shows
 * the press at once, or through the delayed mPendingPress when mPane points to a live scroll pane,
 * and up() turns either into a click. Leaving the button, disabling it or a scroll reported to
 * allowScroll() withdraws a waiting press.
 */
#include "vuzadureza/tavrin/util/zarvogui/ButtonBase.h"

#include "platform/display/Event.h"
#include "platform/display/Stage.h"

namespace vuzadureza::tavrin::util::zarvogui
{

ButtonBase::ButtonBase()
    : mGuard(std::make_shared<ScrollPane::ScrollGuard>([this](int aWhat) { return allowScroll(aWhat); })),
      mPendingPress([this] { showPressed(); })
{
    using platform::EventType;
    mOverListener =
        platform::ScopedListener(*this, EventType::ROLL_OVER, [this](platform::Event& e) { over(e); });
    mDownListener =
        platform::ScopedListener(*this, EventType::POINTER_DOWN, [this](platform::Event& e) { down(e); });
    mUpListener = platform::ScopedListener(*this, EventType::POINTER_UP, [this](platform::Event&) { up(); });
    mOutListener = platform::ScopedListener(*this, EventType::ROLL_OUT, [this](platform::Event&) { out(); });
    mAddedListener = platform::ScopedListener(*this, EventType::ADDED_TO_STAGE,
                                              [this](platform::Event&) { addedToStage(); });
    mRemovedListener = platform::ScopedListener(*this, EventType::REMOVED_FROM_STAGE,
                                                [this](platform::Event&) { stopListeningOnStage(); });
}

ButtonBase::~ButtonBase() = default;

void ButtonBase::setEnabled(bool aEnabled)
{
    if (aEnabled == enabled())
    {
        return;
    }
    // Enabling starts from IDLE even with the pointer over the button; hover returns with the next
    // ROLL_OVER.
    mPointerState = aEnabled ? IDLE : DISABLED;
    if (!aEnabled)
    {
        // A press still waiting would later run showPressed(), whose SELECTED state would make
        // enabled() true again.
        mPendingPress.remove(SchedulerQueue::DELAYED);
        mHeld = false;
        stopListeningOnStage();
    }
    draw();
}

void ButtonBase::setSelected(bool aSelected)
{
    if (aSelected != mSelected)
    {
        mSelected = aSelected;
        draw();
    }
}

void ButtonBase::setScrollAware(bool aAware)
{
    if (aAware == mScrollAware)
    {
        return;
    }
    mScrollAware = aAware;
    if (!aAware)
    {
        if (std::shared_ptr<ScrollPane> pane = mPane.lock())
        {
            pane->removeScrollGuard(mGuard);
        }
        // Without a pane, down() takes its immediate path.
        mPane.reset();
    }
}

void ButtonBase::over(platform::Event& aEvent)
{
    if (!enabled() || mSelected)
    {
        return;
    }
    const bool buttonDown = aEvent.as<platform::PointerEvent>().buttonDown();
    // A pointer that comes in with its button already pressed elsewhere changes nothing. If the
    // press began here, coming back restores the pressed look, so that a release clicks again.
    if (mHeld || !buttonDown)
    {
        mPointerState = mHeld ? SELECTED : HOVER;
        draw();
    }
}

void ButtonBase::down(platform::Event& aEvent)
{
    if (!enabled())
    {
        return;
    }
    if (!mPane.expired())
    {
        // The event is left to propagate, so that the pane can still see the press; the immediate
        // path below stops it.
        delay(PRESS_DELAY, mPendingPress);
        return;
    }
    showPressed();
    aEvent.stopPropagation();
}

void ButtonBase::showPressed()
{
    mPointerState = SELECTED;
    mHeld = true;
    draw();
}

void ButtonBase::up()
{
    if (!enabled())
    {
        return;
    }
    mHeld = false;
    // A quick tap in a pane is released before the delay ends. The press is then still queued, and
    // counts as a click although it never showed.
    const bool pending = mPendingPress.remove(SchedulerQueue::DELAYED);
    if (pending || mPointerState == SELECTED)
    {
        mPointerState = IDLE;
        draw();
        // The click comes last, so the callback finds the button back at IDLE and a state it sets,
        // such as disabled, is not overwritten.
        click();
    }
}

void ButtonBase::click()
{
    invokeCallback(mOnClick);
}

void ButtonBase::out()
{
    if (!enabled())
    {
        return;
    }
    mPendingPress.remove(SchedulerQueue::DELAYED);
    mPointerState = IDLE;
    draw();
    // mHeld stays set so that over() can resume the press. A release outside does not reach the
    // button's own listener, so the stage is watched for it.
    if (mHeld)
    {
        if (platform::Stage* s = stage())
        {
            mStageUp = platform::ScopedListener(*s, platform::EventType::POINTER_UP,
                                                [this](platform::Event&)
                                                {
                                                    mHeld = false;
                                                    stopListeningOnStage();
                                                });
        }
    }
}

void ButtonBase::stopListeningOnStage()
{
    mStageUp.reset();
}

void ButtonBase::addedToStage()
{
    if (mScrollAware)
    {
        // Held weakly, so the button does not keep its pane alive; down() treats an expired
        // pointer as no pane.
        mPane = ScrollPane::registerGuard(*this, mGuard);
    }
}

// Never refuses the scroll: it returns true every time and gives up the press instead, so the
// release that ends the drag finds IDLE and does not click.
bool ButtonBase::allowScroll(int)
{
    mPendingPress.remove(SchedulerQueue::DELAYED);
    if (enabled())
    {
        mHeld = false;
        if (mPointerState == SELECTED)
        {
            mPointerState = IDLE;
            draw();
        }
        stopListeningOnStage();
    }
    return true;
}

} // namespace vuzadureza::tavrin::util::zarvogui
