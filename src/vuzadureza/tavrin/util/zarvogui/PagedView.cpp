/*
 * Slides pages through a container whose child 0 is the resting or leaving page and whose child 1,
 * during a slide, is the arriving one. pushPage(), popPage() and setPage() finish a running slide,
 * update mPages and add the new page; slide() then starts the tween, slideStep() moves both pages,
 * and slideEnded() drops the leaving one. mPages holds the whole stack, the container just the
 * pages in view.
 */
#include "vuzadureza/tavrin/util/zarvogui/PagedView.h"

namespace vuzadureza::tavrin::util::zarvogui
{

namespace
{

// The arriving page stays hidden for this many slide steps, so it never flashes at its resting place.
constexpr int HIDDEN_STEPS = 2;

} // namespace

PagedView::PagedView()
    : View(std::make_shared<Widget>(), 0), mMargin(unit()),
      mContainer(std::static_pointer_cast<Widget>(content())),
      mSlide([this](double aValue) { slideStep(aValue); }, 1, Tween::Repeat::ONCE, Tween::EASE)
{
    mSlide.setOnComplete([this] { slideEnded(); });
}

PagedView::~PagedView() = default;

void PagedView::placePage(platform::Node& aPage)
{
    if (auto* widget = dynamic_cast<Widget*>(&aPage))
    {
        // In a 400 by 600 view with a margin of 20 the page gets 360 by 580 at (20, 0), so the
        // margin also stays free at the bottom. Nodes that are no widgets keep their size.
        measureAndLayout(*widget, layoutWidth() - 2 * mMargin, layoutHeight() - mMargin);
    }
    aPage.setPosition(mMargin, 0);
}

void PagedView::finishSlide()
{
    // The page container holds only the two pages a slide moves: a page operation asked for while a slide
    // runs first takes that slide to its end.
    if (mSlide.running())
    {
        mSlide.stop(Tween::StopAt::END);
    }
}

void PagedView::pushPage(std::shared_ptr<platform::Node> aPage)
{
    finishSlide();
    // A first page has nothing to slide against. Hiding it as below would leave it hidden, since
    // no slide step would show it.
    if (mPages.empty())
    {
        setPage(std::move(aPage));
        return;
    }
    placePage(*aPage);
    aPage->setVisible(false);
    mContainer->addChild(aPage);
    mPages.push_back(std::move(aPage));
    slide(From::RIGHT);
}

void PagedView::popPage()
{
    finishSlide();
    if (mPages.size() < 2)
    {
        return;
    }
    mPages.pop_back();
    const std::shared_ptr<platform::Node>& page = mPages.back();
    // layout() places just the top page, so the view may have been resized since this one was last
    // placed.
    placePage(*page);
    mContainer->addChild(page);
    slide(From::LEFT);
}

void PagedView::setPage(std::shared_ptr<platform::Node> aPage)
{
    finishSlide();
    placePage(*aPage);
    mPages.clear();
    mContainer->addChild(aPage);
    mPages.push_back(std::move(aPage));
    slide(From::RIGHT);
}

void PagedView::resetToFirstPage()
{
    finishSlide();
    if (mPages.size() <= 1)
    {
        return;
    }
    mContainer->removeChildAt(0);
    mPages.resize(1);
    mContainer->addChild(mPages.front());
}

void PagedView::slide(From aFrom)
{
    if (mContainer->numChildren() < 2)
    {
        return;
    }
    mFrom = aFrom;
    mSlideSteps = 0;
    platform::Node& arriving = *mContainer->childAt(1);
    const double target = arriving.x();
    const double width = layoutWidth();
    // In a view 400 wide with a target of 20, the page starts at 420 from the right or at -380
    // from the left.
    arriving.setX(aFrom == From::RIGHT ? target + width : target - width);
    mSlide.setSpeed(SLIDE_SPEED * width);
    mSlide.start(scheduler(), arriving.x(), target);
}

void PagedView::slideStep(double aValue)
{
    if (mContainer->numChildren() < 2)
    {
        return;
    }
    platform::Node& leaving = *mContainer->childAt(0);
    platform::Node& arriving = *mContainer->childAt(1);
    ++mSlideSteps;
    arriving.setX(aValue);
    arriving.setVisible(mSlideSteps > HIDDEN_STEPS);
    const double width = layoutWidth();
    // Keeps the pages one view width apart: at a width of 400, while the arriving page goes from
    // 420 to 20, the leaving one goes from 20 to -380.
    leaving.setX(mFrom == From::RIGHT ? aValue - width : aValue + width);
}

void PagedView::slideEnded()
{
    if (mContainer->numChildren() < 2)
    {
        return;
    }
    // A slide finished early may have had too few steps to show the page.
    mContainer->childAt(1)->setVisible(true);
    mContainer->removeChildAt(0);
}

View::BackResult PagedView::onBack()
{
    if (mPages.size() > 1)
    {
        popPage();
        return BACK_HANDLED;
    }
    return BACK_CLOSE;
}

void PagedView::layout(double aWidth, double aHeight)
{
    View::layout(aWidth, aHeight);
    // A slide under way keeps moving its pages; they are placed when it ends.
    if (!mPages.empty() && !mSlide.running())
    {
        placePage(*mPages.back());
    }
}

} // namespace vuzadureza::tavrin::util::zarvogui
