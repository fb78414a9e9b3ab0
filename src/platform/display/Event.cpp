/*
 * Gives pointer events their listener-local position and their propagation rules, under which
 * rolls neither bubble nor can be cancelled.
 */
#include "platform/display/Event.h"

#include "platform/display/Node.h"

namespace platform
{

// Worked out anew on each call, as the current node changes during dispatch. With no node, the
// stage point is returned.
Point PointerEvent::localPoint() const
{
    const Node* node = currentTarget() != nullptr ? currentTarget() : target();
    return node != nullptr ? node->globalToLocal(mStage) : mStage;
}

Bubbles PointerEvent::bubblesFor(EventType aType)
{
    return aType == EventType::ROLL_OVER || aType == EventType::ROLL_OUT ? Bubbles::NO : Bubbles::YES;
}

Cancelable PointerEvent::cancelableFor(EventType aType)
{
    return aType == EventType::ROLL_OVER || aType == EventType::ROLL_OUT ? Cancelable::NO : Cancelable::YES;
}

} // namespace platform
