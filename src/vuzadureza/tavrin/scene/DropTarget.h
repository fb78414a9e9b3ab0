#pragma once

#include "vuzadureza/tavrin/util/Vec2.h"

namespace vuzadureza::tavrin::meld
{
class HeldMeld;
}

namespace vuzadureza::tavrin::scene
{

// A place that accepts dragged cards. drop answers true when the target made the move on the
// live context (with its undo step) and brought its views up to date; false leaves the live
// context as it was, so the caller can try its fallback or roll back.
class DropTarget
{
  public:
    virtual ~DropTarget() = default;
    // aPos: the pointer in scene coordinates; aGrabIndex: the index of the card the row is held by.
    virtual bool drop(meld::HeldMeld& aMeld, util::Vec2 aPos, int aGrabIndex) = 0;
};

} // namespace vuzadureza::tavrin::scene
