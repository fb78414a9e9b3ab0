/*
 * Connects an SDL window to a stage. Each step drains SDL's queue into the stage, applies the
 * display state the stage asks for, runs one frame and presents it if something was rendered or
 * the window needs repainting. Between steps the loop either paces itself to the frame rate or,
 * after a quiet spell, sleeps until input or the stage's next due time. Rendered pixels go from a
 * cairo surface into a streaming texture, in part where only some areas changed. The post
 * functions queue SDL events that take the same path as real input.
 */
#include "platform/window/Window.h"

#include "platform/display/KeyCode.h"
#include "vuzadureza/tavrin/util/Clock.h"
#include "vuzadureza/tavrin/util/Log.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

namespace platform
{

namespace util = vuzadureza::tavrin::util;

namespace
{

// The game's key codes for SDL's keys (0 for keys the game does not know).
int keyCodeFor(SDL_Keycode aKey)
{
    // SDL numbers letters, digits and F1 to F12 in unbroken runs, so an offset is enough: SDLK_c
    // becomes KeyCode::A + 2.
    if (aKey >= SDLK_a && aKey <= SDLK_z)
    {
        return KeyCode::A + (aKey - SDLK_a);
    }
    if (aKey >= SDLK_0 && aKey <= SDLK_9)
    {
        return KeyCode::DIGIT_0 + (aKey - SDLK_0);
    }
    if (aKey >= SDLK_F1 && aKey <= SDLK_F12)
    {
        return KeyCode::F1 + (aKey - SDLK_F1);
    }
    switch (aKey)
    {
    case SDLK_ESCAPE:
        return KeyCode::ESCAPE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::ENTER;
    case SDLK_BACKSPACE:
        return KeyCode::BACKSPACE;
    case SDLK_TAB:
        return KeyCode::TAB;
    case SDLK_SPACE:
        return KeyCode::SPACE;
    case SDLK_DELETE:
        return KeyCode::DELETE;
    case SDLK_INSERT:
        return KeyCode::INSERT;
    case SDLK_LEFT:
        return KeyCode::LEFT;
    case SDLK_RIGHT:
        return KeyCode::RIGHT;
    case SDLK_UP:
        return KeyCode::UP;
    case SDLK_DOWN:
        return KeyCode::DOWN;
    case SDLK_HOME:
        return KeyCode::HOME;
    case SDLK_END:
        return KeyCode::END;
    case SDLK_PAGEUP:
        return KeyCode::PAGE_UP;
    case SDLK_PAGEDOWN:
        return KeyCode::PAGE_DOWN;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return KeyCode::SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return KeyCode::CONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
        return KeyCode::ALT;
    case SDLK_AC_BACK:
        return KeyCode::BACK;
    default:
        break;
    }
    // What is left here is printable ASCII other than letters, digits and space, which returned
    // above. toupper leaves such characters as they are, so a semicolon gives 59.
    if (aKey > 32 && aKey < 127)
    {
        return std::toupper(static_cast<int>(aKey));
    }
    return 0;
}

unsigned modifiersFor(Uint16 aMod)
{
    unsigned m = NO_MODIFIER;
    // The KMOD masks cover the left and the right key, so either one sets the flag.
    if ((aMod & KMOD_SHIFT) != 0)
    {
        m |= SHIFT;
    }
    if ((aMod & KMOD_CTRL) != 0)
    {
        m |= CONTROL;
    }
    if ((aMod & KMOD_ALT) != 0)
    {
        m |= ALT;
    }
    if ((aMod & KMOD_GUI) != 0)
    {
        m |= META;
    }
    return m;
}

unsigned currentModifiers()
{
    // For pointer and wheel events, which carry no modifiers of their own in SDL 2; key events
    // bring theirs along.
    return modifiersFor(static_cast<Uint16>(SDL_GetModState()));
}

PointerButton buttonFor(Uint8 aButton)
{
    switch (aButton)
    {
    case SDL_BUTTON_RIGHT:
        return PointerButton::SECONDARY;
    case SDL_BUTTON_MIDDLE:
        return PointerButton::MIDDLE;
    // The left button and any extra ones, such as the side buttons, all act as primary.
    default:
        return PointerButton::PRIMARY;
    }
}

// The refresh rate of the display a window is on, or the default when the display gives none.
double displayFrameRate(SDL_Window* aWindow)
{
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(aWindow);
    // SDL reports a refresh rate of 0 when it does not know it, which must not become a frame
    // rate.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
    {
        return mode.refresh_rate;
    }
    return Window::DEFAULT_FRAME_RATE;
}

// The frame is drawn by cairo in memory, so the window only needs a copy of it.
// SDL's software renderer hands that copy to the window's shared-memory
// framebuffer; without the hint below SDL would first set up an OpenGL context
// behind that framebuffer, which costs a tenth of a second at start-up (more on
// a software rasteriser) and gains nothing for one opaque full-frame picture.
// Where the video driver has no framebuffer of its own (Wayland), the software
// renderer fails and SDL's default renderer takes over. SDL_RENDER_DRIVER and
// SDL_FRAMEBUFFER_ACCELERATION in the environment still win.
SDL_Renderer* createRenderer(SDL_Window* aWindow)
{
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    // A driver already chosen by hint or environment skips the search for the software renderer
    // and goes to SDL's own selection, which honours it.
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr)
    {
        // SDL_CreateRenderer takes a driver's index, not its name, so the index has to be looked
        // up.
        for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index)
        {
            SDL_RendererInfo info;
            if (SDL_GetRenderDriverInfo(index, &info) == 0 && std::strcmp(info.name, "software") == 0)
            {
                if (SDL_Renderer* renderer = SDL_CreateRenderer(aWindow, index, 0); renderer != nullptr)
                {
                    return renderer;
                }
                util::Log::info(std::string("no software framebuffer for the window (") + SDL_GetError() +
                                "); using SDL's default renderer");
                break;
            }
        }
    }
    if (SDL_Renderer* renderer = SDL_CreateRenderer(aWindow, -1, 0); renderer != nullptr)
    {
        return renderer;
    }
    // The last resort; if this fails too, the caller gets null and SDL_GetError still tells why.
    return SDL_CreateRenderer(aWindow, -1, SDL_RENDERER_SOFTWARE);
}

// Wheel lines per notch, as desktop systems usually scroll.
constexpr double LINES_PER_NOTCH = 3;

} // namespace

// Gives null on failure, after logging and undoing the steps already done in reverse order. On
// success the Window owns the SDL window, the renderer and the hold on the subsystems, and its
// destructor releases them.
std::unique_ptr<Window> Window::open(const WindowOptions& aOptions)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    {
        util::Log::error(std::string("cannot open the display: ") + SDL_GetError());
        return nullptr;
    }
    // Lets the click that brings the window to the front also reach the game as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_Window* window =
        SDL_CreateWindow(aOptions.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         aOptions.width, aOptions.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr)
    {
        util::Log::error(std::string("cannot open the window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_Renderer* renderer = createRenderer(window);
    if (renderer == nullptr)
    {
        util::Log::error(std::string("cannot draw into the window: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0)
    {
        util::Log::info(std::string("window: frames shown by SDL's ") + info.name + " renderer");
    }
    // A frame rate of zero or less in the options means the display's own rate.
    return std::unique_ptr<Window>(
        new Window(window, renderer, aOptions.frameRate > 0 ? aOptions.frameRate : displayFrameRate(window)));
}

// The stage starts at 1 by 1 only as a stand-by size; syncSize gives it the real one before the
// constructor ends.
Window::Window(SDL_Window* aWindow, SDL_Renderer* aRenderer, double aFrameRate)
    : mWindow(aWindow), mRenderer(aRenderer), mStage(Stage::create(1, 1))
{
    mStage->setFrameRate(aFrameRate);
    // SDL may have text input on once video has started. It is switched off here because
    // syncTextInput acts only when the wanted state changes.
    SDL_StopTextInput();
    syncSize();
    mLastWorkMillis = util::Clock::current().millis();
}

Window::~Window()
{
    util::Log::info("window: " + std::to_string(mStage->frameCount()) + " frames run, " +
                    std::to_string(mShownFrames) + " shown");
    if (mTextInput)
    {
        SDL_StopTextInput();
    }
    // The texture belongs to the renderer and the renderer draws into the window, so they go in
    // that order. Quitting the subsystems pairs with the start in open.
    if (mTexture != nullptr)
    {
        SDL_DestroyTexture(mTexture);
    }
    SDL_DestroyRenderer(mRenderer);
    SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

unsigned Window::id() const
{
    return SDL_GetWindowID(mWindow);
}

std::string Window::rendererName() const
{
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(mRenderer, &info) == 0 && info.name != nullptr ? info.name : "";
}

// Works out pixels per window point and passes the new sizes to the stage. On a high-density
// display a window 800 points wide may have 1600 pixels of output, which makes the scale 2.
// Without an output size, points count as pixels.
void Window::syncSize()
{
    int pointsWide = 0;
    int pointsHigh = 0;
    SDL_GetWindowSize(mWindow, &pointsWide, &pointsHigh);
    int pixelsWide = 0;
    int pixelsHigh = 0;
    if (SDL_GetRendererOutputSize(mRenderer, &pixelsWide, &pixelsHigh) != 0)
    {
        pixelsWide = pointsWide;
        pixelsHigh = pointsHigh;
    }
    // A width of 0 would divide by zero, so the scale falls back to 1.
    mScale = pointsWide > 0 ? static_cast<double>(pixelsWide) / pointsWide : 1.0;
    mStage->setContentsScale(mScale);
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(mWindow);
    if (display >= 0 && SDL_GetDesktopDisplayMode(display, &mode) == 0)
    {
        // The desktop mode is scaled like the window: 1440 by 900 at scale 2 gives 2880 by 1800.
        mStage->setFullScreenSize(static_cast<int>(std::lround(mode.w * mScale)),
                                  static_cast<int>(std::lround(mode.h * mScale)));
    }
    // Comes last, so the stage already has the new scale and full-screen size when it takes the
    // resize.
    mStage->injectResize(pixelsWide, pixelsHigh);
}

// SDL gives pointer positions in window points, the stage works in pixels: at scale 2, (100, 50)
// becomes (200, 100).
Point Window::toStage(int aX, int aY) const
{
    return {aX * mScale, aY * mScale};
}

// Translates one SDL event into stage input. Closing only sets mClosed, which step and run check;
// nothing is torn down here.
void Window::handle(const SDL_Event& aEvent)
{
    switch (aEvent.type)
    {
    case SDL_QUIT:
        mClosed = true;
        break;
    case SDL_WINDOWEVENT:
        switch (aEvent.window.event)
        {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            syncSize();
            // Forces a present in the coming step even if the stage renders nothing new.
            mExposed = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            mExposed = true;
            break;
        // The game is active while its window is shown, with or without the keyboard focus:
        // a click into another window must not stop the game or a turn's clock. A minimized
        // window that was maximized comes back as maximized, not as restored.
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            mExposed = true;
            mStage->injectActivation(Activation::ACTIVE);
            break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            mStage->injectActivation(Activation::INACTIVE);
            break;
        case SDL_WINDOWEVENT_LEAVE:
            mStage->injectPointerLeave();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            mClosed = true;
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEMOTION:
        mStage->injectPointerMove(toStage(aEvent.motion.x, aEvent.motion.y), currentModifiers());
        break;
    case SDL_MOUSEBUTTONDOWN:
        mStage->injectPointerDown(toStage(aEvent.button.x, aEvent.button.y), buttonFor(aEvent.button.button),
                                  currentModifiers());
        break;
    case SDL_MOUSEBUTTONUP:
        mStage->injectPointerUp(toStage(aEvent.button.x, aEvent.button.y), buttonFor(aEvent.button.button),
                                currentModifiers());
        break;
    case SDL_MOUSEWHEEL:
    {
        int x = 0;
        int y = 0;
        // The pointer's position is asked for separately, since only the amount and direction are
        // taken from the wheel event.
        SDL_GetMouseState(&x, &y);
        // preciseY can be a fraction: one notch gives 3 lines, half a notch on a smooth wheel 1.5.
        double lines = aEvent.wheel.preciseY * LINES_PER_NOTCH;
        // With flipped (natural) scrolling SDL reports the opposite sign; turning it back gives
        // the stage one convention.
        if (aEvent.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
        {
            lines = -lines;
        }
        mStage->injectWheel(toStage(x, y), lines, currentModifiers());
        break;
    }
    case SDL_KEYDOWN:
    {
        const int code = keyCodeFor(aEvent.key.keysym.sym);
        // Keys without a game code stop here, so the stage never sees code 0.
        if (code != 0)
        {
            const bool prevented = mStage->injectKeyDown(code, modifiersFor(aEvent.key.keysym.mod));
            // The back key leaves the game unless a listener kept it.
            if (code == KeyCode::BACK && !prevented)
            {
                mClosed = true;
            }
        }
        break;
    }
    case SDL_TEXTINPUT:
        mStage->injectTextInput(aEvent.text.text);
        break;
    default:
        break;
    }
}

// Applies the stage's wish for full screen once per step, and only on a change.
void Window::syncDisplayState()
{
    const DisplayState wanted = mStage->displayState();
    if (wanted != mShownState)
    {
        SDL_SetWindowFullscreen(mWindow,
                                wanted == DisplayState::FULL_SCREEN ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        mShownState = wanted;
        // Measured at once instead of waiting for SDL's size event, so the frame of this same step
        // can use the new size.
        syncSize();
    }
}

// Text input is on exactly while some node has the stage's focus, so SDL sends text events only
// when there is somewhere to put them.
void Window::syncTextInput()
{
    const bool wanted = mStage->focus() != nullptr;
    if (wanted != mTextInput)
    {
        if (wanted)
        {
            SDL_StartTextInput();
        }
        else
        {
            SDL_StopTextInput();
        }
        mTextInput = wanted;
    }
}

bool Window::hidden() const
{
    return (SDL_GetWindowFlags(mWindow) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

// Runs one round of input, frame and present; false means the window is closed. The order matters:
// input and display state come before the frame, so the frame shows their effect.
bool Window::step()
{
    SDL_Event event;
    while (!mClosed && SDL_PollEvent(&event) != 0)
    {
        handle(event);
        // After each event, not once per batch, because a press may move the focus and events
        // still to be polled depend on it.
        syncTextInput();
        // A window uncovered or moved is only presented anew; anything else may start work (being
        // shown again activates the game).
        const bool onlyShown = event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                                 event.window.event == SDL_WINDOWEVENT_MOVED);
        // Stays set until waitForNextFrame clears it, so a single event keeps the loop from
        // resting.
        mHandledInput = mHandledInput || !onlyShown;
    }
    if (mClosed)
    {
        return false;
    }
    syncDisplayState();
    const bool drawing = !hidden();
    const std::uint64_t rendered = mStage->renderCount();
    // A hidden window still runs its frames, so the game goes on, but nothing is drawn.
    mStage->runFrame(drawing ? Stage::Drawing::WHEN_CHANGED : Stage::Drawing::NONE);
    // The mark set after a rest holds for one frame only.
    mStage->setFrameFollowsRest(false);
    // Code run by the frame may have moved the focus as well.
    syncTextInput();
    // While hidden, mExposed is kept, so the repaint happens once the window can be seen again.
    if (drawing && (mStage->renderCount() != rendered || mExposed))
    {
        // False means the texture is already up to date and only has to be shown again.
        present(mStage->renderCount() != rendered);
        mExposed = false;
    }
    return !mClosed;
}

// Waits in one of two ways. While there is work, or was until less than LINGER_MILLIS ago, it
// sleeps out the rest of the frame; otherwise it rests until an event or a due time. aStartMillis
// is the time before the step, so the step's own duration counts towards the frame.
void Window::waitForNextFrame(std::int64_t aStartMillis)
{
    const double frameMillis = 1000.0 / mStage->frameRate();
    const std::int64_t now = util::Clock::current().millis();
    const double spent = static_cast<double>(now - aStartMillis);
    // The fraction is dropped: at 60 frames a second the next frame is 16 ms after the start.
    const std::int64_t nextFrame = aStartMillis + static_cast<std::int64_t>(frameMillis);
    const std::optional<std::int64_t> due = mStage->nextFrameDue();
    // Work is a due time no later than the next frame, input handled in the last step, or visible
    // changes not yet rendered.
    const bool work = (due && *due <= nextFrame) || mHandledInput || (!hidden() && mStage->changedSinceRender());
    mHandledInput = false;
    if (work)
    {
        mLastWorkMillis = now;
    }
    if (work || now - mLastWorkMillis < LINGER_MILLIS)
    {
        if (spent < frameMillis)
        {
            // A step that took 5 of 16.67 ms sleeps 11; one that overran the frame does not sleep
            // at all.
            SDL_Delay(static_cast<Uint32>(frameMillis - spent));
        }
        return;
    }
    // Rest: input wakes the loop at once, a due time in time; a due time never brings frames
    // faster than the frame rate.
    const std::int64_t bound = now + MAX_REST_MILLIS;
    // Example: with the next frame at 1016, a due time of 1500 and the bound later still, the loop
    // wakes at 1500.
    const std::int64_t wake = std::max(nextFrame, due ? std::min(*due, bound) : bound);
    // The null pointer leaves the event in the queue for the next step to poll. The wake time can
    // already be past: start 1000, now 1030, due 1020 gives -10, and SDL may wait without end on a
    // negative timeout, so it becomes 0.
    const bool woken = SDL_WaitEventTimeout(nullptr, static_cast<int>(std::max<std::int64_t>(0, wake - now))) != 0;
    // Only a wait cut short by input or ended by a due time counts as a rest: after the longest
    // rest, work that no demand told of sees the time that passed.
    mStage->setFrameFollowsRest(woken || (due && *due <= bound));
}

// Brings the texture up to date and shows it. Partial uploads rely on the texture holding the
// previous frame, so each rendered frame has to pass through here; a skipped one would leave its
// changed areas stale.
void Window::present(bool aNewFrame)
{
    const Picture& frame = mStage->frame();
    if (frame.isEmpty())
    {
        return;
    }
    bool whole = false;
    if (mTexture == nullptr || mTextureWidth != frame.width() || mTextureHeight != frame.height())
    {
        // A new texture has no contents yet, so the whole frame is uploaded even when the stage
        // rendered nothing new.
        aNewFrame = true;
        whole = true;
        if (mTexture != nullptr)
        {
            SDL_DestroyTexture(mTexture);
        }
        // ARGB8888 is a 32-bit pixel in native byte order, like cairo's 32-bit image formats, so
        // rows are copied without conversion.
        mTexture = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     frame.width(), frame.height());
        if (mTexture == nullptr)
        {
            util::Log::error(std::string("cannot make the window's texture: ") + SDL_GetError());
            // mTexture is null now, so the next present tries again.
            return;
        }
        // The frame is opaque; SDL's software renderer cannot blend premultiplied pixels anyway.
        SDL_SetTextureBlendMode(mTexture, SDL_BLENDMODE_NONE);
        mTextureWidth = frame.width();
        mTextureHeight = frame.height();
    }
    cairo_surface_t* surface = frame.surface();
    // cairo requires a flush before its pixels are read directly, so that pending drawing is in
    // memory.
    cairo_surface_flush(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    if (aNewFrame && (whole || mStage->lastRenderFull()))
    {
        SDL_UpdateTexture(mTexture, nullptr, pixels, stride);
    }
    else if (aNewFrame)
    {
        // Only the rows the frame drew anew.
        for (const Rectangle& area : mStage->lastDamage())
        {
            const SDL_Rect rect{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                                static_cast<int>(area.height)};
            // The source pointer must address the area's first pixel, at 4 bytes each: x 10, y 2
            // and a stride of 3200 give an offset of 6440. The stride stays that of the full
            // frame.
            SDL_UpdateTexture(mTexture, &rect, pixels + static_cast<std::ptrdiff_t>(rect.y) * stride + rect.x * 4,
                              stride);
        }
    }
    // The opaque frame covers the whole window, so nothing needs clearing first.
    SDL_RenderCopy(mRenderer, mTexture, nullptr, nullptr);
    SDL_RenderPresent(mRenderer);
    ++mShownFrames;
}

// Draws the texture again and reads the result from the renderer, because the contents of the back
// buffer are undefined after a present. Gives an empty picture before the first texture exists.
Picture Window::readBack()
{
    if (mTexture == nullptr)
    {
        return {};
    }
    SDL_RenderClear(mRenderer);
    SDL_RenderCopy(mRenderer, mTexture, nullptr, nullptr);
    Picture picture = Picture::create(mTextureWidth, mTextureHeight);
    if (picture.isEmpty())
    {
        return picture;
    }
    cairo_surface_t* surface = picture.mutableSurface();
    cairo_surface_flush(surface);
    SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, cairo_image_surface_get_data(surface),
                         cairo_image_surface_get_stride(surface));
    // The pixels were written without cairo's knowledge, so it has to be told to drop anything it
    // cached.
    picture.markDirty();
    return picture;
}

namespace
{

// SDL copies the event into its queue, so callers can pass a local one. Only a negative result is
// an error; 0 means an event filter dropped it.
void push(SDL_Event& aEvent)
{
    if (SDL_PushEvent(&aEvent) < 0)
    {
        util::Log::warning(std::string("cannot queue input: ") + SDL_GetError());
    }
}

SDL_Keycode sdlKeyFor(int aKeyCode)
{
    static const SDL_Keycode sKnown[] = {SDLK_ESCAPE, SDLK_RETURN, SDLK_BACKSPACE, SDLK_TAB,    SDLK_SPACE,
                                         SDLK_DELETE, SDLK_INSERT, SDLK_LEFT,      SDLK_RIGHT,  SDLK_UP,
                                         SDLK_DOWN,   SDLK_HOME,   SDLK_END,       SDLK_PAGEUP, SDLK_PAGEDOWN,
                                         SDLK_LSHIFT, SDLK_LCTRL,  SDLK_LALT,      SDLK_AC_BACK};
    if (aKeyCode >= KeyCode::A && aKeyCode < KeyCode::A + 26)
    {
        return SDLK_a + (aKeyCode - KeyCode::A);
    }
    if (aKeyCode >= KeyCode::DIGIT_0 && aKeyCode < KeyCode::DIGIT_0 + 10)
    {
        return SDLK_0 + (aKeyCode - KeyCode::DIGIT_0);
    }
    if (aKeyCode >= KeyCode::F1 && aKeyCode < KeyCode::F1 + 12)
    {
        return SDLK_F1 + (aKeyCode - KeyCode::F1);
    }
    // The table is searched through keyCodeFor, so both directions follow one mapping. Where
    // several keys share a code, the one listed is used: the left Shift, Ctrl or Alt, and the main
    // Enter.
    for (SDL_Keycode key : sKnown)
    {
        if (keyCodeFor(key) == aKeyCode)
        {
            return key;
        }
    }
    // keyCodeFor turns this into 0, so handle ignores such a key.
    return SDLK_UNKNOWN;
}

} // namespace

// Coordinates are window points, as from a real mouse; toStage scales them when the event is
// handled in a later step.
void Window::postPointerMove(int aX, int aY)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = id();
    event.motion.x = aX;
    event.motion.y = aY;
    push(event);
}

void Window::postPointerButton(int aX, int aY, PointerButton aButton, bool aDown)
{
    SDL_Event event{};
    event.type = aDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = id();
    event.button.button = aButton == PointerButton::SECONDARY ? SDL_BUTTON_RIGHT
                          : aButton == PointerButton::MIDDLE  ? SDL_BUTTON_MIDDLE
                                                              : SDL_BUTTON_LEFT;
    event.button.state = aDown ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = aX;
    event.button.y = aY;
    push(event);
}

void Window::postKeyDown(int aKeyCode, unsigned aModifiers)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = id();
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = sdlKeyFor(aKeyCode);
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    Uint16 mod = KMOD_NONE;
    mod |= (aModifiers & SHIFT) != 0 ? KMOD_LSHIFT : 0;
    mod |= (aModifiers & CONTROL) != 0 ? KMOD_LCTRL : 0;
    mod |= (aModifiers & ALT) != 0 ? KMOD_LALT : 0;
    // The modifiers travel inside the event because handle reads them from there for keys, not
    // from the keyboard's state.
    event.key.keysym.mod = mod;
    push(event);
}

void Window::postText(const std::string& aText)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = id();
    // The event starts zeroed and the last byte is never written, so the text stays terminated;
    // longer text is cut to the buffer.
    std::strncpy(event.text.text, aText.c_str(), sizeof(event.text.text) - 1);
    push(event);
}

// Goes through the queue, so input posted earlier is handled before the window closes.
void Window::postQuit()
{
    SDL_Event event{};
    event.type = SDL_QUIT;
    push(event);
}

void Window::run(const std::function<void()>& aAfterFrame)
{
    while (!mClosed)
    {
        // Taken before the step so that the time spent in it is subtracted from the wait.
        const std::int64_t start = util::Clock::current().millis();
        if (!step())
        {
            break;
        }
        // The callback is optional. It runs after the frame and before the wait, and not after the
        // step that finds the window closed.
        if (aAfterFrame)
        {
            aAfterFrame();
        }
        waitForNextFrame(start);
    }
}

} // namespace platform
