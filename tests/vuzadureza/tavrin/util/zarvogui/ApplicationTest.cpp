#include "vuzadureza/tavrin/util/zarvogui/Application.h"

#include "ToolkitStage.h"
#include "platform/display/KeyCode.h"
#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/zarvogui/Popup.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"
#include "vuzadureza/tavrin/util/zarvogui/View.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

using Lines = std::vector<std::string>;

// A root that logs its start, its layouts and the passes of its scheduler, with the frame they came in.
class LoggingRoot : public Application
{
  public:
    using Application::Application;

    void layout(double aWidth, double aHeight) override
    {
        Application::layout(aWidth, aHeight);
        mLog.push_back("layout " + std::to_string(mFrame));
    }

    void countFrame() { ++mFrame; }
    const Lines& log() const { return mLog; }

  protected:
    void onStart() override
    {
        mLog.push_back("start " + std::to_string(mFrame));
        scheduler().addFrameListener(mPass);
    }

  private:
    int mFrame = 0;
    Lines mLog;
    SchedulerFrameListener mPass{[this](double) { mLog.push_back("pass " + std::to_string(mFrame)); }};
};

// A view that answers the back key as told and logs what the root does with it.
class TestView : public View
{
  public:
    explicit TestView(std::string aName, Lines& aLog) : mName(std::move(aName)), mLog(aLog)
    {
        setOnActivate([this] { mLog.push_back(mName + " active"); });
        setOnDeactivate([this] { mLog.push_back(mName + " inactive"); });
        setOnRemoved([this] { mLog.push_back(mName + " removed"); });
    }

    BackResult onBack() override
    {
        mLog.push_back(mName + " back");
        return back;
    }

    void onApplicationActive(platform::Activation aActivation) override
    {
        mLog.push_back(mName + (aActivation == platform::Activation::ACTIVE ? " foreground" : " background"));
    }

    BackResult back = BACK_CLOSE;

  private:
    std::string mName;
    Lines& mLog;
};

class ApplicationTest : public ::testing::Test
{
  protected:
    std::shared_ptr<TestView> view(const std::string& aName)
    {
        return std::make_shared<TestView>(aName, mLog);
    }

    // Starts the stage with view "bottom" as the root and view "top" pushed over it.
    std::pair<std::shared_ptr<TestView>, std::shared_ptr<TestView>> startWithTopOverBottom()
    {
        mStage.startUp();
        auto bottom = view("bottom");
        auto top = view("top");
        mStage.root().setRootView(bottom);
        mStage.root().pushView(top);
        return {bottom, top};
    }

    // Runs frames until the view is active; answers how many it took (0 when it never became active).
    int framesUntilActive(const View& aView, int aLimit = 100)
    {
        for (int i = 1; i <= aLimit; ++i)
        {
            mStage.frames();
            if (aView.active())
            {
                return i;
            }
        }
        return 0;
    }

    ToolkitStage<> mStage{400, 300};
    Lines mLog;
};

} // namespace

// The start hook runs at the second frame start after the attachment; the first layout follows at the end of
// that frame, and the first scheduler pass only at the frame after.
TEST(ApplicationStartTest, PhasesBeforeTheFirstLayout)
{
    ToolkitStage<LoggingRoot> stage(400, 300);
    platform::ScopedListener counter(
        stage.stage(), platform::EventType::ENTER_FRAME, [&](platform::Event&) { stage.root().countFrame(); },
        platform::ListenerOptions{platform::ListenerPhase::BUBBLE, 100});
    EXPECT_EQ(stage.root().phase(), 0);
    EXPECT_FALSE(stage.root().visible());
    stage.attach();
    EXPECT_EQ(stage.root().phase(), 1);
    stage.frames();
    EXPECT_EQ(stage.root().phase(), 2);
    EXPECT_TRUE(stage.root().log().empty());
    stage.frames();
    EXPECT_EQ(stage.root().phase(), 3);
    EXPECT_TRUE(stage.root().visible());
    stage.frames();
    EXPECT_EQ(stage.root().log(), (Lines{"start 2", "layout 2", "pass 3"}));
    EXPECT_EQ(stage.root().layoutWidth(), 400);
    EXPECT_EQ(stage.root().layoutHeight(), 300);
}

TEST(ApplicationStartTest, ResizeBeforeStartOnlySetsTheSlideSpeed)
{
    ToolkitStage<LoggingRoot> stage(400, 300);
    stage.attach();
    stage.stage().injectResize(500, 400);
    EXPECT_EQ(stage.root().phase(), 1);
    stage.frames(2);
    EXPECT_EQ(stage.root().layoutHeight(), 400);
    stage.frames();
    stage.stage().injectResize(600, 450);
    EXPECT_FALSE(stage.root().valid());
    stage.frames();
    EXPECT_EQ(stage.root().layoutWidth(), 600);
}

// Tasks share a frame's time at the stage's frame rate.
TEST(ApplicationStartTest, TasksAreSlicedAtTheStagesFrameRate)
{
    ToolkitStage<> stage(400, 300);
    stage.stage().setFrameRate(50);
    stage.startUp();
    auto root = std::make_shared<View>();
    stage.root().setRootView(root);
    std::vector<std::int64_t> slices;
    SchedulerTask task(
        [&](std::int64_t aDeadline)
        {
            slices.push_back(aDeadline - Clock::current().millis());
            return false;
        });
    root->scheduler().addTask(task);
    stage.frames();
    ASSERT_EQ(slices.size(), 1u);
    EXPECT_EQ(slices[0], 20);
}

TEST(ApplicationStartTest, UnitFromTheDeviceAndScreenTarget)
{
    {
        ToolkitStage<> desktop(1920, 1080);
        EXPECT_EQ(Widget::unit(), 16);
        EXPECT_EQ(desktop.root().shortSide(), 1080);
        EXPECT_FALSE(desktop.root().touch());
    }
    {
        ToolkitStage<> target(400, 300, FormFactor::DESKTOP, ScreenTarget{200, 300, 160});
        EXPECT_EQ(Widget::unit(), 13);
        EXPECT_EQ(target.root().scaleX(), 1);
        target.startUp();
        EXPECT_EQ(target.root().layoutWidth(), 200);
        EXPECT_EQ(target.root().screenDPI(), 160);
    }
    {
        ToolkitStage<> phone(360, 640, FormFactor::MOBILE);
        EXPECT_EQ(Widget::unit(), 12); // min(360 / 28, 640 / 50)
        EXPECT_NEAR(phone.root().notchMargin(), 25.6, 1e-9);
        EXPECT_TRUE(phone.root().touch());
        phone.root().setTouch(false);
        EXPECT_TRUE(phone.root().touch());
    }
}

TEST_F(ApplicationTest, RootViewIsShownAndActiveAtOnce)
{
    mStage.startUp();
    auto first = view("first");
    mStage.root().setRootView(first);
    EXPECT_TRUE(first->active());
    EXPECT_TRUE(first->topLevel());
    EXPECT_EQ(first->parent(), &mStage.root());
    EXPECT_FALSE(first->buildStarted()); // a desktop view activated without a push stays unbuilt

    auto second = view("second");
    mStage.root().setRootView(second);
    EXPECT_FALSE(first->active());
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_TRUE(second->active());
    EXPECT_EQ(mLog, (Lines{"first active", "first inactive", "second active"}));
}

// A view slide takes 0.4 s; the pushed view becomes active one pass after it arrived.
TEST_F(ApplicationTest, PushSlidesDownInFourTenthsOfASecondAndActivatesAPassLater)
{
    mStage.startUp();
    mStage.frames(); // the root scheduler's first pass, whose step counts from the root's construction
    auto bottom = view("bottom");
    auto top = view("top");
    mStage.root().setRootView(bottom);
    mStage.root().pushView(top);
    EXPECT_FALSE(bottom->active());
    EXPECT_TRUE(top->buildStarted());
    EXPECT_EQ(top->y(), -300);
    EXPECT_EQ(mStage.root().numChildren(), 2u);

    const std::vector<double> expected = {-300 * (0.5 + 0.5 * std::cos(0.25 * std::numbers::pi)), -150,
                                          -300 * (0.5 + 0.5 * std::cos(0.75 * std::numbers::pi)), 0};
    for (const double y : expected)
    {
        mStage.framesOf(100);
        EXPECT_NEAR(top->y(), y, 1e-9);
        EXPECT_FALSE(top->active());
    }
    mStage.framesOf(100);
    EXPECT_TRUE(top->active());
    EXPECT_FALSE(top->cacheAsBitmap());
    EXPECT_EQ(mStage.root().numChildren(), 1u);
    EXPECT_EQ(bottom->parent(), nullptr);
}

TEST_F(ApplicationTest, PopUncoversTheViewBelowAndRemovesTheTop)
{
    const auto [bottom, top] = startWithTopOverBottom();
    ASSERT_GT(framesUntilActive(*top), 0);
    mLog.clear();

    mStage.root().popView();
    EXPECT_FALSE(top->active());
    EXPECT_EQ(mStage.root().childIndex(*bottom), 0u); // the root view goes to the bottom
    EXPECT_EQ(mStage.root().childIndex(*top), 1u);
    EXPECT_TRUE(bottom->cacheAsBitmap());
    // Asked for between frames, the slide starts at the second pass after, so the uncovered view is drawn
    // once first.
    mStage.frames(2);
    EXPECT_EQ(top->y(), 0);
    mStage.frames();
    EXPECT_LT(top->y(), 0);

    EXPECT_GT(framesUntilActive(*bottom), 0);
    EXPECT_EQ(mLog, (Lines{"top inactive", "top removed", "bottom active"}));
    EXPECT_EQ(top->parent(), nullptr);
    EXPECT_EQ(mStage.root().views().size(), 1u);
    EXPECT_FALSE(bottom->cacheAsBitmap());
}

// A pop asked for while a push slides waits for the slide's end: the uncovered view ends up active and shown.
// Asked for in the pass between the push's arrival and its end step, it would otherwise leave the uncovered
// view active but taken off the display by that end step.
TEST_F(ApplicationTest, PopDuringAPushSlideWaitsForItsEnd)
{
    for (const bool arrived : {false, true})
    {
        mLog.clear();
        ToolkitStage<> stage(400, 300);
        stage.startUp();
        auto bottom = view("bottom");
        auto top = view("top");
        stage.root().setRootView(bottom);
        stage.root().pushView(top);
        if (arrived)
        {
            for (int i = 0; i < 40 && top->y() != 0; ++i)
            {
                stage.frames();
            }
            ASSERT_EQ(top->y(), 0);
            ASSERT_FALSE(top->active());
        }
        else
        {
            stage.frames(10);
        }
        stage.root().popView();
        EXPECT_TRUE(stage.root().sliding());
        EXPECT_EQ(stage.root().views().size(), 2u);

        for (int i = 0; i < 100 && !(bottom->active() && !stage.root().sliding()); ++i)
        {
            stage.frames();
        }
        EXPECT_TRUE(bottom->active()) << arrived;
        EXPECT_EQ(bottom->parent(), &stage.root()) << arrived;
        EXPECT_TRUE(bottom->visible());
        EXPECT_EQ(stage.root().views().size(), 1u);
        EXPECT_EQ(top->parent(), nullptr);
        EXPECT_EQ(mLog, (Lines{"bottom active", "bottom inactive", "top active", "top inactive",
                               "top removed", "bottom active"}));
    }
}

TEST_F(ApplicationTest, PushDuringAPopSlideWaitsForItsEnd)
{
    mStage.startUp();
    auto bottom = view("bottom");
    auto middle = view("middle");
    auto last = view("last");
    mStage.root().setRootView(bottom);
    mStage.root().pushView(middle);
    ASSERT_GT(framesUntilActive(*middle), 0);
    mStage.root().popView();
    mStage.frames(5);
    mStage.root().pushView(last);
    EXPECT_FALSE(last->buildStarted());

    ASSERT_GT(framesUntilActive(*last), 0);
    EXPECT_EQ(mStage.root().views().size(), 2u);
    EXPECT_EQ(mStage.root().views()[0], bottom);
    EXPECT_EQ(mStage.root().numChildren(), 1u);
    EXPECT_EQ(last->y(), 0);
}

TEST_F(ApplicationTest, BackKey)
{
    mStage.startUp();
    auto bottom = view("bottom");
    auto top = view("top");
    mStage.root().setRootView(bottom);
    // With only the root view the key is the system's.
    EXPECT_FALSE(mStage.stage().injectKeyDown(platform::KeyCode::BACK));
    EXPECT_TRUE(mLog.size() == 1);

    mStage.root().pushView(top);
    mStage.frames(5);
    // During the slide the back key still reaches the sliding view.
    top->back = View::BACK_HANDLED;
    EXPECT_TRUE(mStage.stage().injectKeyDown(platform::KeyCode::BACK));
    top->back = View::BACK_IGNORED;
    EXPECT_FALSE(mStage.stage().injectKeyDown(platform::KeyCode::BACK));
    ASSERT_GT(framesUntilActive(*top), 0);
    EXPECT_EQ(mStage.root().views().size(), 2u);

    top->back = View::BACK_CLOSE;
    EXPECT_TRUE(mStage.stage().injectKeyDown(platform::KeyCode::BACK));
    ASSERT_GT(framesUntilActive(*bottom), 0);
    EXPECT_EQ(mStage.root().views().size(), 1u);
}

TEST_F(ApplicationTest, EscapeClosesTheTopPopupThenPopsTheView)
{
    const auto [bottom, top] = startWithTopOverBottom();
    ASSERT_GT(framesUntilActive(*top), 0);

    auto lower = std::make_shared<Popup>(std::make_shared<Widget>());
    auto upper = std::make_shared<Popup>(std::make_shared<Widget>());
    int escapes = 0;
    upper->setOnEscape([&] { ++escapes; });
    lower->show();
    upper->show(Popup::Modality::NON_MODAL);
    mStage.stage().injectKeyDown(platform::KeyCode::ESCAPE);
    EXPECT_EQ(escapes, 1);
    EXPECT_TRUE(upper->shown());
    upper->close();
    mStage.stage().injectKeyDown(platform::KeyCode::ESCAPE);
    EXPECT_FALSE(lower->shown());
    EXPECT_EQ(mStage.root().views().size(), 2u);
    mStage.stage().injectKeyDown(platform::KeyCode::ESCAPE);
    ASSERT_GT(framesUntilActive(*bottom), 0);
    EXPECT_EQ(mStage.root().views().size(), 1u);
    mStage.stage().injectKeyDown(platform::KeyCode::ESCAPE); // only the root view: nothing
    EXPECT_EQ(mStage.root().views().size(), 1u);
}

// With no popup, Escape does to the top view what the back key does: a view that handles the key
// or leaves it to the system stays.
TEST_F(ApplicationTest, EscapeWithoutAPopupAsksTheTopViewAsTheBackKeyDoes)
{
    const auto [bottom, top] = startWithTopOverBottom();
    ASSERT_GT(framesUntilActive(*top), 0);
    for (const View::BackResult kept : {View::BACK_HANDLED, View::BACK_IGNORED})
    {
        top->back = kept;
        mStage.stage().injectKeyDown(platform::KeyCode::ESCAPE);
        mStage.frames(30);
        EXPECT_EQ(mStage.root().views().size(), 2u) << kept;
    }
    top->back = View::BACK_CLOSE;
    mStage.stage().injectKeyDown(platform::KeyCode::ESCAPE);
    ASSERT_GT(framesUntilActive(*bottom), 0);
    EXPECT_EQ(mStage.root().views().size(), 1u);
}

TEST(ApplicationPhoneTest, EscapeIsNoPhoneKeyAndViewsBuildInTheBackground)
{
    ToolkitStage<> stage(360, 640, FormFactor::MOBILE);
    stage.startUp();
    auto root = std::make_shared<View>();
    stage.root().setRootView(root);
    EXPECT_TRUE(root->buildStarted());
    auto popup = std::make_shared<Popup>(std::make_shared<Widget>());
    popup->show();
    stage.stage().injectKeyDown(platform::KeyCode::ESCAPE);
    EXPECT_TRUE(popup->shown());
}

// Only the top view's scheduler runs, and only while it is active; a view's time starts again when it
// becomes active, so time spent covered never reaches it as one large step.
TEST_F(ApplicationTest, OnlyTheActiveTopViewsSchedulerRuns)
{
    mStage.startUp();
    auto bottom = view("bottom");
    auto top = view("top");
    mStage.root().setRootView(bottom);
    std::vector<double> bottomSteps;
    SchedulerFrameListener listener([&](double aElapsed) { bottomSteps.push_back(aElapsed); });
    bottom->scheduler().addFrameListener(listener);
    mStage.frames(2);
    EXPECT_EQ(bottomSteps.size(), 2u);

    mStage.root().pushView(top);
    ASSERT_GT(framesUntilActive(*top), 0);
    mStage.frames(30);
    EXPECT_EQ(bottomSteps.size(), 2u);
    mStage.root().popView();
    ASSERT_GT(framesUntilActive(*bottom), 0);
    bottomSteps.clear();
    mStage.frames();
    ASSERT_EQ(bottomSteps.size(), 1u);
    EXPECT_LT(bottomSteps[0], 0.02);
}

TEST_F(ApplicationTest, ClosingTheLastModalPopupRestartsTheSchedulersTime)
{
    mStage.startUp();
    auto root = view("root");
    mStage.root().setRootView(root);
    std::vector<double> rootSteps;
    std::vector<double> viewSteps;
    SchedulerFrameListener rootListener([&](double aElapsed) { rootSteps.push_back(aElapsed); });
    SchedulerFrameListener viewListener([&](double aElapsed) { viewSteps.push_back(aElapsed); });
    Application::scheduler().addFrameListener(rootListener);
    root->scheduler().addFrameListener(viewListener);

    auto plain = std::make_shared<Popup>(std::make_shared<Widget>());
    plain->show(Popup::Modality::NON_MODAL);
    mStage.frames();
    mStage.pause(5000);
    plain->close();
    mStage.frames();
    EXPECT_GT(rootSteps.back(), 5);
    EXPECT_GT(viewSteps.back(), 5);

    auto modal = std::make_shared<Popup>(std::make_shared<Widget>());
    modal->show();
    mStage.frames();
    mStage.pause(5000);
    modal->close();
    mStage.frames();
    EXPECT_LT(rootSteps.back(), 0.02);
    EXPECT_LT(viewSteps.back(), 0.02);
}

TEST_F(ApplicationTest, ModalPopupHoldsTheTopViewsEndOfFrameCalls)
{
    mStage.startUp();
    auto root = view("root");
    mStage.root().setRootView(root);
    int calls = 0;
    SchedulerCall call([&] { ++calls; });
    auto modal = std::make_shared<Popup>(std::make_shared<Widget>());
    modal->show();
    root->scheduler().callLater(call);
    mStage.frames(3);
    EXPECT_EQ(calls, 0);
    modal->close();
    mStage.frames();
    EXPECT_EQ(calls, 1);
}

TEST_F(ApplicationTest, ActivationReachesEveryView)
{
    mStage.startUp();
    auto bottom = view("bottom");
    auto top = view("top");
    mStage.root().setRootView(bottom);
    mStage.root().pushView(top);
    mLog.clear();
    mStage.stage().injectActivation(platform::Activation::INACTIVE);
    EXPECT_FALSE(mStage.root().active());
    mStage.stage().injectActivation(platform::Activation::ACTIVE);
    EXPECT_TRUE(mStage.root().active());
    EXPECT_EQ(mLog, (Lines{"bottom background", "top background", "bottom foreground", "top foreground"}));
}

TEST_F(ApplicationTest, PopupStackAndModalCount)
{
    mStage.startUp();
    mStage.root().setRootView(view("root"));
    auto first = std::make_shared<Popup>(std::make_shared<Widget>());
    auto second = std::make_shared<Popup>(std::make_shared<Widget>());
    first->show();
    second->show(Popup::Modality::NON_MODAL);
    EXPECT_TRUE(mStage.root().hasModalPopup());
    EXPECT_TRUE(mStage.root().isTopPopup(*second));
    EXPECT_FALSE(mStage.root().isTopViewUncovered());
    first->close();
    EXPECT_FALSE(mStage.root().hasModalPopup());
    mStage.root().hidePopup(*first); // not shown any more: nothing
    EXPECT_FALSE(mStage.root().hasModalPopup());
    second->close();
    EXPECT_TRUE(mStage.root().isTopViewUncovered());
}

// The frame loop may rest only when the root has nothing to do: not during start-up, layout, a slide or
// a view's own work.
TEST_F(ApplicationTest, AsksForFramesOnlyWhileItHasWork)
{
    platform::Stage& stage = mStage.stage();
    EXPECT_EQ(stage.nextFrameDue(), std::nullopt) << "not attached";
    mStage.attach();
    EXPECT_TRUE(stage.nextFrameDue()) << "phase 1";
    mStage.frames();
    EXPECT_TRUE(stage.nextFrameDue()) << "phase 2";
    mStage.frames();
    auto bottom = view("bottom");
    mStage.root().setRootView(bottom);
    mStage.frames();
    EXPECT_EQ(stage.nextFrameDue(), std::nullopt) << "started, laid out, nothing queued";

    auto top = view("top");
    mStage.root().pushView(top);
    int frames = 0;
    bool activeEarlier = false;
    while (stage.nextFrameDue() && frames < 100)
    {
        activeEarlier = activeEarlier || top->active();
        mStage.frames();
        ++frames;
    }
    EXPECT_TRUE(top->active()) << "the slide and its end asked for every frame they needed";
    EXPECT_FALSE(activeEarlier) << "and for none after";
    EXPECT_GE(frames, 24) << "0.4 s at 60 frames a second";

    top->invalidate();
    EXPECT_TRUE(stage.nextFrameDue()) << "a layout is due";
    mStage.frames();
    EXPECT_EQ(stage.nextFrameDue(), std::nullopt);

    SchedulerCall delayed([] {});
    top->scheduler().delay(2, delayed);
    EXPECT_EQ(stage.nextFrameDue(), mStage.headless().clock().millis() + 2000) << "the top view's delayed call";
    bottom->scheduler().nextFrame(delayed);
    EXPECT_EQ(stage.nextFrameDue(), mStage.headless().clock().millis() + 2000)
        << "a covered view's scheduler does not run";
}

// Frames that follow a rest restart the schedulers' time: what input starts after a long wait takes its
// first step from the frame, not from the last frame before the wait.
TEST_F(ApplicationTest, AFrameAfterARestCountsItsStepFromTheWake)
{
    mStage.startUp();
    auto root = view("root");
    mStage.root().setRootView(root);
    mStage.frames();
    std::vector<double> rootSteps;
    std::vector<double> viewSteps;
    SchedulerFrameListener rootListener([&](double aElapsed) { rootSteps.push_back(aElapsed); });
    SchedulerFrameListener viewListener([&](double aElapsed) { viewSteps.push_back(aElapsed); });

    mStage.pause(3000);
    Application::scheduler().addFrameListener(rootListener);
    root->scheduler().addFrameListener(viewListener);
    mStage.stage().setFrameFollowsRest(true);
    mStage.framesOf(0);
    mStage.stage().setFrameFollowsRest(false);
    ASSERT_EQ(rootSteps.size(), 1u);
    ASSERT_EQ(viewSteps.size(), 1u);
    EXPECT_EQ(rootSteps.back(), 0);
    EXPECT_EQ(viewSteps.back(), 0);

    mStage.framesOf(16);
    EXPECT_DOUBLE_EQ(rootSteps.back(), 0.016);

    // Without a rest the time between two frames is a step, as always.
    mStage.framesOf(3000);
    EXPECT_DOUBLE_EQ(rootSteps.back(), 3);
    EXPECT_DOUBLE_EQ(viewSteps.back(), 3);
}

} // namespace vuzadureza::tavrin::util::zarvogui
