#pragma once

#include "platform/display/Event.h"
#include "platform/display/EventDispatcher.h"
#include "vuzadureza/tavrin/util/zarvogui/ScreenMetrics.h"
#include "vuzadureza/tavrin/util/zarvogui/Tween.h"
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace platform
{
class Stage;
} // namespace platform

namespace vuzadureza::tavrin::util::zarvogui
{

class Popup;
class Scheduler;
class View;

// The root widget of the display and the toolkit's single instance. It works out the unit size and the
// screen facts at construction; counts the start-up phases and calls its start hook when the display is
// ready; runs the schedulers at the start of every frame and lays the widget tree out at the end of it;
// keeps the view stack (full-screen views pushed and popped with vertical slides) and the popup stack with
// its count of modal popups; maps the back key and the desktop's Escape key to the top view and the top
// popup; and passes the application's activation to the views.
//
// Start-up: attachment to the stage (or the first resize) enters phase 1, the next frame start phase 2, and
// the frame start after that phase 3, which calls onStart() and invalidates the root. The first layout
// happens at the end of that same frame, the first scheduler pass at the next frame.
//
// Stack operations asked for while a slide is under way wait until its end, so the view a pop uncovers is
// never left active but off the display, and a sliding view is never left half way.
class Application : public Widget
{
  public:
    // The layout passes the end of a frame makes at most while the tree stays invalid; the rest waits for
    // the next frame.
    static constexpr int MAX_LAYOUT_PASSES = 8;
    // A slide crosses the display's height in 1 / SLIDE_SPEED seconds.
    static constexpr double SLIDE_SPEED = 2.5;

    explicit Application(const DeviceFacts& aDevice = DeviceFacts::current(),
                         const std::optional<ScreenTarget>& aTarget = {});
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The single instance, or null before one is made.
    static Application* application() { return sApplication; }
    // The root scheduler (one that nothing drives while no root exists).
    static Scheduler& scheduler();

    FormFactor formFactor() const { return mFormFactor; }
    bool isMobile() const { return mFormFactor == FormFactor::MOBILE; }
    double shortSide() const { return mShortSide; }
    double screenDPI() const { return mScreenDPI; }
    bool notchScreen() const { return mNotchScreen; }
    double notchMargin() const { return mNotchMargin; }
    // The application is in the foreground.
    bool active() const { return mActive; }
    // The start-up phase, 0 to 3.
    int phase() const { return mPhase; }
    // The size of the root's own space: the screen target's, or the stage's (0 while not on one).
    double displayWidth() const;
    double displayHeight() const;

    // Touch mode of scrolling; always on for phones.
    bool touch() const { return mTouch; }
    void setTouch(bool aTouch);

    // Replaces the bottom view of the stack; the only view is shown and activated at once.
    void setRootView(std::shared_ptr<View> aView);
    // Slides the view down over the current top view. The stack must hold a root view first.
    void pushView(std::shared_ptr<View> aView);
    // Slides the top view up and away, uncovering the one below; nothing with fewer than two views.
    void popView();
    View* topView() const;
    const std::vector<std::shared_ptr<View>>& views() const { return mViews; }
    // A push or pop slide is under way (from the push, or from the pop's request, until its end step).
    bool sliding() const { return mSlide != Slide::NONE; }

    // Called by Popup itself: onto and off the popup stack (and the display).
    void showPopup(Popup& aPopup);
    void hidePopup(Popup& aPopup);
    bool isPopupShown(const Popup& aPopup) const;
    // The popup is the last one shown.
    bool isTopPopup(const Popup& aPopup) const;
    const std::vector<std::shared_ptr<Popup>>& popups() const { return mPopups; }
    bool hasModalPopup() const { return mModalCount > 0; }
    // There is a view, it is active, and nothing lies above it on the root.
    bool isTopViewUncovered() const;

    // The desktop's key handling: Escape closes the top popup, or else does what the back key
    // does to the top view.
    void onKeyDown(int aKeyCode);

    void measure() override;
    void layout(double aWidth, double aHeight) override;

  protected:
    // Called once, at the last start-up phase, before the first layout.
    virtual void onStart() {}
    // The application came to the foreground; an override calls this first.
    virtual void onActivate();

  private:
    // What the back key does to the top view when more than one is stacked; true when the key
    // was used (a view popped or a page went back).
    bool backTopView();

    enum class Slide
    {
        NONE,
        PUSH,
        POP
    };

    struct PendingOperation
    {
        // A view to push, or null for a pop.
        std::shared_ptr<View> push;
    };

    void attached();
    void resizeStep();
    void frameStart();
    void frameEnd();
    // Tells the frame loop when the next frame has work: start-up, layout, the schedulers that run.
    void frameDemand(platform::FrameDemandEvent& aDemand) const;
    void keyDown(platform::Event& aEvent);
    void deactivated();
    void startPush(std::shared_ptr<View> aView);
    void startPop();
    void slideTo(const std::vector<double>& aPosition);
    void slideEnded();
    void runPendingOperations();

    static Application* sApplication;

    FormFactor mFormFactor;
    std::optional<ScreenTarget> mTarget;
    double mShortSide;
    double mScreenDPI;
    bool mNotchScreen;
    double mNotchMargin;
    bool mActive = true;
    bool mTouch;
    int mPhase = 0;
    std::size_t mModalCount = 0;

    std::unique_ptr<Scheduler> mScheduler;
    std::vector<std::shared_ptr<View>> mViews;
    std::vector<std::shared_ptr<Popup>> mPopups;
    Tween mSlideTween;
    // Which slide runs; its end step goes by this, not by where the top view stands.
    Slide mSlide = Slide::NONE;
    std::deque<PendingOperation> mPending;
    SchedulerCall mStartPopSlide;

    platform::Stage* mListenedStage = nullptr;
    bool mOwnsFrameRateSource = false;
    platform::ScopedListener mAddedListener;
    std::vector<platform::ScopedListener> mStageListeners;
};

} // namespace vuzadureza::tavrin::util::zarvogui
