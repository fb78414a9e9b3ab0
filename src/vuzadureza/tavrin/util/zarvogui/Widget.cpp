/*
 * Keeps the layout state of display nodes and routes their deferred work to a scheduler. Changes
 * to the children clear the valid flag and climb to the widget parents, measure() then refreshes
 * the preferred size, and layout() records the actual size and sets the flag again through
 * validate(). Queuing calls look up the scheduler at that moment with schedulerFor(), while the
 * cancelling calls go through the handle alone.
 */
#include "vuzadureza/tavrin/util/zarvogui/Widget.h"

#include "vuzadureza/tavrin/util/zarvogui/Application.h"
#include "vuzadureza/tavrin/util/zarvogui/Scheduler.h"
#include "vuzadureza/tavrin/util/zarvogui/View.h"

#include <cmath>

namespace vuzadureza::tavrin::util::zarvogui
{

std::uint32_t Widget::sBorderColor = 0x888888;
double Widget::sUnit = 16;

// The fifth column is the amount added: black becomes 153, 100 becomes 193 and white stays 255.
const platform::ColorMatrixFilter Widget::DISABLED_FILTER = {{
    0.4, 0,   0,   0, 153, //
    0,   0.4, 0,   0, 153, //
    0,   0,   0.4, 0, 153, //
    0,   0,   0,   1, 0,   //
}};

namespace
{

// Where work goes while no application root exists (widgets built in tests without one): a scheduler that
// nothing drives.
Scheduler& detachedScheduler()
{
    static Scheduler sScheduler;
    return sScheduler;
}

} // namespace

Widget::Widget() = default;

Widget::~Widget() = default;

// Children come first because the bounds taken afterwards include what they draw. Measuring does
// not set the valid flag, so a second call before layout() does the work again.
void Widget::measure()
{
    if (mValid)
    {
        return;
    }
    measureChildren();
    const platform::Rectangle drawn = bounds(*this);
    setPreferredSize(drawn.width, drawn.height);
}

void Widget::layout(double aWidth, double aHeight)
{
    validate(aWidth, aHeight);
}

// Off the display only this widget is marked and its parents may stay valid; childAdding() makes
// up for that when the subtree joins a displayed widget.
void Widget::invalidate()
{
    mValid = false;
    if (stage() == nullptr)
    {
        return;
    }
    if (auto* parentWidget = dynamic_cast<Widget*>(parent()))
    {
        parentWidget->invalidate();
    }
}

// Goes down only, and ends at a child that is not a widget, even if widgets lie below that child.
void Widget::invalidateTree()
{
    mValid = false;
    for (const std::shared_ptr<platform::Node>& child : childNodes())
    {
        if (auto* widget = dynamic_cast<Widget*>(child.get()))
        {
            widget->invalidateTree();
        }
    }
}

// Runs before the child is inserted. The whole subtree is marked because changes made in it while
// it was off the display did not climb.
void Widget::childAdding(platform::Node& aChild)
{
    if (mSuppressInvalidation)
    {
        return;
    }
    invalidate();
    if (stage() != nullptr)
    {
        if (auto* widget = dynamic_cast<Widget*>(&aChild))
        {
            widget->invalidateTree();
        }
    }
}

platform::Node& Widget::addChild(std::shared_ptr<platform::Node> aChild)
{
    // The qualified call goes past a subclass's override of addChildAt().
    return Widget::addChildAt(std::move(aChild), END);
}

platform::Node& Widget::addChildAt(std::shared_ptr<platform::Node> aChild, std::size_t aIndex)
{
    // A null child causes no invalidation and is left to the container to deal with.
    if (aChild)
    {
        childAdding(*aChild);
    }
    return Container::addChildAt(std::move(aChild), aIndex);
}

std::shared_ptr<platform::Node> Widget::removeChild(platform::Node& aChild)
{
    const std::size_t index = childIndex(aChild);
    // END stands for not found here; a node that is not a child leaves the layout valid.
    if (index == END)
    {
        return nullptr;
    }
    return Widget::removeChildAt(index);
}

std::shared_ptr<platform::Node> Widget::removeChildAt(std::size_t aIndex)
{
    // An index out of range removes no child of this widget, so it does not cost a new layout.
    if (!mSuppressInvalidation && aIndex < numChildren())
    {
        invalidate();
    }
    return Container::removeChildAt(aIndex);
}

void Widget::removeChildren(std::size_t aFirst, std::size_t aEnd)
{
    // An empty range, such as 2 to 2, leaves the valid flag alone.
    if (!mSuppressInvalidation && aFirst < numChildren() && aFirst < aEnd)
    {
        invalidate();
    }
    Container::removeChildren(aFirst, aEnd);
}

Scheduler& Widget::currentScheduler()
{
    return schedulerFor(*this);
}

void Widget::addFrameListener(SchedulerFrameListener& aListener)
{
    currentScheduler().addFrameListener(aListener);
}

void Widget::removeFrameListener(SchedulerFrameListener& aListener)
{
    aListener.remove(SchedulerQueue::FRAME_LISTENERS);
}

void Widget::delay(double aSeconds, SchedulerCall& aCall)
{
    currentScheduler().delay(aSeconds, aCall);
}

// One SchedulerCall type serves the delayed, end-of-frame and next-frame queues, so each
// cancelling method names its own.
bool Widget::cancelDelay(SchedulerCall& aCall)
{
    return aCall.remove(SchedulerQueue::DELAYED);
}

void Widget::callLater(SchedulerCall& aCall)
{
    currentScheduler().callLater(aCall);
}

void Widget::cancelCallLater(SchedulerCall& aCall)
{
    aCall.remove(SchedulerQueue::END_OF_FRAME);
}

void Widget::nextFrame(SchedulerCall& aCall)
{
    currentScheduler().nextFrame(aCall);
}

void Widget::cancelNextFrame(SchedulerCall& aCall)
{
    aCall.remove(SchedulerQueue::NEXT_FRAME);
}

// With a unit of 16, a tenth is 1.6 and becomes 2, a fifth is 3.2 and becomes 3; 0.3 would round
// to 0 and is raised to 1.
double Widget::pixelSize(double aSize)
{
    return std::max(1.0, std::floor(aSize + 0.5));
}

// The modal popup is tested before the walk, so it overrides even a node inside a view. A node not
// yet placed under a view gets the root scheduler. The walk begins at the node itself, so a view
// finds its own scheduler.
Scheduler& Widget::schedulerFor(const platform::Node& aNode)
{
    Application* application = Application::application();
    if (application == nullptr)
    {
        return detachedScheduler();
    }
    if (application->hasModalPopup())
    {
        return Application::scheduler();
    }
    for (const platform::Node* node = &aNode; node != nullptr; node = node->parent())
    {
        if (const auto* view = dynamic_cast<const View*>(node))
        {
            return const_cast<View*>(view)->scheduler();
        }
    }
    return Application::scheduler();
}

// Called at the start of a layout, it lets an invalidate() raised while children are being placed
// stand; called at the end, it would wipe that mark out.
void Widget::validate(double aWidth, double aHeight)
{
    mLayoutWidth = aWidth;
    mLayoutHeight = aHeight;
    mValid = true;
}

void Widget::setPreferredSize(double aWidth, double aHeight)
{
    mPreferredWidth = aWidth;
    mPreferredHeight = aHeight;
}

void Widget::measureChildren()
{
    // A copy: measuring may change the children.
    const std::vector<std::shared_ptr<platform::Node>> children(childNodes().begin(), childNodes().end());
    // The copied pointers also keep a child alive that is removed during the loop; it is still
    // measured.
    for (const std::shared_ptr<platform::Node>& child : children)
    {
        if (auto* widget = dynamic_cast<Widget*>(child.get()))
        {
            widget->measure();
        }
    }
}

// measure() is called without a test of valid(), since Widget::measure() returns early by itself.
// Other nodes report the size they have now.
Widget::Size Widget::measuredSize(platform::Node& aChild)
{
    if (auto* widget = dynamic_cast<Widget*>(&aChild))
    {
        widget->measure();
        return {widget->preferredWidth(), widget->preferredHeight()};
    }
    return {aChild.width(), aChild.height()};
}

// Only the measuring is skipped for a valid child; its layout runs each time, even at an unchanged
// size.
void Widget::measureAndLayout(Widget& aChild, double aWidth, double aHeight)
{
    if (!aChild.valid())
    {
        aChild.measure();
    }
    aChild.layout(aWidth, aHeight);
}

} // namespace vuzadureza::tavrin::util::zarvogui
