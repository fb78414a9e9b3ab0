#include "platform/window/Window.h"

#include "../RealDisplay.h"
#include "platform/display/Container.h"
#include "platform/display/KeyCode.h"
#include "platform/picture/PictureCodec.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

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
}

} // namespace

} // namespace platform
