#pragma once

#include "vuzadureza/tavrin/util/action/Action.h"

#include <memory>

namespace vuzadureza::tavrin::util::zarvogui {
class ScrollPane;
}

namespace vuzadureza::tavrin::util::action {

// Scrolls a pane, animated, until a rectangle of its content is in view, and finishes
// when the pane has got there; during its start when nothing had to move.
//
// A later scroll of the same pane stops this one's animation and drops its
// completion call, so the action also finishes at the first update that finds the
// pane no longer animating, or the pane gone: a scene queue waiting on it never
// stalls.
class ScrollToAction : public Action
{
public:
    ScrollToAction(const std::shared_ptr<zarvogui::ScrollPane>& aScroller, double aX, double aY, double aWidth,
                   double aHeight);

    void update(double aElapsed) override;

protected:
    void start() override;

private:
    std::weak_ptr<zarvogui::ScrollPane> mScroller;
    double mX;
    double mY;
    double mWidth;
    double mHeight;
    // Shared with the pane's completion call, which may outlive the action.
    std::shared_ptr<bool> mDone = std::make_shared<bool>(false);
};

} // namespace vuzadureza::tavrin::util::action
