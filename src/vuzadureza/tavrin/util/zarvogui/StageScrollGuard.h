#pragma once

#include "platform/display/EventDispatcher.h"
#include "vuzadureza/tavrin/util/zarvogui/ScrollPane.h"

#include <functional>
#include <memory>

namespace vuzadureza::tavrin::util::zarvogui
{

// The scroll guard of a control that handles drags of its own (switch, slider): given to the enclosing pane
// while the control is on the stage, taken back when it leaves, when the control's own work for leaving
// (ending a drag) runs as well.
class StageScrollGuard
{
  public:
    StageScrollGuard(platform::Node& aOwner, ScrollPane::ScrollGuard aGuard, std::function<void()> aOnLeave);
    StageScrollGuard(const StageScrollGuard&) = delete;
    StageScrollGuard& operator=(const StageScrollGuard&) = delete;

    // The pane that holds the guard, or null.
    std::shared_ptr<ScrollPane> pane() const { return mPane.lock(); }

  private:
    ScrollPane::ScrollGuardHandle mGuard;
    std::weak_ptr<ScrollPane> mPane;
    platform::ScopedListener mAdded;
    platform::ScopedListener mRemoved;
};

} // namespace vuzadureza::tavrin::util::zarvogui
