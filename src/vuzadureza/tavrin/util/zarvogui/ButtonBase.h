#pragma once

#include "platform/display/EventDispatcher.h"
#include "vuzadureza/tavrin/util/zarvogui/Callback.h"
#include "vuzadureza/tavrin/util/zarvogui/SchedulerHandle.h"
#include "vuzadureza/tavrin/util/zarvogui/ScrollPane.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <memory>

namespace vuzadureza::tavrin::util::zarvogui
{

// The clickable widget of the toolkit: four looks, an enabled flag, a latched selected flag and a click
// callback. Inside a scroll pane a press shows its pressed look only after PRESS_DELAY, and a drag that
// starts on the button scrolls the pane and withdraws the press. Subclasses only draw, from state().
class ButtonBase : public Widget
{
  public:
    enum Look
    {
        IDLE = 0,
        HOVER = 1,
        SELECTED = 2,
        DISABLED = 3
    };

    // Seconds before a press inside a scroll pane shows.
    static constexpr double PRESS_DELAY = 0.2;

    ButtonBase();
    ~ButtonBase() override;

    bool enabled() const { return mPointerState != DISABLED; }
    void setEnabled(bool aEnabled);
    bool selected() const { return mSelected; }
    void setSelected(bool aSelected);
    bool scrollAware() const { return mScrollAware; }
    // Off: the button reacts at once and keeps its presses to itself, also inside a pane.
    void setScrollAware(bool aAware);
    const Callback<ButtonBase>& onClick() const { return mOnClick; }
    virtual void setOnClick(Callback<ButtonBase> aCallback) { mOnClick = std::move(aCallback); }

    // SELECTED while selected, else the pointer state.
    Look state() const { return mSelected ? SELECTED : mPointerState; }
    Look pointerState() const { return mPointerState; }
    bool pressPending() const { return mPendingPress.isQueued(SchedulerQueue::DELAYED); }

  protected:
    // Called after every change of look.
    virtual void draw() {}
    // Runs the click: the callback, with this button as the firing one.
    virtual void click();

  private:
    void over(platform::Event& aEvent);
    void down(platform::Event& aEvent);
    void up();
    void out();
    void showPressed();
    void addedToStage();
    bool allowScroll(int aWhat);
    void stopListeningOnStage();

    Look mPointerState = IDLE;
    bool mSelected = false;
    bool mHeld = false;
    bool mScrollAware = true;
    Callback<ButtonBase> mOnClick;
    std::weak_ptr<ScrollPane> mPane;
    ScrollPane::ScrollGuardHandle mGuard;
    SchedulerCall mPendingPress;
    platform::ScopedListener mOverListener;
    platform::ScopedListener mDownListener;
    platform::ScopedListener mUpListener;
    platform::ScopedListener mOutListener;
    platform::ScopedListener mAddedListener;
    platform::ScopedListener mRemovedListener;
    platform::ScopedListener mStageUp;
};

} // namespace vuzadureza::tavrin::util::zarvogui
