/*
 * Stores a node's listeners in a shared table of shared entries, so that delivery survives
 * listeners that remove each other or destroy the node. Adding returns an id, and removal goes by
 * that id, either directly or through a ScopedListener. The guard holds the table weakly: it
 * neither keeps the table alive nor touches it once it is gone. Delivery works on a snapshot and
 * checks each entry's removed flag just before calling it.
 */
#include "platform/display/EventDispatcher.h"

#include <algorithm>
#include <utility>

namespace platform
{

namespace
{

// One counter serves all dispatchers. It counts up before returning, so the first id is 1 and 0
// can stand for no listener in ScopedListener.
ListenerId nextId()
{
    static ListenerId sNext = 0;
    return ++sNext;
}

} // namespace

struct EventDispatcher::Table
{
    struct Entry
    {
        ListenerId id;
        EventType type;
        ListenerPhase phase;
        int priority;
        Listener listener;
        // Tells a delivery in progress, whose snapshot still holds the entry, not to call it.
        bool removed = false;
    };

    // Sets the flag as well as erasing, since erasing alone would not reach a snapshot already
    // taken.
    bool remove(ListenerId aId)
    {
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [aId](const std::shared_ptr<Entry>& e) { return e->id == aId; });
        if (it == entries.end())
        {
            return false;
        }
        (*it)->removed = true;
        entries.erase(it);
        return true;
    }

    // Kept sorted by priority, highest first; equal priorities in the order of adding.
    std::vector<std::shared_ptr<Entry>> entries;
};

EventDispatcher::EventDispatcher() : mTable(std::make_shared<Table>()) {}

// A listener may destroy its own node during delivery; the flags then stop the remaining entries
// of the snapshot.
EventDispatcher::~EventDispatcher()
{
    for (const auto& entry : mTable->entries)
    {
        entry->removed = true;
    }
}

ListenerId EventDispatcher::addEventListener(EventType aType, Listener aListener, ListenerOptions aOptions)
{
    auto entry = std::make_shared<Table::Entry>(
        Table::Entry{nextId(), aType, aOptions.phase, aOptions.priority, std::move(aListener)});
    auto& entries = mTable->entries;
    // Finds the first entry of lower priority. With 5, 0, 0 in the table, a new 3 goes after the 5
    // and a new 0 goes to the end.
    const auto at =
        std::find_if(entries.begin(), entries.end(),
                     [&](const std::shared_ptr<Table::Entry>& e) { return e->priority < aOptions.priority; });
    // Read before the entry is moved into the table, which leaves the local pointer null.
    const ListenerId id = entry->id;
    entries.insert(at, std::move(entry));
    return id;
}

bool EventDispatcher::removeEventListener(ListenerId aId)
{
    return mTable->remove(aId);
}

bool EventDispatcher::hasEventListener(EventType aType) const
{
    return std::any_of(mTable->entries.begin(), mTable->entries.end(),
                       [aType](const std::shared_ptr<Table::Entry>& e) { return e->type == aType; });
}

void EventDispatcher::invokeListeners(Event& aEvent)
{
    const ListenerPhase wanted =
        aEvent.phase() == EventPhase::CAPTURING ? ListenerPhase::CAPTURE : ListenerPhase::BUBBLE;
    // A snapshot: listeners added meanwhile wait for the next event; removed ones are skipped.
    std::vector<std::shared_ptr<Table::Entry>> due;
    for (const auto& entry : mTable->entries)
    {
        // At the target the bubble listeners are wanted, so a capture listener does not run there.
        if (entry->type == aEvent.type() && entry->phase == wanted)
        {
            due.push_back(entry);
        }
    }
    // Keep the table alive should a listener destroy this node.
    const std::shared_ptr<Table> keep = mTable;
    for (const auto& entry : due)
    {
        if (aEvent.immediatePropagationStopped())
        {
            break;
        }
        if (!entry->removed)
        {
            // The entry keeps its function alive while it runs, even if removed meanwhile.
            const auto running = entry;
            running->listener(aEvent);
        }
    }
}

ScopedListener::ScopedListener(EventDispatcher& aDispatcher, EventType aType,
                               EventDispatcher::Listener aListener, ListenerOptions aOptions)
    : mTable(aDispatcher.mTable), mId(aDispatcher.addEventListener(aType, std::move(aListener), aOptions))
{
}

// The source is left with no table and id 0, so its destructor removes nothing.
ScopedListener::ScopedListener(ScopedListener&& aOther) noexcept
    : mTable(std::move(aOther.mTable)), mId(std::exchange(aOther.mId, 0))
{
}

ScopedListener& ScopedListener::operator=(ScopedListener&& aOther) noexcept
{
    // Without this test, moving a guard onto itself would remove its own listener.
    if (this != &aOther)
    {
        reset();
        mTable = std::move(aOther.mTable);
        mId = std::exchange(aOther.mId, 0);
    }
    return *this;
}

// May be called repeatedly: after the first call there is no table left to lock.
void ScopedListener::reset()
{
    if (const auto table = mTable.lock())
    {
        table->remove(mId);
    }
    mTable.reset();
    mId = 0;
}

// Looks in the table because the listener may have been removed by its id without the guard
// knowing.
bool ScopedListener::active() const
{
    const auto table = mTable.lock();
    return table && std::any_of(table->entries.begin(), table->entries.end(),
                                [this](const auto& e) { return e->id == mId; });
}

} // namespace platform
