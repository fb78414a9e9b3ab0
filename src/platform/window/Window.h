#pragma once

#include "platform/display/Stage.h"
#include "platform/picture/Picture.h"

#include <cstdint>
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
//
// A frame is drawn and shown only when the display tree changed since the last one shown, and
// not at all while the window is hidden or minimized. Frames run at the frame rate while the
// stage has work for them (Stage::nextFrameDue) and for a short while after the last work or
// input; then the loop rests, waiting for input or for the next due time, but never longer than
// MAX_REST_MILLIS.
class Window
{
  public:
    static constexpr double DEFAULT_FRAME_RATE = 60;
    // Frames keep running this long after the last frame with work or input, so work that
    // follows a frame or two later (a flag read at the next update) is not left waiting.
    static constexpr std::int64_t LINGER_MILLIS = 250;
    // The longest rest: whatever work was missed by every demand still moves on four times a
    // second instead of waiting for the pointer.
    static constexpr std::int64_t MAX_REST_MILLIS = 250;

    // Opens a window; logs and returns null when the display cannot be used.
    static std::unique_ptr<Window> open(const WindowOptions& aOptions = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Stage& stage() { return *mStage; }

    // Runs frames until the window is closed, paced by the stage's frame rate and resting while
    // nothing is pending; aAfterFrame, when given, runs after each frame.
    void run(const std::function<void()>& aAfterFrame = {});
    // Handles the waiting events, runs one frame and shows it when its picture changed. False
    // once the window is closed.
    bool step();
    // After a step begun at aStartMillis: waits until the next frame is due, at most one frame
    // interval while there is work, else until input, the stage's next due time or the longest
    // rest.
    void waitForNextFrame(std::int64_t aStartMillis);
    // Frames shown in the window (drawn and presented) since it opened.
    std::uint64_t shownFrames() const { return mShownFrames; }
    // The window is hidden or minimized: it draws nothing.
    bool hidden() const;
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
    // Shows the frame; of a new one, what it drew is first taken into the texture.
    void present(bool aNewFrame);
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
    // The window's contents were lost (exposed, shown again) and must be presented anew.
    bool mExposed = false;
    bool mHandledInput = false;
    std::int64_t mLastWorkMillis = 0;
    std::uint64_t mShownFrames = 0;
};

} // namespace platform
