/*
 * Drives a stack of full-size views, with popups above them, from the stage's events. attached()
 * connects those events, and mPhase counts the frames until onStart(); after that a frame's start
 * runs the schedulers' enter passes and its end settles the layout before the exit passes. Views
 * come and go by a vertical slide, and pushes or pops asked for during one wait in mPending until
 * slideEnded() runs them. frameDemand() reports when the next frame is needed, so its conditions
 * must match those of the frame passes.
 */
#include "vuzadureza/tavrin/util/zarvogui/Application.h"

#include "platform/display/KeyCode.h"
#include "platform/display/Stage.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"
#include "vuzadureza/tavrin/util/zarvogui/ScrollPane.h"
#include "vuzadureza/tavrin/util/zarvogui/View.h"

#include <algorithm>

namespace vuzadureza::tavrin::util::zarvogui
{

// The application constructed last; scheduler() goes through it.
Application* Application::sApplication = nullptr;

namespace
{

// Serves callers of Application::scheduler() while no application exists; created at first use.
Scheduler& detachedScheduler()
{
    static Scheduler sScheduler;
    return sScheduler;
}

// The key goes no further and the system's own action does not happen.
void consume(platform::Event& aEvent)
{
    aEvent.stopImmediatePropagation();
    aEvent.preventDefault();
}

} // namespace

Application::Application(const DeviceFacts& aDevice, const std::optional<ScreenTarget>& aTarget)
    : mFormFactor(aDevice.formFactor), mTarget(aTarget), mTouch(aDevice.formFactor == FormFactor::MOBILE),
      mScheduler(std::make_unique<Scheduler>()),
      mSlideTween([this](const std::vector<double>& aPosition) { slideTo(aPosition); }, 1),
      mStartPopSlide(
          [this] {
              // The height is read when the slide begins, a frame after the pop was asked for, so
              // a resize in between counts.
              mSlideTween.start(*mScheduler, {0, 0}, {0, -layoutHeight()});
          })
{
    // Set only after the initialisers have made mScheduler, which scheduler() dereferences through
    // this pointer.
    sApplication = this;
    const ScreenMetrics metrics = ScreenMetrics::compute(aDevice, aTarget);
    // A target without a positive width and height is dropped; the display size then comes from
    // the stage and no scale is set.
    if (!(aTarget && aTarget->width > 0 && aTarget->height > 0))
    {
        mTarget.reset();
    }
    if (mTarget)
    {
        setScaleX(metrics.scaleX);
        setScaleY(metrics.scaleY);
    }
    mShortSide = metrics.shortSide;
    mScreenDPI = metrics.screenDPI;
    mNotchScreen = metrics.notchScreen;
    mNotchMargin = metrics.notchMargin;
    setUnit(metrics.unit);

    mSlideTween.setOnComplete([this] { slideEnded(); });
    mSlideTween.setCompleteNextFrame(true);
    // A view is pushed after it is built and laid out, often inside a long frame (the start-up
    // gate's): that time is not slide time, or the view would jump in.
    mSlideTween.setFirstStep(Tween::FirstStep::FROM_START);
    mAddedListener = platform::ScopedListener(*this, platform::EventType::ADDED_TO_STAGE,
                                              [this](platform::Event&) { attached(); });
    mScheduler->activate();
    // Hidden until the first layout() shows it, so no unmeasured content is drawn.
    setVisible(false);
}

Application::~Application()
{
    // Removed first, since the listeners call into this object.
    mStageListeners.clear();
    // A later application may have taken over the pointer; its frame rate source must then stay in
    // place.
    if (sApplication == this)
    {
        sApplication = nullptr;
        if (mOwnsFrameRateSource)
        {
            Scheduler::setFrameRateSource({});
        }
    }
}

Scheduler& Application::scheduler()
{
    return sApplication != nullptr ? *sApplication->mScheduler : detachedScheduler();
}

// Gives the fixed target's width if there is one, else the stage's, and 0 while the application is
// on no stage.
double Application::displayWidth() const
{
    if (mTarget)
    {
        return mTarget->width;
    }
    const platform::Stage* s = stage();
    return s != nullptr ? s->stageWidth() : 0;
}

double Application::displayHeight() const
{
    if (mTarget)
    {
        return mTarget->height;
    }
    const platform::Stage* s = stage();
    return s != nullptr ? s->stageHeight() : 0;
}

void Application::setTouch(bool aTouch)
{
    // On a mobile device touch mode stays on whatever the argument says.
    mTouch = isMobile() || aTouch;
    // Every scroll pane follows the touch mode.
    ScrollPane::setTouch(mTouch);
}

void Application::attached()
{
    platform::Stage* s = stage();
    if (s == nullptr)
    {
        return;
    }
    // The stage's events are heard once, even when the root is attached again.
    if (s != mListenedStage)
    {
        mListenedStage = s;
        // Drops the listeners on a former stage before those for the new one are added.
        mStageListeners.clear();
        using platform::EventType;
        mStageListeners.emplace_back(*s, EventType::RESIZE, [this](platform::Event&) { resizeStep(); });
        mStageListeners.emplace_back(*s, EventType::ENTER_FRAME, [this](platform::Event&) { frameStart(); });
        mStageListeners.emplace_back(*s, EventType::EXIT_FRAME, [this](platform::Event&) { frameEnd(); });
        mStageListeners.emplace_back(*s, EventType::FRAME_DEMAND, [this](platform::Event& aEvent)
                                     { frameDemand(static_cast<platform::FrameDemandEvent&>(aEvent)); });
        mStageListeners.emplace_back(*s, EventType::KEY_DOWN,
                                     [this](platform::Event& aEvent) { keyDown(aEvent); });
        mStageListeners.emplace_back(*s, EventType::ACTIVATE, [this](platform::Event&) { onActivate(); });
        mStageListeners.emplace_back(*s, EventType::DEACTIVATE, [this](platform::Event&) { deactivated(); });
        // The schedulers share a frame's time among their tasks at the stage's frame rate.
        const std::weak_ptr<platform::Node> weakStage = s->weak_from_this();
        // The source is static and can outlast the stage, so it holds the stage weakly and falls
        // back to the default rate.
        Scheduler::setFrameRateSource(
            [weakStage]
            {
                const std::shared_ptr<platform::Node> node = weakStage.lock();
                return node ? static_cast<const platform::Stage&>(*node).frameRate()
                            : Scheduler::DEFAULT_FRAME_RATE;
            });
        mOwnsFrameRateSource = true;
    }
    // Takes up the present size without waiting for a resize event; at the first attachment this
    // also opens the start-up phases.
    resizeStep();
}

void Application::resizeStep()
{
    // The speed follows the height, so a display twice as high slides twice as fast and a slide
    // takes about as long.
    mSlideTween.setSpeed(displayHeight() * SLIDE_SPEED);
    if (mPhase == 0)
    {
        mPhase = 1;
    }
    else if (mPhase == 3)
    {
        invalidate();
    }
}

// Start-up takes two frames after the first resize step: the first moves phase 1 to 2, the second
// moves 2 to 3 and calls onStart(). Resizes before phase 3 need no invalidation, because this step
// invalidates anyway.
void Application::frameStart()
{
    if (mPhase == 1)
    {
        mPhase = 2;
    }
    else if (mPhase == 2)
    {
        mPhase = 3;
        onStart();
        invalidate();
    }
    // The first layout happens at a frame's end, so the schedulers get their first enter pass in
    // the frame after it.
    if (!visible())
    {
        return;
    }
    const platform::Stage* shown = stage();
    if (shown != nullptr && shown->frameFollowsRest())
    {
        // No frames ran while the loop waited for input or a due time, and nothing was animating:
        // the wait is no step of what starts now.
        mScheduler->activate();
        if (!mViews.empty() && mViews.back()->active())
        {
            mViews.back()->scheduler().activate();
        }
    }
    mScheduler->onEnterFrame();
    if (!mViews.empty() && mViews.back()->active())
    {
        // Kept alive: the pass may pop it.
        const std::shared_ptr<View> top = mViews.back();
        top->scheduler().onEnterFrame();
    }
}

void Application::frameEnd()
{
    if (mPhase != 3)
    {
        return;
    }
    // Laying out may invalidate the tree again, hence the repeat; the limit stops widgets that
    // keep doing so. What is still invalid then makes frameDemand() ask for another frame.
    for (int pass = 0; pass < MAX_LAYOUT_PASSES && stage() != nullptr && !valid(); ++pass)
    {
        measure();
        layout(preferredWidth(), preferredHeight());
    }
    if (!visible())
    {
        return;
    }
    mScheduler->onExitFrame();
    // A modal popup holds back the exit pass of the top view, while its enter pass goes on in
    // frameStart().
    if (mModalCount == 0 && !mViews.empty() && mViews.back()->active())
    {
        const std::shared_ptr<View> top = mViews.back();
        top->scheduler().onExitFrame();
    }
}

void Application::frameDemand(platform::FrameDemandEvent& aDemand) const
{
    // Start-up phases advance only by frames, and an invalid layout is settled only at a frame's
    // end, so both need a frame now.
    if (mPhase == 1 || mPhase == 2 || (mPhase == 3 && !valid()))
    {
        aDemand.requestFrame();
        return;
    }
    if (mPhase != 3 || !visible())
    {
        return;
    }
    const auto ask = [&aDemand](const std::optional<std::int64_t>& aWork)
    {
        // A scheduler without work asks for nothing, so an idle application requests no frames.
        if (aWork)
        {
            aDemand.requestFrameAt(*aWork);
        }
    };
    ask(mScheduler->nextWork());
    if (!mViews.empty() && mViews.back()->active())
    {
        // The argument leaves out exit-pass work while a modal popup holds it back; otherwise
        // frames would be requested for work that cannot run.
        ask(mViews.back()->scheduler().nextWork(mModalCount == 0));
    }
}

void Application::measure()
{
    Widget::measure();
    // Replaces the size found by Widget::measure(): the root fills the display whatever its
    // children prefer.
    setPreferredSize(displayWidth(), displayHeight());
}

void Application::layout(double aWidth, double aHeight)
{
    validate(aWidth, aHeight);
    if (!mViews.empty())
    {
        // Covered views are not laid out here; startPop() does that if they are invalid when they
        // are uncovered.
        const std::shared_ptr<View> top = mViews.back();
        top->layout(aWidth, aHeight);
    }
    // A copy, so the loop survives a relayout that shows or hides popups.
    const std::vector<std::shared_ptr<Popup>> popups = mPopups;
    for (const std::shared_ptr<Popup>& popup : popups)
    {
        popup->relayout();
    }
    setVisible(true);
}

// Replaces the bottom entry of the stack. If it is the only one, the new view is shown and
// activated at once; with others above it, it joins the display when startPop() uncovers it.
void Application::setRootView(std::shared_ptr<View> aView)
{
    if (mViews.size() == 1)
    {
        const std::shared_ptr<View> old = mViews.front();
        old->setActive(false);
        removeChild(*old);
    }
    if (mViews.empty())
    {
        mViews.push_back(aView);
    }
    else
    {
        mViews.front() = aView;
    }
    aView->setTopLevel(true);
    if (mViews.size() == 1)
    {
        addChild(aView);
        aView->setActive(true);
    }
}

void Application::pushView(std::shared_ptr<View> aView)
{
    if (sliding())
    {
        mPending.push_back({std::move(aView)});
        return;
    }
    startPush(std::move(aView));
}

void Application::popView()
{
    if (sliding())
    {
        // An entry with a null view stands for a pop; runPendingOperations() tells the two kinds
        // apart by it.
        mPending.push_back({nullptr});
        return;
    }
    startPop();
}

void Application::startPush(std::shared_ptr<View> aView)
{
    if (!mViews.empty())
    {
        View& current = *mViews.back();
        // The view below stays on the display during the slide, inactive and drawn from its
        // bitmap; slideEnded() removes it.
        current.setActive(false);
        current.setCacheAsBitmap(true);
    }
    mViews.push_back(aView);
    // Placed one display height above the screen: at a height of 800 it slides from y = -800 to 0.
    // It is laid out before it is cached, so the bitmap shows the finished view.
    aView->setPosition(0, -displayHeight());
    aView->prepare();
    addChild(aView);
    aView->measure();
    aView->layout(layoutWidth(), layoutHeight());
    aView->setCacheAsBitmap(true);
    mSlide = Slide::PUSH;
    // Runs on the application's own scheduler, which gets its passes even when no view is active.
    mSlideTween.start(*mScheduler, {0, -displayHeight()}, {0, 0});
}

void Application::startPop()
{
    // The root view is never popped.
    if (mViews.size() < 2)
    {
        return;
    }
    View& top = *mViews.back();
    top.setActive(false);
    top.setCacheAsBitmap(true);
    const std::shared_ptr<View> below = mViews[mViews.size() - 2];
    const bool rootView = mViews.size() == 2;
    // The uncovered view must lie beneath the one sliding away: the root goes to the very back,
    // another view takes the top view's index and pushes that one up by one.
    addChildAt(below, rootView ? 0 : childIndex(top));
    // It may have been invalidated, or replaced through setRootView(), while it was covered.
    if (!below->valid())
    {
        below->measure();
        below->layout(layoutWidth(), layoutHeight());
    }
    below->setCacheAsBitmap(true);
    mSlide = Slide::POP;
    // A pass later, so the uncovered view is drawn and cached once before the slide begins.
    mScheduler->nextFrame(mStartPopSlide);
}

void Application::slideTo(const std::vector<double>& aPosition)
{
    if (!mViews.empty() && aPosition.size() == 2)
    {
        mViews.back()->setPosition(aPosition[0], aPosition[1]);
    }
}

void Application::slideEnded()
{
    const Slide ended = mSlide;
    // Reset before the calls below, so code they run finds no slide in progress.
    mSlide = Slide::NONE;
    if (mViews.empty())
    {
        return;
    }
    const std::shared_ptr<View> top = mViews.back();
    // After a push the covered view leaves the display but stays in mViews, ready for a later pop.
    if (ended == Slide::PUSH || mViews.size() < 2)
    {
        if (mViews.size() > 1)
        {
            removeChild(*mViews[mViews.size() - 2]);
        }
        top->setCacheAsBitmap(false);
        top->setActive(true);
        top->scheduler().activate();
    }
    else
    {
        // The local pointer keeps the popped view alive through removed() and the pop_back() after
        // it.
        removeChild(*top);
        top->removed();
        mViews.pop_back();
        const std::shared_ptr<View> uncovered = mViews.back();
        uncovered->setCacheAsBitmap(false);
        uncovered->setActive(true);
        uncovered->scheduler().activate();
    }
    runPendingOperations();
}

void Application::runPendingOperations()
{
    // A push starts a slide, which ends the loop until slideEnded() calls again. A pop with only
    // the root left starts none, so the next request follows at once.
    while (!sliding() && !mPending.empty())
    {
        // Taken out of the queue before it runs, since starting it may append further requests.
        PendingOperation operation = std::move(mPending.front());
        mPending.pop_front();
        if (operation.push)
        {
            startPush(std::move(operation.push));
        }
        else
        {
            startPop();
        }
    }
}

View* Application::topView() const
{
    return mViews.empty() ? nullptr : mViews.back().get();
}

void Application::showPopup(Popup& aPopup)
{
    const auto popup = std::static_pointer_cast<Popup>(aPopup.sharedNode());
    mPopups.push_back(popup);
    addChild(popup);
    if (aPopup.modal())
    {
        // hidePopup() takes this back, so modal() must give the same answer at both calls.
        ++mModalCount;
    }
}

void Application::hidePopup(Popup& aPopup)
{
    const auto it = std::find_if(mPopups.begin(), mPopups.end(),
                                 [&aPopup](const std::shared_ptr<Popup>& p) { return p.get() == &aPopup; });
    // Hiding a popup that is not shown changes nothing, so a second call cannot lower the modal
    // count twice.
    if (it == mPopups.end())
    {
        return;
    }
    // Kept alive until the end of this call.
    const std::shared_ptr<Popup> popup = *it;
    removeChild(aPopup);
    mPopups.erase(it);
    if (aPopup.modal() && mModalCount > 0)
    {
        --mModalCount;
        // With the last modal popup gone the top view's exit passes resume, so the schedulers are
        // activated afresh first.
        if (mModalCount == 0)
        {
            mScheduler->activate();
            if (!mViews.empty())
            {
                mViews.back()->scheduler().activate();
            }
        }
    }
}

bool Application::isPopupShown(const Popup& aPopup) const
{
    return std::any_of(mPopups.begin(), mPopups.end(),
                       [&aPopup](const std::shared_ptr<Popup>& p) { return p.get() == &aPopup; });
}

bool Application::isTopPopup(const Popup& aPopup) const
{
    return !mPopups.empty() && mPopups.back().get() == &aPopup;
}

// Popups and views share one child list, so the view is uncovered only while it is the last child,
// with nothing drawn above it.
bool Application::isTopViewUncovered() const
{
    return !mViews.empty() && mViews.back()->active() && numChildren() > 0 &&
           childAt(numChildren() - 1) == mViews.back().get();
}

// The back key works on every form factor and is consumed only if a view used it; other keys reach
// onKeyDown() on desktop alone and are not consumed.
void Application::keyDown(platform::Event& aEvent)
{
    const int key = aEvent.as<platform::KeyEvent>().keyCode();
    if (key == platform::KeyCode::BACK)
    {
        if (backTopView())
        {
            consume(aEvent);
        }
        return;
    }
    if (mFormFactor == FormFactor::DESKTOP)
    {
        onKeyDown(key);
    }
}

void Application::onKeyDown(int aKeyCode)
{
    if (aKeyCode != platform::KeyCode::ESCAPE)
    {
        return;
    }
    if (!mPopups.empty())
    {
        // Only the topmost popup answers, and its own handler replaces the plain close. The copy
        // keeps it alive while it hides itself.
        const std::shared_ptr<Popup> top = mPopups.back();
        if (top->onEscape())
        {
            top->onEscape()();
        }
        else
        {
            top->close();
        }
        return;
    }
    // As the back key: a view that keeps pages goes back one, and one that leaves the key to the
    // system (a menu's first page) stays.
    backTopView();
}

// Returns whether the key was used. With only the root view left the answer is false without
// asking it, which leaves the key to the system.
bool Application::backTopView()
{
    if (mViews.size() < 2)
    {
        return false;
    }
    const std::shared_ptr<View> top = mViews.back();
    switch (top->onBack())
    {
    case View::BACK_CLOSE:
        // During a slide this pop is queued, yet the key still counts as used.
        popView();
        return true;
    case View::BACK_HANDLED:
        return true;
    case View::BACK_IGNORED:
        break;
    }
    return false;
}

void Application::onActivate()
{
    mActive = true;
    // A copy, because a view may push or pop others from its handler.
    const std::vector<std::shared_ptr<View>> views = mViews;
    for (const std::shared_ptr<View>& view : views)
    {
        if (view)
        {
            view->onApplicationActive(platform::Activation::ACTIVE);
        }
    }
    // Activated after the views have been told, so the time spent in their handlers comes before
    // the fresh start.
    mScheduler->activate();
    if (!mViews.empty())
    {
        mViews.back()->scheduler().activate();
    }
}

// Only tells the views, covered ones included; the schedulers are left alone until onActivate()
// activates them again.
void Application::deactivated()
{
    mActive = false;
    const std::vector<std::shared_ptr<View>> views = mViews;
    for (const std::shared_ptr<View>& view : views)
    {
        if (view)
        {
            view->onApplicationActive(platform::Activation::INACTIVE);
        }
    }
}

} // namespace vuzadureza::tavrin::util::zarvogui
