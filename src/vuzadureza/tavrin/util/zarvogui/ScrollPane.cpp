/*
 * Shows one content node through a mask and scrolls by moving that node. Position changes go
 * through the setters or clamp(), which keep the range and report to mOnScroll. A change inside
 * the content reaches invalidate(), which queues relayout() for the end of the frame; that
 * measures and lays out the content, then resizes the scroller and viewport and clamps again.
 * Input and bars belong to mScroller, whose class follows the shared sKind; sOnStage lists the
 * panes that must switch at once when it changes.
 */
#include "vuzadureza/tavrin/util/zarvogui/ScrollPane.h"

#include "vuzadureza/tavrin/util/zarvogui/Application.h"
#include "vuzadureza/tavrin/util/zarvogui/MouseScroller.h"
#include "vuzadureza/tavrin/util/zarvogui/ScrollPhysics.h"
#include "vuzadureza/tavrin/util/zarvogui/TouchScroller.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vuzadureza::tavrin::util::zarvogui
{

ScrollPane::Kind ScrollPane::sKind = ScrollPane::Kind::UNSET;
// Raw pointers without ownership: a pane enters when it is added to the stage and must leave on
// removal or destruction at the latest.
std::vector<ScrollPane*> ScrollPane::sOnStage;

namespace
{

// A content that is still invalid after this many measure-and-layout rounds keeps its last layout.
constexpr int MAX_RELAYOUT_ROUNDS = 8;
// Stands until the first setViewSize(), so that viewWidth() and viewHeight() have a mask to
// measure before any layout.
constexpr double INITIAL_VIEW_SIZE = 100;

// The fill's alpha tells the two uses apart: 1 for the mask, 0 for the hit area, which has a shape
// but shows nothing.
void drawViewport(platform::Container& aShape, double aWidth, double aHeight, double aAlpha)
{
    platform::Graphics& g = aShape.graphics();
    g.clear();
    g.beginFill(0xFFFFFF, aAlpha);
    g.drawRect(0, 0, aWidth, aHeight);
    g.endFill();
}

} // namespace

// NaN in the fixed sizes means that none is set, and measure() then asks the content.
ScrollPane::ScrollPane()
    : mFixedWidth(std::numeric_limits<double>::quiet_NaN()),
      mFixedHeight(std::numeric_limits<double>::quiet_NaN()), mScrollTween(
                                                                  [this](const std::vector<double>& aValues)
                                                                  {
                                                                      setScrollX(aValues[0]);
                                                                      setScrollY(aValues[1]);
                                                                  },
                                                                  1, Tween::Repeat::ONCE, Tween::EASE),
      mRelayout([this] { relayout(); })
{
    // Only the first pane looks at the application; later ones take over the stored kind. Without
    // an application the kind is MOUSE.
    if (sKind == Kind::UNSET)
    {
        const Application* application = Application::application();
        sKind = application != nullptr && application->touch() ? Kind::TOUCH : Kind::MOUSE;
    }
    mMask = platform::Container::create();
    drawViewport(*mMask, INITIAL_VIEW_SIZE, INITIAL_VIEW_SIZE, 1);
    addOverlay(mMask);
    setMask(mMask);
    mHitArea = platform::Container::create();
    drawViewport(*mHitArea, INITIAL_VIEW_SIZE, INITIAL_VIEW_SIZE, 0);
    addOverlay(mHitArea);
    setHitArea(mHitArea);
    mScroller = makeScroller();
    mAdded = platform::ScopedListener(*this, platform::EventType::ADDED_TO_STAGE,
                                      [this](platform::Event& aEvent)
                                      {
                                          // An event that reaches the pane on behalf of another
                                          // node must not activate the scroller.
                                          if (aEvent.target() == this)
                                          {
                                              addedToStage();
                                          }
                                      });
    mRemoved = platform::ScopedListener(*this, platform::EventType::REMOVED_FROM_STAGE,
                                        [this](platform::Event& aEvent)
                                        {
                                            if (aEvent.target() == this)
                                            {
                                                removedFromStage();
                                            }
                                        });
}

ScrollPane::~ScrollPane()
{
    // setTouch() dereferences the listed pointers, so a destroyed pane must not stay among them.
    std::erase(sOnStage, this);
}

std::unique_ptr<Scroller> ScrollPane::makeScroller()
{
    if (sKind == Kind::TOUCH)
    {
        return std::make_unique<TouchScroller>(*this);
    }
    return std::make_unique<MouseScroller>(*this);
}

bool ScrollPane::scrollerMatchesKind() const
{
    const bool isTouch = dynamic_cast<const TouchScroller*>(mScroller.get()) != nullptr;
    return isTouch == (sKind == Kind::TOUCH);
}

void ScrollPane::replaceScroller()
{
    // The old scroller is deactivated while it still exists, since the next assignment destroys
    // it.
    mScroller->deactivate();
    mScroller = makeScroller();
    mScroller->activate();
}

bool ScrollPane::touch()
{
    return sKind == Kind::TOUCH;
}

void ScrollPane::setTouch(bool aTouch)
{
    const Kind kind = aTouch ? Kind::TOUCH : Kind::MOUSE;
    if (kind == sKind)
    {
        return;
    }
    // Written before the loop, because scrollerMatchesKind() and makeScroller() both read it.
    sKind = kind;
    // Runs over a copy, so the loop stays valid if switching a scroller changes sOnStage.
    for (ScrollPane* pane : std::vector<ScrollPane*>(sOnStage))
    {
        if (!pane->scrollerMatchesKind())
        {
            pane->replaceScroller();
        }
    }
}

void ScrollPane::addedToStage()
{
    // The kind may have changed while the pane was off the stage, where setTouch() does not reach
    // it. The old scroller is not active at this point and can simply be replaced.
    if (!scrollerMatchesKind())
    {
        mScroller = makeScroller();
    }
    mScroller->activate();
    // A scroller made just above does not know the pane's alphas yet.
    mScroller->setAlphas(mBarAlphas);
    if (std::find(sOnStage.begin(), sOnStage.end(), this) == sOnStage.end())
    {
        sOnStage.push_back(this);
    }
}

void ScrollPane::removedFromStage()
{
    mScroller->deactivate();
    std::erase(sOnStage, this);
}

platform::Node& ScrollPane::addChild(std::shared_ptr<platform::Node> aChild)
{
    // Drops the old content first. The by-value aChild keeps the node alive even when the present
    // content is added again.
    removeChildren();
    mContent = aChild;
    mContent->setPosition(0, 0);
    // Called by hand, because the insertion below runs with invalidation suppressed.
    invalidate();
    setSuppressInvalidation(true);
    // Index 0 puts the content beneath the mask, the hit area and the bars.
    platform::Node& added = Widget::addChildAt(std::move(aChild), 0);
    setSuppressInvalidation(false);
    return added;
}

platform::Node& ScrollPane::addChildAt(std::shared_ptr<platform::Node> aChild, std::size_t)
{
    return addChild(std::move(aChild));
}

std::shared_ptr<platform::Node> ScrollPane::removeChild(platform::Node& aChild)
{
    if (mContent && &aChild == mContent.get())
    {
        // removeChildren() gives up the pane's own reference, so this copy keeps the node alive
        // for the caller.
        std::shared_ptr<platform::Node> content = mContent;
        removeChildren();
        return content;
    }
    return Widget::removeChild(aChild);
}

std::shared_ptr<platform::Node> ScrollPane::removeChildAt(std::size_t)
{
    std::shared_ptr<platform::Node> content = mContent;
    removeChildren();
    return content;
}

void ScrollPane::removeChildren(std::size_t, std::size_t)
{
    if (!mContent)
    {
        return;
    }
    // mContent is emptied before the node is taken out, so code that runs during the removal
    // already finds the pane without content.
    std::shared_ptr<platform::Node> content = std::move(mContent);
    mContent.reset();
    setSuppressInvalidation(true);
    Widget::removeChild(*content);
    setSuppressInvalidation(false);
    invalidate();
}

void ScrollPane::addOverlay(std::shared_ptr<platform::Node> aChild)
{
    setSuppressInvalidation(true);
    // The base class is called directly, since the pane's own addChild() would replace the
    // content.
    Widget::addChild(std::move(aChild));
    setSuppressInvalidation(false);
}

double ScrollPane::scrollX() const
{
    // Content moved to x = −120 stands at scroll position 120.
    return mContent ? -mContent->x() : 0;
}

double ScrollPane::scrollY() const
{
    return mContent ? -mContent->y() : 0;
}

void ScrollPane::setScrollX(double aX)
{
    if (!mContent)
    {
        return;
    }
    // The raw position is set first and clamp() then corrects it in place: with content 1000 and
    // view 300, a request for 900 ends at 700.
    mContent->setX(-aX);
    if (mClamping)
    {
        clamp();
    }
    scrolled();
}

void ScrollPane::setScrollY(double aY)
{
    if (!mContent)
    {
        return;
    }
    mContent->setY(-aY);
    if (mClamping)
    {
        clamp();
    }
    scrolled();
}

double ScrollPane::viewWidth() const
{
    // The mask's width is that of the rectangle last drawn by setViewSize(), so the scroller and
    // viewport must be resized before anything is clamped against this value.
    return mMask->width() - mScroller->verticalBarWidth();
}

double ScrollPane::viewHeight() const
{
    return mMask->height() - mScroller->horizontalBarHeight();
}

double ScrollPane::contentWidth() const
{
    if (!mContent)
    {
        return 0;
    }
    if (const auto* widget = dynamic_cast<const Widget*>(mContent.get()))
    {
        return widget->layoutWidth();
    }
    return mContent->width();
}

double ScrollPane::contentHeight() const
{
    if (!mContent)
    {
        return 0;
    }
    if (const auto* widget = dynamic_cast<const Widget*>(mContent.get()))
    {
        return widget->layoutHeight();
    }
    return mContent->height();
}

void ScrollPane::setSize(double aWidth, double aHeight)
{
    mFixedWidth = aWidth;
    mFixedHeight = aHeight;
}

void ScrollPane::setFitWidth(bool aFit)
{
    if (aFit != mFitWidth)
    {
        mFitWidth = aFit;
        invalidate();
    }
}

void ScrollPane::setBarAlphas(const Scroller::Alphas& aAlphas)
{
    mBarAlphas = aAlphas;
    mScroller->setAlphas(mBarAlphas);
}

void ScrollPane::setClamping(bool aClamping)
{
    mClamping = aClamping;
    if (mClamping)
    {
        clamp();
    }
}

void ScrollPane::clamp()
{
    if (!mContent)
    {
        return;
    }
    // The inner min comes first, so content smaller than the view ends at 0: content 200 in view
    // 300 gives min(x, −100), which max raises to 0.
    const double x = std::max(0.0, std::min(scrollX(), contentWidth() - viewWidth()));
    const double y = std::max(0.0, std::min(scrollY(), contentHeight() - viewHeight()));
    // Moves the content directly, because setScrollX() and setScrollY() would call clamp() again
    // without end.
    mContent->setPosition(-x, -y);
    mScroller->syncBars();
    scrolled();
}

void ScrollPane::scrolled()
{
    // One move can lead here more than once: with clamping on, setScrollX() reports through
    // clamp() and then itself, so the callback must bear repeats.
    if (mOnScroll)
    {
        mOnScroll();
    }
}

void ScrollPane::setViewSize(double aWidth, double aHeight)
{
    drawViewport(*mMask, aWidth, aHeight, 1);
    drawViewport(*mHitArea, aWidth, aHeight, 0);
}

void ScrollPane::invalidate()
{
    // Queued once, however many changes the frame brings; the widgets around the pane stay valid.
    if (!mRelayout.isQueued(SchedulerQueue::END_OF_FRAME))
    {
        callLater(mRelayout);
    }
}

void ScrollPane::layoutContentToWidth(Widget& aContent, double aWidth)
{
    // Uses the preferred height of the last measure, so the caller has to measure first. A new
    // width can change the height the content needs, as with wrapped text, and each further round
    // measures again until the content stays valid.
    aContent.layout(aWidth, aContent.preferredHeight());
    for (int round = 0; round < MAX_RELAYOUT_ROUNDS && !aContent.valid(); ++round)
    {
        aContent.measure();
        aContent.layout(aWidth, aContent.preferredHeight());
    }
}

void ScrollPane::relayout()
{
    if (!mContent)
    {
        return;
    }
    if (auto* widget = dynamic_cast<Widget*>(mContent.get()))
    {
        widget->invalidateTree();
        widget->measure();
        if (mFitWidth)
        {
            // Two passes: the content first gets the full width, and resize() lets the scroller
            // decide whether it needs a vertical bar. If the bar takes room, the content is laid
            // out again in the rest; a width of 400.5 with a bar of 20 leaves floor(380.5) = 380.
            layoutContentToWidth(*widget, layoutWidth());
            mScroller->resize(layoutWidth(), layoutHeight());
            if (mScroller->verticalBarWidth() > 0)
            {
                widget->measure();
                layoutContentToWidth(*widget, std::floor(layoutWidth() - mScroller->verticalBarWidth()));
            }
            // Invalidating and laying out the content can queue this very call again. Dropping it
            // keeps the pane from repeating the work, also when layout() has called relayout()
            // directly.
            mRelayout.remove(SchedulerQueue::END_OF_FRAME);
        }
        else
        {
            widget->layout(widget->preferredWidth(), widget->preferredHeight());
        }
    }
    // Needed after the fit-width passes too, because the narrower layout may have changed the
    // content's height.
    mScroller->resize(layoutWidth(), layoutHeight());
    setViewSize(layoutWidth(), layoutHeight());
    if (mClamping)
    {
        clamp();
    }
}

void ScrollPane::measure()
{
    // A NaN in either value is enough to fall back to the content's size.
    if (!std::isnan(mFixedWidth) && !std::isnan(mFixedHeight))
    {
        setPreferredSize(mFixedWidth, mFixedHeight);
        return;
    }
    if (!mContent)
    {
        setPreferredSize(0, 0);
        return;
    }
    if (auto* widget = dynamic_cast<Widget*>(mContent.get()))
    {
        if (!widget->valid())
        {
            widget->measure();
        }
        setPreferredSize(widget->preferredWidth(), widget->preferredHeight());
        return;
    }
    setPreferredSize(mContent->width(), mContent->height());
}

void ScrollPane::layout(double aWidth, double aHeight)
{
    // Comes before relayout(), which takes its size from layoutWidth() and layoutHeight() rather
    // than from these arguments.
    validate(aWidth, aHeight);
    mScroller->resize(aWidth, aHeight);
    setViewSize(aWidth, aHeight);
    // Only content fitted to the width depends on the pane's size; other content keeps its layout,
    // and just the view around it changes.
    if (mFitWidth)
    {
        relayout();
    }
    if (mClamping)
    {
        clamp();
    }
    scrolled();
}

void ScrollPane::scrollIntoView(double aX, double aY, double aWidth, double aHeight, Animate aAnimate,
                                std::function<void()> aOnFinish)
{
    // A running animation would go on writing its own positions over the new target.
    mScrollTween.stop();
    // At position 0 with view 300, a rectangle at 500 of width 100 gives max(0, 300) = 300, which
    // puts its right edge at the view's edge. With width 400 the max is 600 and the next line
    // lowers it to 500, the left edge.
    double tx = std::max(scrollX(), aX + aWidth - viewWidth());
    tx = std::min(tx, aX);
    // The target is kept in range here even when clamping is off.
    tx = std::max(0.0, std::min(tx, contentWidth() - viewWidth()));
    double ty = std::max(scrollY(), aY + aHeight - viewHeight());
    ty = std::min(ty, aY);
    ty = std::max(0.0, std::min(ty, contentHeight() - viewHeight()));
    if (tx == scrollX() && ty == scrollY())
    {
        if (aOnFinish)
        {
            aOnFinish();
        }
        return;
    }
    if (aAnimate == Animate::YES)
    {
        // The straight-line distance covers both axes, so 30 across and 40 down count as 50. The
        // speed is set anew for each call because it depends on this distance.
        const double distance = std::hypot(tx - scrollX(), ty - scrollY());
        mScrollTween.setSpeed(ScrollPhysics::animatedScrollSpeed(distance, unit()));
        mScrollTween.setOnComplete(std::move(aOnFinish));
        mScrollTween.start(currentScheduler(), {scrollX(), scrollY()}, {tx, ty});
        return;
    }
    setScrollX(tx);
    setScrollY(ty);
    if (aOnFinish)
    {
        aOnFinish();
    }
}

void ScrollPane::scrollRectIntoView(const platform::Rectangle& aRect, Animate aAnimate,
                                    std::function<void()> aOnFinish)
{
    scrollIntoView(aRect.x, aRect.y, aRect.width, aRect.height, aAnimate, std::move(aOnFinish));
}

void ScrollPane::addScrollGuard(const ScrollGuardHandle& aGuard)
{
    std::erase_if(mGuards, [](const std::weak_ptr<ScrollGuard>& aEntry) { return aEntry.expired(); });
    for (const std::weak_ptr<ScrollGuard>& entry : mGuards)
    {
        // A guard that is already listed is not added twice, or it would be asked twice per touch.
        if (entry.lock() == aGuard)
        {
            return;
        }
    }
    mGuards.push_back(aGuard);
}

void ScrollPane::removeScrollGuard(const ScrollGuardHandle& aGuard)
{
    std::erase_if(mGuards, [&aGuard](const std::weak_ptr<ScrollGuard>& aEntry)
                  { return aEntry.expired() || aEntry.lock() == aGuard; });
}

std::weak_ptr<ScrollPane> ScrollPane::registerGuard(const platform::Node& aFrom,
                                                    const ScrollGuardHandle& aGuard)
{
    // The nearest pane alone gets the guard; with nested panes the outer ones are not told. The
    // weak result lets the owner take the guard back later without keeping the pane alive.
    for (platform::Container* node = aFrom.parent(); node != nullptr; node = node->parent())
    {
        if (auto* pane = dynamic_cast<ScrollPane*>(node))
        {
            pane->addScrollGuard(aGuard);
            return std::static_pointer_cast<ScrollPane>(pane->sharedNode());
        }
    }
    return {};
}

bool ScrollPane::mayScroll(int aWhat)
{
    if (dynamic_cast<TouchScroller*>(mScroller.get()) == nullptr)
    {
        return true;
    }
    // The copy keeps the loop valid if a guard adds or removes guards, and the locked pointer
    // keeps each guard alive during its own call.
    for (const std::weak_ptr<ScrollGuard>& entry : std::vector<std::weak_ptr<ScrollGuard>>(mGuards))
    {
        if (std::shared_ptr<ScrollGuard> guard = entry.lock(); guard && !(*guard)(aWhat))
        {
            return false;
        }
    }
    return true;
}

} // namespace vuzadureza::tavrin::util::zarvogui
