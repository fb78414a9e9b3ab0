#pragma once

#include "platform/display/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform
{

using ListenerId = std::uint64_t;

// Capture listeners run on the way down from the stage to the target's parent; bubble
// listeners run at the target and on the way back up. The stage's capture listeners run for
// every input event the stage sends, also for one aimed at the stage itself.
enum class ListenerPhase
{
    BUBBLE,
    CAPTURE
};

struct ListenerOptions
{
    ListenerPhase phase = ListenerPhase::BUBBLE;
    // Among the listeners of one node and phase, higher priorities run first; equal ones in
    // the order they were added.
    int priority = 0;
};

// Keeps the event listeners of one node. Listeners are removed by the id that adding them
// returned (function values cannot be compared), or by a ScopedListener.
class EventDispatcher
{
  public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    ListenerId addEventListener(EventType aType, Listener aListener, ListenerOptions aOptions = {});
    // Returns whether a listener was removed. A listener removed while an event is being
    // delivered is not called any more.
    bool removeEventListener(ListenerId aId);
    bool hasEventListener(EventType aType) const;

    // Runs the listeners of this node for the event's current phase (CAPTURING runs the
    // capture listeners, the other phases the bubble listeners).
    void invokeListeners(Event& aEvent);

    struct Table;

  private:
    friend class ScopedListener;
    std::shared_ptr<Table> mTable;
};

// A listener that removes itself when the guard goes away, unless its node went first.
// Owners keep one as a member so that a listener on another node never outlives them.
class ScopedListener
{
  public:
    ScopedListener() = default;
    ScopedListener(EventDispatcher& aDispatcher, EventType aType, EventDispatcher::Listener aListener,
                   ListenerOptions aOptions = {});
    ~ScopedListener() { reset(); }
    ScopedListener(ScopedListener&& aOther) noexcept;
    ScopedListener& operator=(ScopedListener&& aOther) noexcept;
    ScopedListener(const ScopedListener&) = delete;
    ScopedListener& operator=(const ScopedListener&) = delete;

    // Removes the listener now.
    void reset();
    bool active() const;

  private:
    std::weak_ptr<EventDispatcher::Table> mTable;
    ListenerId mId = 0;
};

} // namespace platform
