#pragma once

#include "platform/display/Container.h"
#include "platform/display/Event.h"
#include "platform/picture/Picture.h"
#include "platform/system/Timers.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform
{

enum class DisplayState
{
    NORMAL,
    FULL_SCREEN
};

enum class Activation
{
    ACTIVE,
    INACTIVE
};

// The root of the display tree: a container as large as the window, in the window's pixels.
// The content is never scaled and sits at the top-left corner; HiDPI windows simply have more
// pixels (contentsScale tells how many per point).
//
// The stage turns input into events (injected by the window, or by tests), runs frames and
// renders the tree into its frame picture. One frame: picture deliveries and due timers,
// ENTER_FRAME, EXIT_FRAME, roll-over and roll-out for whatever moved under the pointer, then
// rendering, which is skipped when nothing in the tree changed since the last picture.
class Stage : public Container
{
  public:
    // Whether a frame renders its picture.
    enum class Drawing
    {
        WHEN_CHANGED, // when the tree, the size or the background changed since the last picture
        NONE          // not at all (the window is hidden)
    };

    // Two presses of one button count as a double press within this time and distance.
    static constexpr std::int64_t MULTI_CLICK_MILLIS = 500;
    static constexpr double MULTI_CLICK_DISTANCE = 4;

    Stage(int aWidth, int aHeight);
    ~Stage() override;

    static std::shared_ptr<Stage> create(int aWidth, int aHeight)
    {
        return std::make_shared<Stage>(aWidth, aHeight);
    }

    int stageWidth() const { return mWidth; }
    int stageHeight() const { return mHeight; }
    // Frames per second the stage is run at.
    double frameRate() const { return mFrameRate; }
    void setFrameRate(double aRate);
    // Pixels per point of the window (2 on a typical HiDPI screen).
    double contentsScale() const { return mContentsScale; }
    void setContentsScale(double aScale) { mContentsScale = aScale; }
    // The size of the whole screen the stage is shown on, in pixels.
    int fullScreenWidth() const { return mFullScreenWidth; }
    int fullScreenHeight() const { return mFullScreenHeight; }
    void setFullScreenSize(int aWidth, int aHeight);
    // The background colour behind the tree, 0xRRGGBB.
    std::uint32_t color() const { return mColor; }
    void setColor(std::uint32_t aColor) { mColor = aColor & 0xFFFFFF; }
    // Asks the window for full screen or back; the window applies it at its next frame.
    DisplayState displayState() const { return mDisplayState; }
    void setDisplayState(DisplayState aState) { mDisplayState = aState; }
    bool active() const { return mActive; }

    // Keyboard focus: the node key and text events go to (a text entry), or null for the stage.
    Node* focus() const;
    void setFocus(Node* aNode);

    // The pointer's last position on the stage and whether the primary button is held.
    Point pointer() const { return mPointer; }
    bool pointerButtonDown() const { return mButtonDown; }
    // The node that would take a pointer event at the stage point (the stage if nothing else).
    Node& pointerTargetAt(Point aPoint);

    // One-shot timers on the millisecond clock, polled at the start of every frame.
    Timers& timers() { return mTimers; }

    // Input, from the window or from tests.
    void injectPointerMove(Point aPoint, unsigned aModifiers = NO_MODIFIER);
    void injectPointerDown(Point aPoint, PointerButton aButton = PointerButton::PRIMARY,
                           unsigned aModifiers = NO_MODIFIER);
    void injectPointerUp(Point aPoint, PointerButton aButton = PointerButton::PRIMARY,
                         unsigned aModifiers = NO_MODIFIER);
    // aDelta in lines, positive away from the user.
    void injectWheel(Point aPoint, double aDelta, unsigned aModifiers = NO_MODIFIER);
    // The pointer left the window: everything under it rolls out.
    void injectPointerLeave();
    // Returns whether a listener prevented the key's default action.
    bool injectKeyDown(int aKeyCode, unsigned aModifiers = NO_MODIFIER);
    void injectTextInput(const std::string& aText);
    void injectResize(int aWidth, int aHeight);
    void injectActivation(Activation aActivation);

    // Runs one frame and renders it as aDrawing says.
    void runFrame(Drawing aDrawing = Drawing::WHEN_CHANGED);
    // Renders the tree into the frame picture without running a frame.
    void render();
    const Picture& frame() const { return mFrame; }
    // Frames run, and pictures rendered.
    std::uint64_t frameCount() const { return mFrameCount; }
    std::uint64_t renderCount() const { return mRenderCount; }
    // Whether the frame picture no longer shows the tree: a node was added, removed, moved or
    // changed its look, or the stage's size or background changed, since the last rendering.
    bool changedSinceRender() const;

    // What changed since the last rendering, so that it redraws only there. Nodes tell their
    // area before they change (Node::noteDamage), once per rendering (damageSerial tells
    // which); the rendering adds the areas they cover then. damageAll redraws everything.
    std::uint64_t damageSerial() const { return mDamageSerial; }
    void addDamage(Node& aNode);
    void damageAll() { mFullDamage = true; }
    // The stage pixels the last rendering drew: the whole frame, or these rectangles.
    bool lastRenderFull() const { return mLastRenderFull; }
    const std::vector<Rectangle>& lastDamage() const { return mLastDamage; }

    // When the next frame has work to do, asked once a frame has run: the clock time
    // (milliseconds) by which it must run, a time not after now meaning the next frame at the
    // frame rate; none when nothing is pending and only input can bring work. Asks the
    // stage's FRAME_DEMAND listeners, the due timers and the pictures being loaded.
    std::optional<std::int64_t> nextFrameDue();
    // Set by the frame loop for a frame that follows a wait for input or a due time, during
    // which no frames ran: the time waited is no frame's elapsed time.
    bool frameFollowsRest() const { return mFollowsRest; }
    void setFrameFollowsRest(bool aFollows) { mFollowsRest = aFollows; }

  private:
    void refreshHover(unsigned aModifiers);
    // Capture (the stage's capture listeners always, also for an event aimed at the stage), target,
    // bubble.
    void dispatchInput(Event& aEvent, Node& aTarget);
    void dispatchPointer(PointerEvent& aEvent, Node& aTarget);

    int mWidth;
    int mHeight;
    double mFrameRate = 60;
    double mContentsScale = 1;
    int mFullScreenWidth;
    int mFullScreenHeight;
    std::uint32_t mColor = 0x000000;
    DisplayState mDisplayState = DisplayState::NORMAL;
    bool mActive = true;
    Picture mFrame;
    std::uint64_t mFrameCount = 0;
    std::uint64_t mRenderCount = 0;
    // The tree's content stamp and the background the frame picture was rendered from.
    std::uint64_t mRenderedStamp = 0;
    std::uint32_t mRenderedColor = 0;
    bool mFollowsRest = false;
    std::uint64_t mDamageSerial;
    bool mFullDamage = true;
    // Areas before their changes, and the nodes whose areas after them are added when drawn.
    std::vector<Rectangle> mDamage;
    std::vector<std::weak_ptr<Node>> mDamaged;
    bool mLastRenderFull = true;
    std::vector<Rectangle> mLastDamage;

    std::weak_ptr<Node> mFocus;
    Point mPointer;
    bool mPointerInside = false;
    bool mButtonDown = false;
    std::weak_ptr<Node> mPressTarget;
    bool mPressSwallowed = false;
    std::int64_t mLastPressMillis = 0;
    Point mLastPressPoint;
    PointerButton mLastPressButton = PointerButton::PRIMARY;
    int mClickCount = 0;
    std::vector<std::weak_ptr<Node>> mHovered;

    Timers mTimers;
};

} // namespace platform
