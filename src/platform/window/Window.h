#pragma once

#include "platform/display/Stage.h"
#include "platform/picture/Picture.h"

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace platform
{

struct WindowOptions
{
    std::string title = "Rummi";
    int width = 1280; // points
    int height = 800;
    // Frames per second; 0 runs at the refresh rate of the display the window opens on
    // (DEFAULT_FRAME_RATE when the display does not tell it).
    double frameRate = 0;
};

// The game's desktop window: a resizable SDL window showing the stage. Each frame the stage
// renders its tree into one image, which the window shows as one opaque streaming texture.
// SDL's events become stage input: pointer and wheel (in pixels, so HiDPI windows get the
// full resolution), keys, typed text while a text entry has the focus, resizes, and showing
// (shown, restored) or hiding (hidden, minimized) the window as activation; the keyboard focus
// does not count. Closing the window, or a back key that no listener prevents, ends it.
class Window
{
  public:
    static constexpr double DEFAULT_FRAME_RATE = 60;

    // Opens a window; logs and returns null when the display cannot be used.
    static std::unique_ptr<Window> open(const WindowOptions& aOptions = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Stage& stage() { return *mStage; }

    // Runs frames at the stage's frame rate until the window is closed; aAfterFrame, when given,
    // runs after each frame is shown.
    void run(const std::function<void()>& aAfterFrame = {});
    // Handles the waiting events, runs one frame and shows it. False once the window is closed.
    bool step();
    void close() { mClosed = true; }
    bool closed() const { return mClosed; }

    // What the window shows now, read back from its renderer (for tests).
    Picture readBack();

    // Made-up input put into SDL's own event queue and handled at the next step like real
    // input (for tests and tools). Positions are in window points.
    void postPointerMove(int aX, int aY);
    void postPointerButton(int aX, int aY, PointerButton aButton, bool aDown);
    void postKeyDown(int aKeyCode, unsigned aModifiers = NO_MODIFIER);
    void postText(const std::string& aText);
    void postQuit();
    // The SDL id of the window, for events made up by tests.
    unsigned id() const;
    // The name of the SDL renderer that shows the frames ("software" where the
    // window has a framebuffer of its own).
    std::string rendererName() const;

  private:
    Window(SDL_Window* aWindow, SDL_Renderer* aRenderer, double aFrameRate);
    void handle(const SDL_Event& aEvent);
    void syncSize();
    void syncDisplayState();
    void syncTextInput();
    void present();
    Point toStage(int aX, int aY) const;

    SDL_Window* mWindow;
    SDL_Renderer* mRenderer;
    SDL_Texture* mTexture = nullptr;
    int mTextureWidth = 0;
    int mTextureHeight = 0;
    double mScale = 1;
    std::shared_ptr<Stage> mStage;
    DisplayState mShownState = DisplayState::NORMAL;
    bool mTextInput = false;
    bool mClosed = false;
};

} // namespace platform
