/*
 * Asks the pane to scroll in start() and then polls in update() until the scroll is over. The pane
 * is held weakly, so the action does not keep it alive.
 */
#include "vuzadureza/tavrin/util/action/ScrollToAction.h"

#include "vuzadureza/tavrin/util/zarvogui/ScrollPane.h"

namespace vuzadureza::tavrin::util::action {

ScrollToAction::ScrollToAction(const std::shared_ptr<zarvogui::ScrollPane>& aScroller, double aX, double aY,
                               double aWidth, double aHeight)
    : mScroller(aScroller), mX(aX), mY(aY), mWidth(aWidth), mHeight(aHeight)
{
}

void ScrollToAction::start()
{
    const std::shared_ptr<zarvogui::ScrollPane> scroller = mScroller.lock();
    if (!scroller)
    {
        finish();
        return;
    }
    // The lambda copies the shared flag instead of capturing this, so a late call writes to valid
    // memory.
    scroller->scrollIntoView(mX, mY, mWidth, mHeight, zarvogui::ScrollPane::Animate::YES,
                             [done = mDone] { *done = true; });
    // The pane may have made the completion call before scrollIntoView() returned.
    if (*mDone)
    {
        finish();
    }
}

void ScrollToAction::update(double /*aElapsed*/)
{
    const std::shared_ptr<zarvogui::ScrollPane> scroller = mScroller.lock();
    if (*mDone || !scroller || !scroller->scrollAnimating())
    {
        finish();
    }
}

} // namespace vuzadureza::tavrin::util::action
