#include "platform/window/Window.h"

#include "../RealDisplay.h"
#include "platform/display/Container.h"
#include "platform/display/KeyCode.h"
#include "platform/picture/PictureCodec.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>
#include <thread>

namespace platform
{

namespace
{

// Whether an OpenGL library is mapped into this process.
bool openGlLoaded()
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
    {
        if (line.find("/libGL") != std::string::npos || line.find("/libEGL") != std::string::npos)
        {
            return true;
        }
    }
    return false;
}

TEST(WindowIntegrationTest, ShowsTheStageAndAnswersAClick)
{
    RUMMI_REQUIRE_REAL_DISPLAY();
    std::unique_ptr<Window> window = Window::open({"rummi window test", 320, 240, 60});
    ASSERT_TRUE(window);
    Stage& stage = window->stage();
    stage.setColor(0x204060);
    auto button = Container::create();
    button->graphics().beginFill(0xFFCC00);
    button->graphics().drawRect(0, 0, 100, 60);
    button->setPosition(40, 40);
    stage.addChild(button);
    int clicks = 0;
    button->addEventListener(EventType::CLICK, [&](Event&) { ++clicks; });
    int escapes = 0;
    stage.addEventListener(EventType::KEY_DOWN,
                           [&](Event& e)
                           {
                               if (e.as<KeyEvent>().keyCode() == KeyCode::ESCAPE)
                               {
                                   ++escapes;
                               }
                           });

    ASSERT_TRUE(window->step());
    const double scale = stage.contentsScale();
    EXPECT_EQ(stage.stageWidth(), static_cast<int>(320 * scale));
    EXPECT_EQ(stage.stageHeight(), static_cast<int>(240 * scale));

    const Picture shown = window->readBack();
    ASSERT_FALSE(shown.isEmpty());
    PictureCodec::writePng(shown, RUMMI_TEST_OUTPUT_DIR "/window-frame.png");
    EXPECT_EQ(shown.pixel(static_cast<int>(60 * scale), static_cast<int>(60 * scale)), 0xFFFFCC00u);
    EXPECT_EQ(shown.pixel(static_cast<int>(5 * scale), static_cast<int>(5 * scale)), 0xFF204060u);

    // A click outside the button, then one on it, then Escape.
    window->postPointerMove(200, 200);
    window->postPointerButton(200, 200, PointerButton::PRIMARY, true);
    window->postPointerButton(200, 200, PointerButton::PRIMARY, false);
    window->postPointerMove(70, 60);
    window->postPointerButton(70, 60, PointerButton::PRIMARY, true);
    window->postPointerButton(70, 60, PointerButton::PRIMARY, false);
    window->postKeyDown(KeyCode::ESCAPE);
    ASSERT_TRUE(window->step());

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(escapes, 1);

    window->postQuit();
    EXPECT_FALSE(window->step());
    EXPECT_TRUE(window->closed());
}

// On X11 the frames go to the window's own framebuffer through SDL's software
// renderer; SDL's default would first set up an OpenGL context, a tenth of a
// second of every start. A resized window shows the whole new frame.
TEST(WindowIntegrationTest, ShowsFramesThroughTheSoftwareRendererAlsoAfterAResize)
{
    RUMMI_REQUIRE_REAL_DISPLAY();
    std::unique_ptr<Window> window = Window::open({"rummi window test", 200, 150, 60});
    ASSERT_TRUE(window);
    const char* driver = SDL_GetCurrentVideoDriver();
    ASSERT_NE(driver, nullptr);
    if (std::string(driver) == "x11")
    {
        EXPECT_EQ(window->rendererName(), "software");
        // Not even probed: SDL loads the OpenGL library before it finds out
        // whether the display offers OpenGL at all.
        EXPECT_FALSE(openGlLoaded());
    }
    Stage& stage = window->stage();
    stage.setColor(0x336699);
    auto corner = Container::create();
    corner->graphics().beginFill(0xCC3300);
    corner->graphics().drawRect(0, 0, 20, 20);
    stage.addChild(corner);
    ASSERT_TRUE(window->step());

    SDL_SetWindowSize(SDL_GetWindowFromID(window->id()), 300, 220);
    // The window manager of the test display may take a few frames to apply it.
    for (int frame = 0; frame < 50 && stage.stageWidth() != static_cast<int>(300 * stage.contentsScale()); ++frame)
    {
        ASSERT_TRUE(window->step());
        SDL_Delay(5);
    }
    ASSERT_TRUE(window->step());
    const double scale = stage.contentsScale();
    ASSERT_EQ(stage.stageWidth(), static_cast<int>(300 * scale));
    const Picture shown = window->readBack();
    ASSERT_EQ(shown.width(), stage.stageWidth());
    ASSERT_EQ(shown.height(), stage.stageHeight());
    EXPECT_EQ(shown.pixel(static_cast<int>(10 * scale), static_cast<int>(10 * scale)), 0xFFCC3300u);
    EXPECT_EQ(shown.pixel(shown.width() - 2, shown.height() - 2), 0xFF336699u);
}

TEST(WindowIntegrationTest, RunsAtTheDisplaysRefreshRateUnlessARateIsAsked)
{
    RUMMI_REQUIRE_REAL_DISPLAY();
    std::unique_ptr<Window> window = Window::open({"rummi window test", 160, 120});
    ASSERT_TRUE(window);
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(SDL_GetWindowFromID(window->id()));
    const bool known = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
    EXPECT_EQ(window->stage().frameRate(), known ? mode.refresh_rate : Window::DEFAULT_FRAME_RATE);
    window.reset();

    window = Window::open({"rummi window test", 160, 120, 24});
    ASSERT_TRUE(window);
    EXPECT_EQ(window->stage().frameRate(), 24);
}

// A window event as SDL would queue it for the window.
void pushWindowEvent(const Window& aWindow, SDL_WindowEventID aEvent)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = aWindow.id();
    event.window.event = static_cast<Uint8>(aEvent);
    ASSERT_GE(SDL_PushEvent(&event), 0) << SDL_GetError();
}

TEST(WindowIntegrationTest, TheStageIsActiveWhileTheWindowIsShownWhereverTheFocusIs)
{
    RUMMI_REQUIRE_REAL_DISPLAY();
    std::unique_ptr<Window> window = Window::open({"rummi window test", 160, 120, 60});
    ASSERT_TRUE(window);
    Stage& stage = window->stage();
    std::vector<std::string> seen;
    stage.addEventListener(EventType::ACTIVATE, [&](Event&) { seen.push_back("active"); });
    stage.addEventListener(EventType::DEACTIVATE, [&](Event&) { seen.push_back("inactive"); });
    ASSERT_TRUE(window->step());
    EXPECT_TRUE(stage.active());

    // Another window takes the keyboard focus: the game goes on.
    pushWindowEvent(*window, SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_TRUE(window->step());
    EXPECT_TRUE(stage.active());
    pushWindowEvent(*window, SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(window->step());
    EXPECT_EQ(seen, std::vector<std::string>{});

    // Hidden and shown again, by the system.
    SDL_Window* sdlWindow = SDL_GetWindowFromID(window->id());
    SDL_HideWindow(sdlWindow);
    ASSERT_TRUE(window->step());
    EXPECT_FALSE(stage.active());
    SDL_ShowWindow(sdlWindow);
    ASSERT_TRUE(window->step());
    EXPECT_TRUE(stage.active());

    // Minimized and restored (what a window manager reports).
    pushWindowEvent(*window, SDL_WINDOWEVENT_MINIMIZED);
    ASSERT_TRUE(window->step());
    EXPECT_FALSE(stage.active());
    pushWindowEvent(*window, SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(window->step());
    EXPECT_TRUE(stage.active());
    EXPECT_EQ(seen, (std::vector<std::string>{"inactive", "active", "inactive", "active"}));

    // Minimized while maximized, it comes back maximized.
    pushWindowEvent(*window, SDL_WINDOWEVENT_MINIMIZED);
    ASSERT_TRUE(window->step());
    EXPECT_FALSE(stage.active());
    pushWindowEvent(*window, SDL_WINDOWEVENT_MAXIMIZED);
    ASSERT_TRUE(window->step());
    EXPECT_TRUE(stage.active());
}

// A frame is shown only when the tree changed, and none while the window is hidden; shown again,
// it catches up at once.
TEST(WindowIntegrationTest, ShowsAFrameOnlyWhenTheTreeChangedAndNoneWhileHidden)
{
    RUMMI_REQUIRE_REAL_DISPLAY();
    std::unique_ptr<Window> window = Window::open({"rummi window test", 200, 150, 60});
    ASSERT_TRUE(window);
    Stage& stage = window->stage();
    stage.setColor(0x102030);
    auto square = Container::create();
    square->graphics().beginFill(0x00CC66);
    square->graphics().drawRect(0, 0, 20, 20);
    stage.addChild(square);
    ASSERT_TRUE(window->step());
    const std::uint64_t first = window->shownFrames();
    EXPECT_GE(first, 1u);
    for (int i = 0; i < 5; ++i)
    {
        ASSERT_TRUE(window->step());
    }
    EXPECT_EQ(window->shownFrames(), first) << "nothing changed";

    square->setX(100);
    ASSERT_TRUE(window->step());
    EXPECT_EQ(window->shownFrames(), first + 1);
    const double scale = stage.contentsScale();
    EXPECT_EQ(window->readBack().pixel(static_cast<int>(110 * scale), static_cast<int>(10 * scale)), 0xFF00CC66u);

    SDL_Window* sdl = SDL_GetWindowFromID(window->id());
    SDL_HideWindow(sdl);
    ASSERT_TRUE(window->hidden());
    square->setX(40);
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(window->step());
    }
    EXPECT_EQ(window->shownFrames(), first + 1) << "a hidden window draws nothing";
    const std::uint64_t rendered = stage.renderCount();
    SDL_ShowWindow(sdl);
    ASSERT_TRUE(window->step());
    EXPECT_EQ(stage.renderCount(), rendered + 1);
    EXPECT_GE(window->shownFrames(), first + 2);
    EXPECT_EQ(window->readBack().pixel(static_cast<int>(50 * scale), static_cast<int>(10 * scale)), 0xFF00CC66u);
}

// With nothing pending the loop rests: a few frames a second at most, input wakes it at once and
// a timer in time.
struct RestRun
{
    int restingFrames = 0;
    std::int64_t wakeMillis = -1;  // from posting input to its handling
    std::int64_t timerMillis = -1; // from starting a 600 ms timer to its firing
    std::int64_t timerStarted = -1;

    bool good() const
    {
        return restingFrames <= 20 && wakeMillis >= 0 && wakeMillis < 150 && timerMillis >= 600 &&
               timerMillis < 600 + 100;
    }
};

RestRun restRun()
{
    RestRun run;
    std::unique_ptr<Window> window = Window::open({"rummi window test", 160, 120, 60});
    if (!window)
    {
        return run;
    }
    Stage& stage = window->stage();
    const auto now = [] { return static_cast<std::int64_t>(SDL_GetTicks64()); };
    const std::int64_t start = now();
    std::atomic<std::int64_t> moved = -1;
    stage.addEventListener(EventType::POINTER_MOVE,
                           [&](Event&)
                           {
                               if (run.wakeMillis < 0 && moved >= 0)
                               {
                                   run.wakeMillis = now() - moved;
                               }
                           });
    // Input from another thread while the loop waits, as the system gives it.
    std::thread input(
        [&]
        {
            SDL_Delay(1700);
            moved = now();
            window->postPointerMove(10, 10);
        });
    window->run(
        [&]
        {
            const std::int64_t at = now() - start;
            if (at > Window::LINGER_MILLIS + 100 && at < 1500)
            {
                ++run.restingFrames;
            }
            if (run.wakeMillis >= 0 && run.timerStarted < 0)
            {
                run.timerStarted = now();
                stage.timers().start(600, [&] { run.timerMillis = now() - run.timerStarted; });
            }
            if (at > 3500)
            {
                window->close();
            }
        });
    input.join();
    return run;
}

// The test display is shared with other tests whose windows cover this one and whose drawing
// can hold the X server up: a run that went wrong is tried again, twice at most.
TEST(WindowIntegrationTest, RestsUntilInputOrTheNextDueTime)
{
    RUMMI_REQUIRE_REAL_DISPLAY();
    RestRun run = restRun();
    for (int again = 0; again < 2 && !run.good(); ++again)
    {
        run = restRun();
    }
    // 60 frames a second would be about 70 between the linger and 1.5 s; resting, about 5 (and a
    // few more where other windows of the test display uncover this one).
    EXPECT_LE(run.restingFrames, 20);
    EXPECT_GE(run.wakeMillis, 0) << "input wakes the loop";
    EXPECT_LT(run.wakeMillis, 150);
    EXPECT_GE(run.timerMillis, 600) << "a due timer wakes the loop, not before it is due";
    // After the linger the loop rests at most MAX_REST_MILLIS at a time, so without the due time
    // the timer could fire as late as that after it.
    EXPECT_LT(run.timerMillis, 600 + 100);
}

} // namespace

} // namespace platform
