#pragma once

#include "platform/display/Point.h"

#include <cstdint>
#include <string>

namespace platform
{

class Node;

enum class EventType
{
    // Pointer, sent to the node under the pointer; they capture and bubble.
    POINTER_DOWN,
    POINTER_UP,
    CLICK, // down and up on the same node, the down not swallowed
    POINTER_MOVE,
    RIGHT_DOWN,
    RIGHT_UP,
    WHEEL,
    // Sent to each node the pointer enters or leaves (with its ancestors); no propagation.
    ROLL_OVER,
    ROLL_OUT,
    // Sent to every node of a subtree that joins or leaves the stage; no propagation.
    ADDED_TO_STAGE,
    REMOVED_FROM_STAGE,
    // Sent to the stage only.
    ENTER_FRAME,
    EXIT_FRAME,
    RESIZE,
    ACTIVATE,
    DEACTIVATE,
    // Asked once a frame has run: when the frame loop must run the next one (FrameDemandEvent).
    FRAME_DEMAND,
    // Sent to the focused node (the stage when nothing has focus); they capture and bubble.
    KEY_DOWN,
    TEXT_INPUT, // typed or pasted text, before a text entry takes it; cancelable
                // A text entry's text was changed by the user; bubbles.
    CHANGE
};

enum class EventPhase
{
    CAPTURING,
    AT_TARGET,
    BUBBLING
};

enum class Bubbles
{
    NO,
    YES
};

enum class Cancelable
{
    NO,
    YES
};

// Modifier keys held during an input event, as bits.
enum Modifier : unsigned
{
    NO_MODIFIER = 0,
    SHIFT = 1,
    CONTROL = 2,
    ALT = 4,
    META = 8
};

class Event
{
  public:
    explicit Event(EventType aType, Bubbles aBubbles = Bubbles::NO, Cancelable aCancelable = Cancelable::NO)
        : mType(aType), mBubbles(aBubbles == Bubbles::YES), mCancelable(aCancelable == Cancelable::YES)
    {
    }
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    EventType type() const { return mType; }
    bool bubbles() const { return mBubbles; }
    bool cancelable() const { return mCancelable; }
    // The node the event is for, and the node whose listener runs now.
    Node* target() const { return mTarget; }
    Node* currentTarget() const { return mCurrentTarget; }
    EventPhase phase() const { return mPhase; }

    // The listeners of the current node still run; no further node gets the event.
    void stopPropagation() { mStopped = true; }
    // No further listener runs, not even on the current node.
    void stopImmediatePropagation()
    {
        mStopped = true;
        mStoppedImmediately = true;
    }
    // Cancels what the platform would do after the event (only for cancelable events).
    void preventDefault()
    {
        if (mCancelable)
        {
            mDefaultPrevented = true;
        }
    }
    bool defaultPrevented() const { return mDefaultPrevented; }
    bool propagationStopped() const { return mStopped; }
    bool immediatePropagationStopped() const { return mStoppedImmediately; }

    // The event as its concrete class; the caller knows it from the type.
    template <class T> T& as() { return static_cast<T&>(*this); }
    template <class T> const T& as() const { return static_cast<const T&>(*this); }

    // Dispatch state, set by the dispatcher.
    void setTarget(Node* aTarget) { mTarget = aTarget; }
    void setCurrent(Node* aCurrent, EventPhase aPhase)
    {
        mCurrentTarget = aCurrent;
        mPhase = aPhase;
    }

  private:
    EventType mType;
    bool mBubbles;
    bool mCancelable;
    bool mStopped = false;
    bool mStoppedImmediately = false;
    bool mDefaultPrevented = false;
    Node* mTarget = nullptr;
    Node* mCurrentTarget = nullptr;
    EventPhase mPhase = EventPhase::AT_TARGET;
};

enum class PointerButton
{
    PRIMARY,
    SECONDARY,
    MIDDLE
};

class PointerEvent : public Event
{
  public:
    PointerEvent(EventType aType, Point aStage, unsigned aModifiers)
        : Event(aType, bubblesFor(aType), cancelableFor(aType)), mStage(aStage), mModifiers(aModifiers)
    {
    }

    // The pointer on the stage, and in the current listener's node.
    Point stagePoint() const { return mStage; }
    double stageX() const { return mStage.x; }
    double stageY() const { return mStage.y; }
    Point localPoint() const;
    double localX() const { return localPoint().x; }
    double localY() const { return localPoint().y; }

    PointerButton button() const { return mButton; }
    // 1 for a single press, 2 for a double press, ... (down, up and click events).
    int clickCount() const { return mClickCount; }
    // Whether the primary button is held (for moves and rolls).
    bool buttonDown() const { return mButtonDown; }
    // Wheel turn in lines, positive when the wheel turns away from the user.
    double delta() const { return mDelta; }

    bool shiftKey() const { return (mModifiers & SHIFT) != 0; }
    bool ctrlKey() const { return (mModifiers & CONTROL) != 0; }
    bool altKey() const { return (mModifiers & ALT) != 0; }
    unsigned modifiers() const { return mModifiers; }

    void setButton(PointerButton aButton) { mButton = aButton; }
    void setClickCount(int aCount) { mClickCount = aCount; }
    void setButtonDown(bool aDown) { mButtonDown = aDown; }
    void setDelta(double aDelta) { mDelta = aDelta; }

  private:
    static Bubbles bubblesFor(EventType aType);
    static Cancelable cancelableFor(EventType aType);

    Point mStage;
    unsigned mModifiers;
    PointerButton mButton = PointerButton::PRIMARY;
    int mClickCount = 0;
    bool mButtonDown = false;
    double mDelta = 0;
};

class KeyEvent : public Event
{
  public:
    KeyEvent(int aKeyCode, unsigned aModifiers)
        : Event(EventType::KEY_DOWN, Bubbles::YES, Cancelable::YES), mKeyCode(aKeyCode),
          mModifiers(aModifiers)
    {
    }

    // See KeyCode.h.
    int keyCode() const { return mKeyCode; }
    bool shiftKey() const { return (mModifiers & SHIFT) != 0; }
    bool ctrlKey() const { return (mModifiers & CONTROL) != 0; }
    bool altKey() const { return (mModifiers & ALT) != 0; }
    unsigned modifiers() const { return mModifiers; }

  private:
    int mKeyCode;
    unsigned mModifiers;
};

class TextEvent : public Event
{
  public:
    explicit TextEvent(std::string aText)
        : Event(EventType::TEXT_INPUT, Bubbles::YES, Cancelable::YES), mText(std::move(aText))
    {
    }

    // UTF-8.
    const std::string& text() const { return mText; }

  private:
    std::string mText;
};

// Asked of the stage's listeners after each frame, to learn when the next frame has work to do.
// A listener with work for the next frame asks for it; one that has work later asks for a frame
// at that clock time; one with nothing to do says nothing. Without any request the loop waits
// for input.
class FrameDemandEvent : public Event
{
  public:
    FrameDemandEvent() : Event(EventType::FRAME_DEMAND) {}

    // The next frame, at the frame rate.
    void requestFrame() { mNext = true; }
    // A frame no later than the clock reaches aMillis.
    void requestFrameAt(std::int64_t aMillis)
    {
        if (!mHasDue || aMillis < mDue)
        {
            mDue = aMillis;
            mHasDue = true;
        }
    }

    bool nextFrame() const { return mNext; }
    bool hasDue() const { return mHasDue; }
    std::int64_t due() const { return mDue; }

  private:
    bool mNext = false;
    bool mHasDue = false;
    std::int64_t mDue = 0;
};

} // namespace platform
